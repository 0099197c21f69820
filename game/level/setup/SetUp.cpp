/*
 * Brings a level from request to playable state in one fixed sequence. `setUpLevel` fills the
 * shared `Level` step by step, and most steps read what an earlier one left there: the edition and
 * run come first, then layout, sound and interface, then the map, whose look decides the sheets,
 * and at last the scenery, hero and objects. The helpers above it cover the flags, device
 * measures, sound and level number. Moving a call means checking which fields of `Level` it reads.
 */
#include "game/level/setup/SetUp.h"

#include "engine/core/director/CCDirectorIOS.h"
#include "engine/core/nodes/CCLayer.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Performance.h"
#include "game/common/Routes.h"
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "game/level/build/MakeLevel.h"
#include "game/level/rules/Missions.h"
#include "game/level/rules/Outcome.h"
#include "game/level/setup/Backdrop.h"
#include "game/level/setup/MapChoice.h"
#include "game/level/setup/Sheets.h"
#include "game/level/setup/Stage.h"
#include "game/level/setup/StartBoosts.h"
#include "game/level/state/Level.h"
#include "game/level/view/Visibility.h"
#include "game/shell/GameCenterManager.h"
#include "game/shell/MyNavigationController.h"
#include "platform/base/Log.h"
#include "platform/services/Analytics.h"

