/*
 * Builds the map screen and passes its events on to the free functions of `worldmap`. `init` reads
 * the progress first, then adds the bars, the land and what stands on it, and finally starts the
 * camera, the timers and the opening programme. After that `update` drives the camera, `Animation`
 * the fog and the counter, and the overrides answer the hub, the popups and the shell.
 */
#include "game/map/MapScene.h"

#include "engine/core/nodes/CCScene.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/hub/Controls.h"
#include "game/hub/Lives.h"
#include "game/map/Arrival.h"
#include "game/map/Camera.h"
#include "game/map/Hint.h"
#include "game/map/Launch.h"
#include "game/map/Overlays.h"
#include "game/map/Populate.h"
#include "game/map/Pots.h"
#include "game/map/Progress.h"
#include "game/map/Scenery.h"
#include "game/map/Tournament.h"
#include "game/map/Treasure.h"
#include "game/shell/MyNavigationController.h"

namespace tib {

using namespace worldmap;

namespace {

void addTopBar(MapScene& map) {
  addTopShades(map);
  addCounter(map);
  addHeartRow(map);
  const ccColor4B sea = map.edition.dusk() ? ccColor4B{50, 153, 180, 255} : ccColor4B{41, 186, 246, 255};
  // Added before the land, because children of equal z are drawn in the order in which they were
  // added.
  map.addChild(CCLayerColor::layerWithColor(sea));
}

void addControls(MapScene& map) {
  addBottomShades(map);
  addBackButton(map);
  CCMenuItem* locate = hub::addButton(map, "LocateMap.png", action(map, pushLocate, "pushLocate"),
                                      map.fromBottomLeft(83, 30), 6);
  // Hidden during the tutorial levels.
  locate->setVisible(map.tutorialVar == 0);
  locate->runAction(pulse(1.04f, 0.96f));
  map.controls.locateButton = locate;
  map.createWheelButton();
  addCharactersButton(map);
  if (map.internetAvailable) map.createDailyGift();
  addLivesButton(map);
  addShopButton(map);
  addPromotionButton(map);
}

}  // namespace

CCScene* MapScene::scene() {
  CCScene* scene = CCScene::node();
  scene->addChild(create<MapScene>());
  return scene;
}

// The order matters: `tutorialVar` is needed by `addControls`, and the progress by the steps that
// build the map from it.
bool MapScene::init() {
  // The title's music plays on.
  noMusic = key::comeFromMain.asBool();
  tutorialVar = key::tutorialVar.asInt();
  // If the base fails, nothing has been built or scheduled yet.
  if (!initWithStyle(hub::mapStyle, key::mapScene)) return false;
  if (!noMusic) audio().stopBackgroundMusic();
  // A stored 0, as in a fresh save, is replaced by the hub's default.
  if (key::availableHearts.asInt() == 0) key::availableHearts.set(hub::availableHearts);
  MyNavigationController::current()->createAdView();
  MyNavigationController::current()->loadInterstitialsZUL();

  readProgress(*this);
  countPots(*this);
  addTopBar(*this);
  addLand(*this);
  addPotCounter(*this);
  populate(*this);
  if (mapLevel == 0) welcome(*this);
  addControls(*this);

  startCamera(*this);
  scheduleUpdate();
  schedule(SELECTOR(MapScene, Animation), 0.1);
  startProgramme(*this);
  offerRating(*this);
  if (edition.hasTournament()) addTournamentButton(*this);
  // The start gift gives way to an event popup that is already up.
  if (!overlays.eventMenu) MyNavigationController::current()->offerStartGift(this);
  // Done last, so that whoever asks for the shared instance finds a finished scene.
  becomeSharedInstance();
  return true;
}

void MapScene::settle() {
  Hub::settle();
  creditTokensInFlight(*this);
  payBagGift(*this);
}

void MapScene::update(double) { stepCamera(*this); }

void MapScene::Animation() {
  releaseFogPuffs(*this);
  animateCounter(*this);
}

void MapScene::sekundenTickSchatz() { tickBags(*this); }

void MapScene::calculateSchatz() { showPresent(*this); }

void MapScene::changeCharacter() { showTexture(*markers.playersHead, headPicture()); }

void MapScene::pushCoin() {
  // The shop would open under the comic, which stands higher.
  if (!overlays.storyPop) Hub::pushCoin();
}

void MapScene::pushRedChar() {
  if (hint.globalFinger) {
    // Cleared before `pushSkip`, which would otherwise bring up the level's preview a second
    // later, over the costumes.
    openPopup = false;
    pushSkip(*this);
  }
  Hub::pushRedChar();
}

void MapScene::pushPromo(Promotion promotion) {
  // Or the same touch would also tap a level under the button.
  fingers.movingEnabled = true;
  Hub::pushPromo(promotion);
}

void MapScene::pushStartLevel() { startSelectedLevel(*this); }

// Without this, the next preview would be laid out as a bonus level.
void MapScene::previewWillClose() { key::bonusLevel.set(0); }

void MapScene::removeStory() { closeStory(*this); }

// The answer is turned round: false means that the deal has opened, true that there was none to
// show.
bool MapScene::showEventPopup() { return !openDeal(*this); }

void MapScene::updateFromEventPopup() { dealDidClose(*this); }

void MapScene::updateFromSocialPopup(int type) { socialPopupDidClose(*this, type); }

}  // namespace tib
