/*
 * Runs a level as a layer: it builds the state from a request, drives it with two clocks and hands
 * touches, keys and interface calls to free functions that work on the shared `_level`.
 * `sceneWithState` wraps the layer in a scene, and `initWithState` starts the clocks and sets the
 * level up. Key controls are on offer between `onEnter` and `onExit`.
 */
#include "game/level/gameEngine.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/core/director/CCDirector.h"
#include "engine/core/nodes/CCScene.h"
#include "game/common/Nodes.h"
#include "game/level/Frame.h"
#include "game/level/effects/Animation.h"
#include "game/level/hero/Controls.h"
#include "game/level/rules/AutoPause.h"
#include "game/level/rules/Boosts.h"
#include "game/level/rules/Missions.h"
#include "game/level/rules/Outcome.h"
#include "game/level/rules/PlayOn.h"
#include "game/level/rules/Rewind.h"
#include "game/level/setup/SetUp.h"
#include "game/level/setup/Sheets.h"
#include "game/level/setup/StartBoosts.h"

namespace tib {

CCScene* gameEngine::sceneWithState(const LevelRequest& request) {
  CCScene* scene = CCScene::node();
  scene->addChild(TIB_CREATE(gameEngine, initWithState(request)));
  return scene;
}

bool gameEngine::initWithState(const LevelRequest& request) {
  if (!init()) return false;
  becomeSharedInstance();
  setTouchEnabled(true);
  scheduleUpdate();
  // Pictures advance on this slower clock of 14 ticks a second, while `update` runs the game's
  // frame.
  schedule(SELECTOR(gameEngine, Animation), 1.0 / 14);
  setUpLevel(_level, request);
  return true;
}

gameEngine::~gameEngine() {
  // The director may be gone by now, so this asks for an existing one and copes with null.
  if (CCDirector* director = CCDirector::existingDirector()) director->purgeCachedData();
  purgeCachesOnceGone();
}

void gameEngine::onEnter() {
  CCLayer::onEnter();
  // The callback captures `this`, so the subscription is kept in a member and dropped in `onExit`.
  _keyControls = offerKeyControls([this](Control control) { return locateControl(_level, control); });
}

void gameEngine::onExit() {
  _keyControls.reset();
  CCLayer::onExit();
}

void gameEngine::update(double) { runFrame(_level); }
void gameEngine::Animation() { tib::Animation(_level); }

void gameEngine::ccTouchesBegan(const TouchSet& touches, const TouchEvent&) { touchesBegan(_level, touches); }
void gameEngine::ccTouchesMoved(const TouchSet& touches, const TouchEvent&) { touchesMoved(_level, touches); }
void gameEngine::ccTouchesEnded(const TouchSet& touches, const TouchEvent&) { touchesEnded(_level, touches); }
void gameEngine::ccTouchesCancelled(const TouchSet& touches, const TouchEvent&) {
  touchesEnded(_level, touches);
}

bool gameEngine::activateBoostA() { return tib::activateBoostA(_level); }
bool gameEngine::activateBoostB() { return tib::activateBoostB(_level); }
bool gameEngine::activateBoostC() { return tib::activateBoostC(_level); }
bool gameEngine::activateBoostD() { return tib::activateBoostD(_level); }
void gameEngine::buytimeBack() { tib::buytimeBack(_level); }
void gameEngine::calculatePlayOnForward() { tib::calculatePlayOnForward(_level); }
void gameEngine::GameOver() { tib::GameOver(_level); }
void gameEngine::WonEnd() { tib::WonEnd(_level); }
void gameEngine::saveDailyMissionsValues() { tib::saveDailyMissionsValues(_level); }
void gameEngine::stopMovement() { tib::stopMovement(_level); }
void gameEngine::stopTutPause() { tib::stopTutPause(_level); }
void gameEngine::enableTapToContinue() { tib::enableTapToContinue(_level); }

void gameEngine::removeBlurScreen() {
  // Enemies are children too, and carry the numbers of their cells as tags.
  constexpr int blurTag = 5125;
  CCNode* blur = getChildByTag(blurTag);
  const auto* sprite = dynamic_cast<CCSprite*>(blur);
  // The tag alone could match an enemy, so a sprite fades only if its `Type` is 0. A node that is
  // no sprite passes, and without a match nothing happens.
  if (blur && (!sprite || sprite->Type == 0)) blur->runAction(sequence(fadeOut(0.05), removeSelf()));
}

float gameEngine::getLevelprogress() const {
  const Terrain& terrain = _level.terrain;
  // Duskvale tells a tower by its height, so 51 rows count and 50 do not. A tower answers the
  // fixed `towerProgress` instead of the scroll distance.
  const bool isTower = _level.edition.dusk() ? terrain.rows > 50 : terrain.TowerLevel;
  return isTower ? towerProgress : static_cast<float>(terrain.scroll().x);
}

void gameEngine::updateFromShop() {
  unloadCostumeSheets(_level.edition);
  dressHero(_level);
  startItemTimers(_level);
}

}  // namespace tib
