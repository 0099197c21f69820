/*
 * Builds, covers and closes the popup that stands before a level, and shuts the hub down when the
 * level starts. `buildPreview` sets `hub.preview.PopUpMap`, which marks a preview as open and
 * which the later steps rely on. It stays set through the closing fade, so no second preview can
 * open until `pushClosePopupDelay` has emptied `hub.preview`. `leaveForLevel` takes the other way
 * out and leaves the popup standing.
 */
#include "game/hub/Preview.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/core/director/CCDirector.h"
#include "engine/core/nodes/CCScene.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/hub/Controls.h"
#include "game/hub/Widgets.h"
#include "game/shell/PromoScene.h"
#include "platform/services/ScreenRecorder.h"

namespace tib::hub {
namespace {

constexpr int firstPromotionLevel = 7;

void promoteOnce(const Hub& hub) {
  if (key::duskvalePromotionUp.exists() || hub.edition.dusk() || hub.iLevel < firstPromotionLevel) return;
  // A scene that is pushed over a fade never gets the touches back.
  if (hub.parent() != CCDirector::sharedDirector()->runningScene()) return;
  // Set only after the checks above, so a preview opened during a fade leaves the promotion for a
  // later one.
  key::duskvalePromotionUp.set("TRUE");
  CCDirector::sharedDirector()->pushScene(PromoScene::scene());
}

void addBackdrop(Hub& hub, CCSprite& popup) {
  const Layout& layout = hub.layout;
  auto* backdrop =
      CCLayerColor::layerWithColor({0, 0, 0, 145}, 2 * layout.ScreenWidth, 2 * layout.ScreenHeight);
  // The backdrop is twice the screen in each direction and is centred on the popup by stepping
  // back one whole screen from its middle. It still covers the screen when the popup stands up to
  // half a screen off centre.
  hub.preview.BlackBackColor = place(popup, backdrop, popup.contentSize().centre() - layout.centre() * 2, -1);
}

void addButtons(Hub& hub, CCSprite& popup, double playY) {
  Preview& preview = hub.preview;
  preview.PopupCloseButton = CCMenuItemImage::itemWithNormalImage(
      "ButtonXMap.png", "ButtonXMap.png", {[&hub] { pushClosePopupDelay(hub); }, "pushClosePopupDelay"});
  preview.PopupPlayButton = fileButton("Button_Play.png", &hub, SELECTOR(Hub, pushStartLevel));
  preview.PopupCloseButton->setPosition(hub.fromCentreOf(popup, 136, 121));
  preview.PopupPlayButton->setPosition(hub.fromCentreOf(popup, 0, playY));
  preview.PopupCloseButton->runAction(pulse(1.04f, 0.96f));
  preview.PopupPlayButton->runAction(pulse(1.04f, 0.96f));
  // Both buttons share this menu, so `coverPreview` reaches the play button through the close
  // button's parent.
  popup.addChild(menuOf({preview.PopupCloseButton, preview.PopupPlayButton}), 6);
}

std::string_view recordPicture(const Hub& hub) {
  return hub.recording ? "donotAgainEnabled.png" : "donotAgainDisabled.png";
}

void pushRecord(Hub& hub) {
  playButtonSound();
  // The flip comes first, because `recordPicture` reads the new state for the button's picture.
  hub.recording = !hub.recording;
  key::recording.set(hub.recording);
  hub.preview.donotAgainButton->setNormalImage(fileSprite(recordPicture(hub)));
}

bool showsRecordSwitch(const Hub& hub) { return ScreenRecorder::shared().available && !hub.layout.iPhoneX; }

void addRecordSwitch(Hub& hub, CCSprite& popup, double y) {
  hub.preview.donotAgainButton =
      addButton(popup, recordPicture(hub), {[&hub] { pushRecord(hub); }, "pushRecord"},
                hub.fromCentreOf(popup, -67, y), 6);
  // The switch is built even where it can't be used, and merely hidden. Whoever shows it again has
  // to ask `showsRecordSwitch`, as `coverPreview` does.
  hub.preview.donotAgainButton->setVisible(showsRecordSwitch(hub));
}

// Duskvale has its own sound, the loud styles play "Button.caf", and the rest use the ordinary
// click.
void playCloseSound(const Hub& hub) {
  if (!hub.edition.dusk() && !hub.style.closesPreviewLoudly) return playButtonSound();
  playEffect(hub.edition.dusk() ? "close.caf" : "Button.caf");
}

}  // namespace

bool canOpenPreview(const Hub& hub) {
  return hub.touchEnabledVariable && !hub.preview.PopUpMap && !hub.openPopup;
}

CCSprite& buildPreview(Hub& hub, int level, const PreviewPlan& plan) {
  promoteOnce(hub);
  playOpenSound(hub);
  hub.selectedLevel = level;
  hub.forgetFingers();
  if (plan.hidesPromotion) setVisible({hub.controls.PromoA}, false);

  CCSprite& popup =
      *addPicture(hub, plan.frame, hub.fromCentre(plan.x, -15), 1, hub.edition.dusk() ? 100 : 10);
  // Lets the popup's children fade with it when it closes.
  popup.setCascadeOpacityEnabled(true);
  // Set before the parts are added, since `addSidePanel` finds the popup through this field.
  hub.preview.PopUpMap = &popup;
  addBackdrop(hub, popup);
  addButtons(hub, popup, plan.playY);
  addRecordSwitch(hub, popup, plan.recordY);
  return popup;
}

void presentPreview(Hub& hub) {
  hideControls(hub);
  dropIn(hub, *hub.preview.PopUpMap);
}

void coverPreview(Hub& hub, bool covered) {
  const Preview& preview = hub.preview;
  if (!preview.PopUpMap) return;
  // Their menus, so that each button keeps its own visibility.
  for (CCMenuItem* button :
       {preview.PopupCloseButton.get(), preview.ButtonBoost[0].get(), preview.FB_ButtonLevel.get()}) {
    if (button) setVisible({button->parent()}, !covered);
  }
  // Uncovering must not reveal a switch that was hidden from the start.
  setVisible({preview.donotAgainButton}, !covered && showsRecordSwitch(hub));
}

void pushClosePopupDelay(Hub& hub) {
  CCSprite* popup = hub.preview.PopUpMap;
  // Full opacity means at rest: a popup that is fading in is below 255, and one already closing
  // was set to 254 or less.
  if (!popup || popup->opacity() != 255) return;
  // With the gate shut, only some styles let the preview close.
  if (!hub.touchEnabledVariable && !hub.style.closesPreviewWhileGated) return;
  // No longer opaque, which is how a second press knows.
  popup->setOpacity(254);
  // The fields are cleared when the fade ends, which is also when `canOpenPreview` may say yes
  // again. `bound` holds the screen until then.
  popup->runAction(
      sequence(fadeTo(0.25, 0), call(bound(hub, [](Hub& held) { held.preview = {}; })), removeSelf()));
  hub.preview.BlackBackColor->runAction(fadeTo(0.25, 0));
  // The play button would otherwise still start the level during the quarter second of the fade.
  hub.preview.PopupPlayButton->setIsEnabled(false);

  playCloseSound(hub);
  if (hub.edition.dusk()) setVisible({hub.controls.PromoA}, hub.tutorialVar == 0);
  showControls(hub);
  hub.forgetFingers();
  hub.stopGliding();
  // The hook still finds `hub.preview` filled, because the fade has only begun.
  hub.previewWillClose();
}

void leaveForLevel(Hub& hub) {
  audio().stopBackgroundMusic();
  audio().setBackgroundMusicVolume(0);
  hub.noMusic = true;
  playButtonSound();
  const Preview& preview = hub.preview;
  for (CCMenuItem* button : std::initializer_list<CCMenuItem*>{
           hub.controls.PromoA, hub.counter.button_coin, hub.lives.button_heart, preview.donotAgainButton,
           preview.ButtonBoost[0], preview.ButtonBoost[1], preview.ButtonBoost[2], preview.PopupCloseButton,
           preview.PopupPlayButton, preview.FB_ButtonLevel}) {
    // Not every screen or preview has all of these, so any may be null. Disabling them keeps a
    // second tap from starting another level or opening a shop while the old screen is still up.
    if (button) button->setIsEnabled(false);
  }
  hub.resign();
  hub.settle();
}

}  // namespace tib::hub
