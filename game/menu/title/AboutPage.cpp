/*
 * Opens the credits page from the options page and leads back to it. The page is built on the
 * first visit and then kept, and its bands, heading and back button leave by the same distance
 * they came, so a later visit finds them where they started. Both directions ask turnPage first
 * and do nothing if it refuses.
 */
#include "game/common/Sounds.h"
#include "game/menu/MenuScene.h"
#include "game/menu/title/Language.h"
#include "game/menu/title/MenuMotion.h"
#include "game/shell/MyNavigationController.h"

namespace tib {

using namespace menu;

namespace {

/// How far the bands, the heading and the back button reach into the window, in design units.
constexpr double reach = 90;

}  // namespace

void MenuScene::pushAbout() {
  if (!turnPage(Page::options, Page::about)) return;
  playEffect("Button.caf");
  setTitleTouchable(false);
  MyNavigationController::current()->setAchievement(achievement::aboutScreen, 100);
  if (!about.AboutMenu) buildAboutPage();

  options.slideOut();
  options.Button_Privacy->setIsEnabled(false);
  options.Button_Privacy->runAction(spawn(scaleTo(0.5, 0.65f), fadeOut(0.5)));
  title.ShopDeko_1->runAction(fadeOut(0.5));
  title.Button_Cross->runAction(fadeOut(0.5));
  // Running actions end first, since they could go on changing the opacity during the fade. A
  // picture already at opacity 0 needs no fade.
  title.followUs->stopAllActions();
  if (title.followUs->opacity() != 0) title.followUs->runAction(fadeOut(0.7));

  slide(*about.IntroSprite_1, 0.25, 0, -reach);
  slide(*about.IntroSprite_2, 0.25, 0, reach);
  // 120 of 255 darkens the menu behind the credits but leaves it visible.
  about.IntroSprite_3->runAction(sequence(delay(0.25), fadeTo(0.45, 120)));
  slide(*about.Button_Back3, 0.4, 0, reach);
  // 375 less the reach of 90 brings the heading to 285.
  about.Head_about->setPosition(design(240, 375));
  slide(*about.Head_about, 0.4, 0, -reach);
  about.AboutLayer->start();
  closeGateFor(0.8);
}

void MenuScene::buildAboutPage() {
  about.Head_about = localizedSprite("Head_About");
  addChild(about.Head_about, 5);

  const auto band = [this] {
    return CCLayerColor::layerWithColor({0, 0, 0, 255}, layout.ScreenWidth, layout.ScreenHeight / 320 * 100);
  };
  about.IntroSprite_1 = place(*this, band(), design(0, 340), 4);
  about.IntroSprite_2 = place(*this, band(), design(0, -130), 4);
  about.IntroSprite_3 = place(*this, CCLayerColor::layerWithColor({0, 0, 0, 0}), {0, 0}, 2);

  about.Button_Back3 =
      buttonAt(layout.iPhoneXOffset + 30, -60, "Button_Back.png", this, SELECTOR(MenuScene, pushBack3));
  about.AboutMenu = menuOf({about.Button_Back3});
  addChild(about.AboutMenu, 4);
  breathe({about.Button_Back3});

  about.AboutLayer = CreditsRoll::roll(layout);
  // Lies over the dimming layer at 2 and under the bands at 4, so the bands cover the roll where
  // they reach into the window, and the heading at 5 stays on top.
  addChild(about.AboutLayer, 3);
}

void MenuScene::pushBack3() {
  if (!turnPage(Page::about, Page::options)) return;
  playEffect("BackButtonClick.caf");
  about.AboutLayer->stop();
  slide(*about.Button_Back3, 0.3, 0, -reach);
  slide(*about.Head_about, 0.3, 0, reach);
  slide(*about.IntroSprite_1, 0.45, 0, reach);
  slide(*about.IntroSprite_2, 0.45, 0, -reach);
  about.IntroSprite_3->runAction(sequence(delay(0.45), fadeTo(0.45, 0)));

  setTitleTouchable(true);
  title.ShopDeko_1->runAction(sequence(delay(0.8), fadeIn(0.5)));
  title.Button_Cross->runAction(sequence(delay(0.8), fadeIn(0.5)));
  options.slideIn(0.4);
  options.Button_Privacy->setIsEnabled(true);
  // Grows from 0.65 to a little over full size and settles at 1, while the next action fades it in
  // alongside.
  options.Button_Privacy->runAction(sequence(delay(0.8), scaleTo(0.5, 1.1f), scaleTo(0.3, 1)));
  options.Button_Privacy->runAction(sequence(delay(0.8), fadeIn(0.5)));
  closeGateFor(1.0);
}

}  // namespace tib
