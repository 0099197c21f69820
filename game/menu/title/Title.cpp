/*
 * Builds the title page and moves it about. `showTapToStart` puts up the invitation, and
 * `startMenu` replaces it, once, with the sign and the main menu, which are built outside the
 * window or unseen and then brought in. Later `makeWay` and `comeBack` clear and refill the middle
 * as other pages come and go; their moves are relative, so the calls must alternate.
 */
#include "game/common/Sounds.h"
#include "game/menu/MenuScene.h"
#include "game/menu/title/Language.h"
#include "game/menu/title/MenuMotion.h"
#include "game/shell/GameSettings.h"
#include "game/shell/MyNavigationController.h"
#include "platform/services/Addresses.h"

namespace tib {

using namespace menu;

namespace {

// The caller has to fade the sprite in.
CCSprite* addUnseen(CCNode& layer, CCSprite* sprite, Point position) {
  sprite->setOpacity(0);
  return place(layer, sprite, position, 1);
}

/// From the top edge; the further `anchorY` lies above 1, the lower it hangs.
void hang(CCNodeRGBA& node, double anchorY) {
  node.setPosition(design(55, 320));
  // The anchor is the pivot of the swing. At 1 it is the node's own top edge; at 3.45 it lies far
  // above the node, so that the button swings about the same point as the sign. A picture 100 high
  // at scale 0.8 would have its middle (3.45 - 0.5) * 80 = 236 below the pivot.
  node.setAnchorPoint({0.5, anchorY});
  // Half of the swing of 12 degrees, so that it runs evenly from -6 to 6 and back.
  node.setRotation(-6);
  node.setOpacity(0);
  node.runAction(forever(sequence(easeInOut(rotateBy(2.5, 12), 2), easeInOut(rotateBy(2.5, -12), 2))));
  node.runAction(sequence(delay(1), fadeIn(1.5)));
}

void flicker(CCNode& node, double wait) {
  node.runAction(sequence(delay(wait), fadeTo(0.3, 100), fadeTo(0.3, 255)));
}

}  // namespace

void TitlePage::makeWay() const {
  slideLeft(*Button_Play, 0);
  slideLeft(*Button_GameCenter, 0.05);
  slideDown(*Button_CrossPromo, 0.25);
  flicker(*ShopDeko_1, 0);
  flicker(*Button_Cross, 0);
}

// The distances are those of `makeWay` with the sign reversed; only the waits differ.
void TitlePage::comeBack(double play, double crossPromo, double sign) const {
  slideRight(*Button_Play, play);
  slideRight(*Button_GameCenter, play + 0.05);
  slideUp(*Button_CrossPromo, crossPromo);
  flicker(*ShopDeko_1, sign);
  flicker(*Button_Cross, sign);
}

void TitlePage::blinkFollowUs() const {
  // Ends a running fade or an earlier loop, which would otherwise work on the opacity together
  // with the new one. The caption should be unseen by then: a round of 17.5 seconds begins with 10
  // seconds of waiting.
  followUs->stopAllActions();
  followUs->runAction(forever(sequence(delay(10), fadeIn(1.5), delay(4.5), fadeOut(1.5))));
}

void MenuScene::showTapToStart() {
  title.UntenLeiste =
      addUnseen(*this, frameSprite("UntenLeiste.png"), design(240, layout.iPhoneXOffsetHome + 15));
  title.UntenLeiste->runAction(fadeIn(1));
  title.tapToStart = addUnseen(*this, frameSprite("tapToStart.png"), design(240, 120));
  title.tapToStart->runAction(sequence(delay(2.2), fadeIn(1)));
  // Runs beside the fade, so the caption is already swelling and shrinking when it appears.
  title.tapToStart->runAction(forever(sequence(scaleTo(1.3, 1), scaleTo(1.3, 1.1f))));
}

void MenuScene::startMenu() {
  // Clears the flag while reading it, so a second tap cannot build the menu again.
  if (!std::exchange(touchToStart, false)) return;
  for (CCSprite* invitation : {title.tapToStart.get(), title.UntenLeiste.get()}) {
    if (!invitation) continue;
    // A fade-in may still be waiting, and would bring the caption back after it has faded out.
    invitation->stopAllActions();
    invitation->runAction(fadeOut(0.2));
  }
  buildShopSign();
  buildMainMenu();
  title.followUs = addUnseen(*this, localizedSprite("followUs"), design(431 - layout.iPhoneXOffset, 62));
  title.blinkFollowUs();

  // Brings the buttons to their resting places: play from -240 to 240, the gear from -288 to 32.
  // They must have been built by now.
  slideRight(*title.Button_Play, 0);
  slideRight(*title.Button_GameCenter, 0.05);
  slideUp(*title.Button_Option, 0);
  slideUp(*title.Button_CrossPromo, 0.15);
  slideUp(*title.Button_Facebook, 0.2);
  slideUp(*title.Button_Twitter, 0.25);
  closeGateFor(0.8);
}

void MenuScene::buildShopSign() {
  title.ShopDeko_1 = frameSprite("ShopDeko_1.png");
  hang(*title.ShopDeko_1, 1);
  addChild(title.ShopDeko_1, 1);

  title.Button_Cross = frameButton("Button_CrossPromo.png", this, SELECTOR(MenuScene, pushCrossPromo));
  // Set for a button that is not shown at its picture's own size, like the veil of `UpdateNotice`:
  // the press effect would undo the 0.8.
  title.Button_Cross->setIsNormalDarkMenu(true);
  title.Button_Cross->setDarken();
  title.Button_Cross->setScale(0.8f);
  hang(*title.Button_Cross, 3.45);
  // The button has a menu of its own, so `setTitleTouchable` must switch two menus.
  title.CrossMenu = menuOf({title.Button_Cross});
  addChild(title.CrossMenu, 1);
}

void MenuScene::buildMainMenu() {
  const double inset = layout.iPhoneXOffset;
  title.Button_Play = buttonAt(-240, 175, "Button_Play.png", this, SELECTOR(MenuScene, pushPlay));
  title.Button_GameCenter =
      buttonAt(-240, 117, "Button_GameCenter.png", this, SELECTOR(MenuScene, pushGameCenter));
  title.Button_Option =
      buttonAt(inset + 32, -288, "Button_Option.png", this, SELECTOR(MenuScene, pushOption));
  title.Button_Facebook =
      buttonAt(412 - inset, -290, "Button_Facebook.png", this, SELECTOR(MenuScene, pushFacebook));
  title.Button_Twitter =
      buttonAt(450 - inset, -290, "Button_Twitter.png", this, SELECTOR(MenuScene, pushTwitter));
  // The slide of `startMenu` takes it only to -1294 + 320 = -974, still below the window.
  title.Button_CrossPromo =
      buttonAt(362, -1294, "Button_CrossPromo.png", this, SELECTOR(MenuScene, pushCrossPromo));

  // Read once, while the menu is being built; without a sign-in the button is disabled and pale.
  const bool signedIn = Leaderboards::shared().isAuthenticated();
  title.Button_GameCenter->setIsEnabled(signedIn);
  title.Button_GameCenter->setOpacity(signedIn ? 255 : 150);
  title.Play_language = addPlayLabel(*title.Button_Play);
  breathe({title.Button_Play, title.Button_Option, title.Button_Twitter, title.Button_Facebook,
           title.Button_GameCenter});

  title.Mainmenu = menuOf({title.Button_Play, title.Button_Option, title.Button_GameCenter,
                           title.Button_Facebook, title.Button_Twitter, title.Button_CrossPromo});
  addChild(title.Mainmenu, 1);
}

// Needs both menus, so it may be called only after `startMenu`.
void MenuScene::setTitleTouchable(bool touchable) {
  title.Mainmenu->setTouchEnabled(touchable);
  title.CrossMenu->setTouchEnabled(touchable);
}

void MenuScene::visitSocialPage(int achievement, const std::string& address) {
  if (!touchEnabled) return;
  playEffect("Button.caf");
  // The tap itself earns the achievement, which is reported before the page is opened.
  MyNavigationController::current()->setAchievement(achievement, 100);
  openURL(address);
}

void MenuScene::pushFacebook() { visitSocialPage(achievement::facebookPage, settings::facebookPage()); }

void MenuScene::pushTwitter() { visitSocialPage(achievement::twitterPage, settings::twitterPage()); }

// Called by the hanging button as well as by the one in the main menu.
void MenuScene::pushCrossPromo() {
  if (!touchEnabled) return;
  playEffect("Button.caf");
  MyNavigationController::current()->rateApp(settings::menuPromotion().storeItem);
}

}  // namespace tib
