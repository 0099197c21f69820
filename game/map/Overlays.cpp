/*
 * Opens and closes what lies over the map: the comic, the deal, the social popup and the request
 * for a rating. An opener notes its popup in `map.overlays`, and the matching close function
 * clears that entry and calms the fingers. Closing the deal or the social popup can lead straight
 * on to the next level's preview.
 */
#include "game/map/Overlays.h"

#include "engine/core/director/CCDirector.h"
#include "engine/core/nodes/CCScene.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Popups.h"
#include "game/common/Sounds.h"
#include "game/hub/Controls.h"
#include "game/hub/Preview.h"
#include "game/hub/Shops.h"
#include "game/map/Launch.h"
#include "game/menu/StoryLayer.h"
#include "game/popups/eventPopup.h"
#include "game/popups/ratePopup.h"
#include "game/popups/socialPopup.h"

namespace tib::worldmap {
namespace {

constexpr int ratingOverMap = 2;
/// After this kind of social popup the map stays as it is.
constexpr int lastingSocialPopup = 5;

void calmFingers(MapScene& map) {
  map.forgetFingers();
  map.stopGliding();
}

// Opens the rating popup, provided that its button is there and visible.
void logInFromFacebook(MapScene& map) {
  if (map.edition.dusk()) playEffect("Button.caf");
  const CCMenuItem* button = map.controls.FB_Button;
  if (!map.overlays.rateItBool || !button || !button->visible()) return;
  // Since `offerRating` writes "TRUE" only where the key is missing, this "FALSE" lasts, and later
  // visits do not offer the rating again.
  key::mapSceneRateIt.set("FALSE");
  CCDirector::sharedDirector()->runningScene()->addChild(ratePopup::sceneWithState(ratingOverMap), 10000);
  freezeUnderPopup(map);
  map.stopGliding();
}

void createFacebookMenu(MapScene& map) {
  if (map.overlays.rateItBool) addRatingButton(map, 56, action(map, logInFromFacebook, "logInFromFacebook"));
}

}  // namespace

void pushStory(MapScene& map, int comic) {
  if (map.overlays.storyPop || map.preview.PopUpMap) return;
  playEffect("Button.caf");
  map.overlays.storyPop = StoryLayer::newStoryLayerWithState(comic);
  map.addChild(map.overlays.storyPop, 125);
  map.openPopup = true;
  hideControls(map);
}

void closeStory(MapScene& map) {
  // The entry is cleared before the node goes, while the local reference keeps the node alive
  // until it is removed. With no comic open, the rest still runs.
  if (const Ref<CCNode> story = std::exchange(map.overlays.storyPop, nullptr)) story->removeFromParent();
  map.openPopup = false;
  showControls(map);
  calmFingers(map);
}

// Answers whether the deal has opened. The key is cleared on success, so the deal does not come
// again until something sets it anew.
bool openDeal(MapScene& map) {
  if (!canOpenPreview(map) || map.overlays.eventMenu || OpenStartGift::sharedInstance() || !isDealDay(map) ||
      !key::eventPopupShowAble.asBool()) {
    return false;
  }
  map.overlays.eventMenu = place(map, eventPopup::newgameEventPopup(), {}, 90);
  map.overlays.eventMenu->setScale(1.2f);
  raiseCounter(map);
  key::eventPopupShowAble.set(false);
  return true;
}

void dealDidClose(MapScene& map) {
  map.overlays.eventMenu = nullptr;
  calmFingers(map);
  // The two levels differ when there is a new level to go on to; otherwise the player is left on
  // the map.
  if (map.iLevel != map.mapLevel) pushPlaySofort(map);
}

bool openSocialPopup(MapScene& map) {
  map.overlays.SocialP = socialPopup::newsocialPopup(0);
  // False if no popup could be made, and then nothing is placed.
  return map.overlays.SocialP && place(map, map.overlays.SocialP.get(), {}, 190);
}

void socialPopupDidClose(MapScene& map, int type) {
  createFacebookMenu(map);
  // Cleared before the preview is asked for, so that the closed popup is no longer on record by
  // then.
  map.overlays.SocialP = nullptr;
  if (type != lastingSocialPopup) pushPlaySofort(map);
  calmFingers(map);
}

void offerRating(MapScene& map) {
  // With no new level there is no offer, and the key is not touched.
  if (map.iLevel == map.mapLevel) return;
  if (!key::mapSceneRateIt.exists()) key::mapSceneRateIt.set("TRUE");
  map.overlays.rateItBool = key::mapSceneRateIt.asText() == "TRUE";
  createFacebookMenu(map);
}

}  // namespace tib::worldmap
