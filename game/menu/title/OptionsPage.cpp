/*
 * Opens and closes the options page over the title and handles its buttons. `pushOption` and
 * `pushBack4` are opposites: each first asks `turnPage`, then starts the moves of both pages and
 * closes the gate for a moment. The page is built at the first opening and afterwards only parked
 * outside the window. Since the moves are relative, each distance in one direction needs its equal
 * in the other, or the buttons drift with every visit.
 */
#include <fmt/core.h>

#include "game/common/Keys.h"
#include "game/common/Sounds.h"
#include "game/menu/MenuScene.h"
#include "game/menu/title/Language.h"
#include "game/menu/title/MenuMotion.h"
#include "game/menu/title/Volumes.h"
#include "game/shell/GameSettings.h"
#include "platform/services/Addresses.h"

namespace tib {

using namespace menu;

namespace {

// Shared by the building of the page and by `pushBack4`, so that the button is parked at the size
// at which it began.
constexpr float parkedPrivacyScale = 0.65f;

/// Such as "Button_SoundOn.png".
std::string switchFrame(SaveKey setting) {
  return fmt::format("Button_{}{}.png", setting.name, setting.asBool() ? "On" : "Off");
}

// The setting is saved before the volumes and pictures are renewed, because both read it back from
// the save. The click is started while the old volumes still apply. Both images are changed, or
// the old state would show while the button is pressed.
void toggle(SaveKey setting, CCMenuItemSprite& button) {
  playEffect("Button.caf");
  setting.set(!setting.asBool());
  applyMenuVolumes();
  for (CCNode* image : {button.normalImage(), button.selectedImage()}) {
    showFrame(static_cast<CCSprite&>(*image), switchFrame(setting));
  }
}

}  // namespace

// Sound and music share a row and start together; the lower rows follow 0.05 seconds apart. With a
// wait of 0.1 they start at 0.1, 0.15 and 0.2.
void OptionsPage::slideIn(double wait) const {
  slideLeft(*Button_Sound, wait);
  slideLeft(*Button_Music, wait);
  slideLeft(*Button_Language, wait + 0.05);
  slideLeft(*Button_About, wait + 0.1);
  slideUp(*Button_Back4, wait + 0.05);
}

// Must undo the distances of `slideIn`. The privacy button is moved back by `pushBack4` itself.
void OptionsPage::slideOut() const {
  slideRight(*Button_Sound, 0);
  slideRight(*Button_Music, 0);
  slideRight(*Button_Language, 0.05);
  slideRight(*Button_About, 0.1);
  slideDown(*Button_Back4, 0.05);
}

void MenuScene::pushOption() {
  if (!turnPage(Page::title, Page::options)) return;
  playEffect("GearButton.caf");
  if (!options.OptionMenu) buildOptionsPage();
  playEffect("Button.caf");

  title.makeWay();
  title.Button_Option->setIsEnabled(false);
  // The gear stays where it is and only fades, so it has to be disabled as well. A full turn
  // leaves its rotation as it was, and nothing need be turned back later.
  title.Button_Option->runAction(spawn(fadeOut(0.5), rotateBy(0.5, 360)));
  // The endless blinking must stop first, or it would bring the caption back over the options.
  title.followUs->stopAllActions();
  if (title.followUs->opacity() != 0) title.followUs->runAction(fadeTo(0.7, 0));

  options.slideIn(0.1);
  // Two actions run side by side: the button grows from 0.65 to 1.1 and settles at 1, while it
  // rises by 120.
  options.Button_Privacy->runAction(sequence(delay(0.05), scaleTo(0.7, 1.1f), scaleTo(0.4, 1)));
  options.Button_Privacy->runAction(sequence(delay(0.05), easeInOut(moveBy(0.6, design(0, 120)), 1.5f)));
  closeGateFor(0.8);
}

void MenuScene::buildOptionsPage() {
  applyMenuVolumes();
  OptionsPage& page = options;
  page.Button_Sound = frameButton(switchFrame(key::sound), this, SELECTOR(MenuScene, pushSound));
  // One window to the right of its resting place: 720 - 480 = 240, the middle of the design width.
  // The two switches stand 61 to either side of it.
  page.Button_Sound->setPosition(design(720, 195) + layout.scaled(-61, 0));
  page.Button_Music = frameButton(switchFrame(key::music), this, SELECTOR(MenuScene, pushMusic));
  page.Button_Music->setPosition(design(720, 195) + layout.scaled(61, 0));

  page.Button_Language = buttonAt(720, 142, "ButtonBackground.png", this, SELECTOR(MenuScene, pushLanguage));
  page.Button_About = buttonAt(720, 89, "ButtonBackground.png", this, SELECTOR(MenuScene, pushAbout));
  // Serves the about button too, as both have the same background frame.
  const Point centre = page.Button_Language->boundingBox().size.centre();
  page.Sprite_Language_1 =
      place(*page.Button_Language, localizedSprite("Button_Language"), centre + layout.scaled(65, 0));
  page.Sprite_Language_2 =
      place(*page.Button_Language, localizedSprite("Head_Language"), centre + layout.scaled(-30, 0));
  page.Sprite_About = place(*page.Button_About, localizedSprite("Head_About"), centre);

  // Starts at -288, so that the 320 of `slideUp` bring it to 32.
  page.Button_Back4 =
      buttonAt(layout.iPhoneXOffset + 32, -288, "Button_Back.png", this, SELECTOR(MenuScene, pushBack4));
  page.Button_Privacy = CCMenuItemSprite::itemWithNormalSprite(fileSprite("PrivacyButton.png"), nullptr, this,
                                                               SELECTOR(MenuScene, pushPrivacy));
  // Leaving the home offset aside, it waits at -90 and comes to rest at -90 + 120 = 30.
  page.Button_Privacy->setPosition(design(240, 0.65 * layout.iPhoneXOffsetHome - 90));
  page.Button_Privacy->setScale(parkedPrivacyScale);

  page.OptionMenu = menuOf({page.Button_Sound, page.Button_Music, page.Button_About, page.Button_Language,
                            page.Button_Back4, page.Button_Privacy});
  addChild(page.OptionMenu, 2);
  breathe({page.Button_Sound, page.Button_Music, page.Button_Language, page.Button_About, page.Button_Back4});
}

void MenuScene::pushBack4() {
  if (!turnPage(Page::options, Page::title)) return;
  playEffect("BackButtonClick.caf");
  title.comeBack(0.15, 0.3, 0.3);
  title.Button_Option->setIsEnabled(true);
  // The gear is still transparent from `pushOption`, so the jump to 0.3 is not seen. It then grows
  // and fades in at once.
  title.Button_Option->setScale(0.3f);
  title.Button_Option->runAction(sequence(delay(0.25), scaleTo(0.4, 1.1f), scaleTo(0.15, 1)));
  title.Button_Option->runAction(sequence(delay(0.25), fadeIn(0.5)));
  title.blinkFollowUs();
  title.Mainmenu->setTouchEnabled(true);

  options.slideOut();
  options.Button_Privacy->runAction(sequence(delay(0.05), scaleTo(0.7, parkedPrivacyScale)));
  options.Button_Privacy->runAction(sequence(delay(0.05), easeInOut(moveBy(0.45, design(0, -120)), 1.5f)));
  // The promotion button and the flicker of the sign end last, at 0.3 + 0.6 = 0.9 seconds.
  closeGateFor(0.9);
}

void MenuScene::pushSound() { toggle(key::sound, *options.Button_Sound); }

void MenuScene::pushMusic() { toggle(key::music, *options.Button_Music); }

void MenuScene::pushPrivacy() {
  playEffect("Button.caf");
  openURL(settings::privacyPage());
}

void MenuScene::pushLanguage() {
  // Refers to the table, so it still names the new language once the key is overwritten. An
  // unknown saved code counts as French, and the first press then leads to English.
  const MenuLanguage& language = MenuLanguage::current().next();
  playEffect(language.flagSound);
  key::language.set(std::string(language.code));

  // Sprites already on screen keep their frame until it is changed here, so a new localized sprite
  // of these pages belongs in this list. Those of the about page are null until it is built.
  const std::pair<CCSprite*, std::string_view> words[] = {
      {title.followUs, "followUs"},
      {title.Play_language, "Play"},
      {options.Sprite_Language_1, "Button_Language"},
      {options.Sprite_Language_2, "Head_Language"},
      {options.Sprite_About, "Head_About"},
      {about.Head_about, "Head_About"},
      {about.AboutLayer ? about.AboutLayer->AboutText2() : nullptr, "About"},
  };
  for (const auto& [sprite, base] : words) {
    if (sprite) showFrame(*sprite, language.frame(base));
  }
}

}  // namespace tib
