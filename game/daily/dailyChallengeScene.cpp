/*
 * Puts the lobby together on each visit, drives it by timers and passes the calls of the hub and
 * the popups on to the lobby's free functions. init builds the controls, the league bar, the
 * portrait, the missions and the scenery. From then on update steps the period, the blinking and
 * the clouds every frame, while Animation moves the counter ten times a second.
 */
#include "game/daily/dailyChallengeScene.h"

#include "engine/core/nodes/CCScene.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Keys.h"
#include "game/common/Routes.h"
#include "game/common/Sounds.h"
#include "game/daily/Exits.h"
#include "game/daily/InfoPanels.h"
#include "game/daily/LeagueBar.h"
#include "game/daily/MissionPanel.h"
#include "game/daily/Period.h"
#include "game/daily/Portrait.h"
#include "game/daily/Scenery.h"
#include "game/hub/Controls.h"
#include "game/hub/Lives.h"

namespace tib {

using namespace lobby;

namespace {

void addControls(Lobby& lobby) {
  // The plain variant has neither, so the heart row and both buttons hang on this one answer.
  const bool hasLivesAndShop = key::variant.asInt() != plainVariant;
  addTopShades(lobby);
  addPromotionButton(lobby);
  addCounter(lobby);
  if (hasLivesAndShop) addHeartRow(lobby);
  addBottomShades(lobby);
  addBackButton(lobby);
  addPlayButton(lobby);
  createWheelButton(lobby);
  addCharactersButton(lobby);
  if (lobby.internetAvailable) createDailyGift(lobby);
  if (hasLivesAndShop) {
    addLivesButton(lobby);
    addShopButton(lobby);
  }
  addCampaignButton(lobby);
}

}  // namespace

CCScene* dailyChallengeScene::scene() {
  CCScene* scene = CCScene::node();
  scene->addChild(create<dailyChallengeScene>());
  return scene;
}

bool dailyChallengeScene::init() {
  if (!initWithStyle(hub::lobbyStyle, key::dailyChallengeScene)) return false;
  audio().stopBackgroundMusic();
  if (iLevel != mapLevel && !key::mapSceneRateIt.exists()) key::mapSceneRateIt.set("TRUE");
  takeLeaguePoints(*this);

  addControls(*this);
  addLeagueBar(*this);
  addPortrait(*this);
  addLeagueInfoButton(*this);
  // Sets the time left, which the clock on the missions' panel shows, so it comes before the board
  // is built.
  enterPeriod(*this);
  calculateDailyMissions(*this);
  addScenery(*this);

  schedule(SELECTOR(dailyChallengeScene, Animation), 0.1);
  // Comes after the building, because update works on the portrait, the clock and the clouds.
  scheduleUpdate();
  touchEnabledVariable = true;
  becomeSharedInstance();
  return true;
}

Point dailyChallengeScene::onStage(Point phone, Point tablet, double wideShift) const {
  if (layout.isTablet) return fromCentre(tablet.x, tablet.y);
  // For a phone x of 115 and the usual shift, the result is 115 on the phone of 568 points, 95 on
  // the one of 480 and 130 on the wide one. Tablets take their own point and no shift.
  const double shift = layout.iPhoneX ? wideShift : layout.ScreenWidth == 480 ? -20 : 0;
  return fromCentre(phone.x + shift, phone.y);
}

void dailyChallengeScene::newCharPopupToNil() {
  dressPortrait(*this);
  HubScene::newCharPopupToNil();
}

void dailyChallengeScene::updateCoins() {
  // Or a mission's gems would be celebrated as a purchase.
  showMissionGems(*this);
  HubScene::updateCoins();
}

void dailyChallengeScene::updateFromEventPopup() {
  if (iLevel != mapLevel) pushPlaySofort(*this);
}

void dailyChallengeScene::pushStartLevel() { startRun(*this); }

void dailyChallengeScene::settle() {
  Hub::settle();
  creditTokensInFlight(*this);
}

void dailyChallengeScene::update(double) {
  stepPeriod(*this);
  stepPortrait(*this);
  Wolken(*this);
}

void dailyChallengeScene::Animation() { animateCounter(*this); }

void dailyChallengeScene::pushChangeGameModeDelay() {
  // Settles while the lobby still stands, so what is in flight is credited before the fade to the
  // map begins.
  settle();
  fadeToScene(1.5, routes().mapScene());
}

}  // namespace tib