namespace tib {
namespace {

// clang-format off
constexpr const char* levelEffects[] = {
    "DestroyBrickBlock.caf", "DestroyItemBlock.caf", "Jump.caf", "Land.caf", "Shoot.caf",
    "CheckPointFlag.caf", "SpecialItemInItemBlock.caf", "WallSlide.caf", "DiveInWater.caf",
    "LandPlatform.caf", "PlatformBreaks.caf", "Portal.caf", "ShootHook.caf", "ShootHookImpact.caf",
    "Swim.caf", "ShootTree.caf", "ShootWall.caf", "Bee.caf", "Bird.caf", "FireBallIn.caf", "FireBallOut.caf",
    "ShootSnail.caf", "SquashBeetle.caf", "BowlBeetleIn.caf", "BowlBeetleOut.caf", "PhysicSound.caf",
    "ShootNormalEnemy.caf", "KillGuardian.caf", "ShootGuardian.caf", "CollectItem1.caf", "CollectItem2.caf",
    "CollectItem3.caf", "CollectItem4.caf", "Goblins.caf", "GoblinShoot.caf", "GemOutOfGuardian.caf",
    "WizardDie.caf", "WizardThunderbolt.caf", "ShootWizard.caf", "tibFlip1.caf", "tibFlip2.caf",
    "countWon.caf", "Complete.caf", "StartMiniGame.caf", "GravityItemCollect.caf", "MagnetItemCollect.caf",
    "MiniGameWon.caf",
};
// clang-format on

MyNavigationController& rootController() {
  if (!MyNavigationController::sharedInstance()) logProgress("leider nil bug?");
  return *MyNavigationController::current();
}

void enterLevelScreen() {
  // An interstitial leaves the sound engine in a bad state.
  if (key::restartSound.asInt() == 1 && key::mapScene.asBool()) {
    // Cleared at once, so the engine is ended a single time per request. The test above reads
    // `mapScene`, which is why it must come before the flags are reset below.
    key::restartSound.set(0);
    SimpleAudioEngine::end();
  }
  rootController().disableAds();
  key::inGame.set(true);
  setAll({key::coinPopup, key::eventPopup, key::heartPopup, key::wheelPopup, key::mapScene,
          key::dailyChallengeScene, key::charPopup, key::giftPopupReward},
         false);
  audio().stopBackgroundMusic();
}

LevelLayout measureDevice() {
  LevelLayout layout{Layout::current()};
  layout.Controloffset = layout.iPadFactor * (layout.isTablet             ? 20.0f
                                              : layout.ScreenWidth == 568 ? 50.0f
                                                                          : 30.0f);
  // A quarter of the width beyond 480 points: a screen of 568 with a `tileFactor` of 1 gives 88 *
  // 0.25 = 22.
  layout.ip5Offset = truncated((layout.ScreenWidth - 480 * layout.tileFactor) * 0.25);
  layout.Performance = GameCenterManager::sharedGameKitHelper()->Performance();
  // Evaluation stops early: the slowest devices and tablets never reach the call that switches
  // Retina on, and a tablet counts as Retina without it.
  layout.Retina = layout.Performance != performance::slowest &&
                  (layout.isTablet || CCDirectorIOS::sharedDirector()->enableRetinaDisplay(true));
  return layout;
}

// Copies the save's flags into the run, so later steps read one snapshot. The look and the part
// are still open here; `loadMap` settles them.
Run describeRun(const LevelRequest& request) {
  Run run;
  run.mLevelGlobal = request.level;
  run.mapversionCCS = key::variant.asInt();
  run.bonusLevelEnabled = key::bonusLevel.asInt();
  run.endLevel = key::endLevel.asInt();
  run.maxLevels = key::maxLevels.asInt();
  run.newVersionPrototype = key::newVersionPrototype.asBool();
  run.speedMode = key::multiplayer.asBool();
  run.Sound = key::sound.asBool();
  run.dailyChallengeAvailable = key::mergeTileMaps.asBool();
  return run;
}

// Sprite frames hold on to their textures in cocos2d, so the sheets are unloaded first; only then
// can the purge release the textures that nobody uses.
void freeLastLevelsMemory(Edition edition) {
  unloadCostumeSheets(edition);
  unloadWorldSheets(edition);
  CCDirector::sharedDirector()->purgeCachedData();
  CCDirector::sharedDirector()->setProjection(CCDirectorProjection2D);
}

void prepareSound(const Run& run) {
  // With sound off the effects are still preloaded and simply play at volume 0.
  audio().setEffectsVolume(run.Sound ? 0.9f : 0);
  for (const char* effect : levelEffects) audio().preloadEffect(effect);
}

void makeInterface(Level& level, const LevelRequest& request) {
  level.newgameGUI = gameGUI::createGameGUIWithState(request);
  level.layer.addChild(level.newgameGUI, 6);
  // On a phone edition 1 shows a little more sky: the world moves down, and the interface stays.
  if (level.edition.is(1) && !level.layout.isTablet) {
    shiftBy(level.layer, level.layout.scaled(0, -16));
    // The interface is a child of the layer and has just moved down by 16 with it; the same 16
    // upwards cancels that.
    shiftBy(level.gui(), level.layout.scaled(0, 16));
  }
}

void prepareTutorial(Level& level) {
  const int step = level.gui().tutorialLevel();
  if (step < 2 || step > 5) return;
  // Steps 2 to 5 use entries 0 to 3 of `lessonsShown`; step 1 has no entry, so it returns above.
  const bool isNew = !key::lessonsShown[step - 2].asBool();
  level.hints.tutorialShow = isNew ? step : 0;
  if (step == 5) level.hints.tutorialPlatSpeed = truncated((isNew ? 1.5 : -1.85) * level.layout.iPadFactor);
}

void clampLevelNumber(gameGUI& gui, int maxLevels) {
  if (gui.iLevel() <= 0) gui.setILevel(1);
  // A tutorial level may keep a number above `maxLevels`; without the second test it would turn
  // into the last campaign level.
  if (gui.iLevel() > maxLevels && gui.tutorialLevel() == 0) gui.setILevel(maxLevels);
}

void offerInterstitial(const Run& run) {
  MyNavigationController& controller = rootController();
  controller.loadInterstitialsZUL();
  // Going on to part 2 or 3 starts no interstitial. `selectedPart` must be settled by then, so
  // this runs after `loadMap`.
  if (!isInFirstTutorial() && run.selectedPart == 1) controller.startInterstitial();
}

}  // namespace

void setUpLevel(Level& level, const LevelRequest& request) {
  enterLevelScreen();
  level.edition = Edition::current();
  level.run = describeRun(request);
  // A daily run leaves the player's place in the campaign as it was.
  if (!level.run.dailyChallengeAvailable) key::currentLevel.set(request.level);
  forgetAMissingSideRoute(level, key::currentLevel.asInt());
  freeLastLevelsMemory(level.edition);
  level.layout = measureDevice();
  if (level.edition.dusk()) level.outcome.potsInThisParts = std::clamp(key::potsInThisParts.asInt(), 0, 3);
  startItemTimers(level);
  useSelectedBoosts(level);
  prepareSound(level.run);
  loadObjectSheets(level.edition);
  // Needed before `loadMap`, which takes the level and tutorial numbers from the interface.
  makeInterface(level, request);
  logAnalyticsEvent(level.run.dailyChallengeAvailable ? "playedGameModeDaily" : "playedGameModeMap",
                    {{"Mode", "1"}});
  if (level.edition.hasTournament()) loadDailyMissionsValues(level);

  loadMap(level);
  dressHero(level);
  loadWorldSheet(level);
  loadPineConeAndCoinSheets(level);
  prepareTutorial(level);
  // Not earlier: `bonusFile` takes a number of 0 or less as the sign for the first bonus map. Not
  // later: the end enemy and the camera borders go by the clamped number.
  clampLevelNumber(level.gui(), level.run.maxLevels);
  loadEndEnemySheet(level);

  buildBackdrop(level);
  level.batches.enemyBatch =
      place(level.layer, CCSpriteBatchNode::batchNodeWithFile("FD3_Enemies.png"), {}, 2);
  // The borders come before `makeRainbows`, which places the end rainbow by the right one, and
  // `trimCameraBorders` follows later so that trimming does not move the rainbow.
  setCameraBorders(level);
  makeHero(level);
  makeRainbows(level);
  makeLevel(level);
  level.gui().gameStarts();

  activateStartZone(level);
  makeRope(level);
  trimCameraBorders(level);
  checkVisibility(level);
  startZoomedIn(level);
  makeCompanions(level);
  launchFlyingStart(level);
  resumeAtBossFight(level);
  makeAutoPauseSign(level);
  offerInterstitial(level.run);
}

}  // namespace tib
