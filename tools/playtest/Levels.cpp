#include "tools/playtest/Levels.h"

#include "engine/core/director/CCDirector.h"
#include "engine/core/nodes/CCScene.h"
#include "game/common/Keys.h"
#include "game/gui/gameGUI.h"
#include "game/hub/Hub.h"
#include "game/level/gameEngine.h"
#include "tools/playtest/Playtest.h"

namespace tib {
namespace {

// What the map and the lobby leave in the save when they start a level.
void handOver(int number, RunKind kind) {
  hub::clearLastRun(Edition::current());
  key::selectedLevel.setAsText(number);
  key::bonusLevel.set(kind == RunKind::bonus ? number : 0);
  key::mergeTileMaps.set(kind == RunKind::daily);
  // The map offers no level beyond the player's progress, and no other while the tutorial lasts.
  if (number >= firstTutorialLevel) return;
  key::tutorialVar.set(0);
  key::tutorialFinish.set(true);
  if (kind == RunKind::campaign && key::highestLevel.asInt() < number) key::highestLevel.set(number);
}

}  // namespace

void beginLevel(Playtest& playtest, int number, RunKind kind) {
  // The first scene starts with the first frame.
  playtest.requireLaunched();
  if (!CCDirector::sharedDirector()->runningScene()) playtest.runFrames(1);
  RunLoop::main().runTurn([&] {
    handOver(number, kind);
    fadeToScene(1, routes().levelScene({.level = number}));
  });
}

void awaitLevel(Playtest& playtest, const CCNode* previous) {
  constexpr int mostFramesToWait = 30 * 60;
  for (int frame = 0; frame < mostFramesToWait; ++frame) {
    gameEngine* engine = gameEngine::sharedInstance();
    const bool isShown = engine && engine->parent() == CCDirector::sharedDirector()->runningScene();
    if (isShown && engine != previous && !engine->level().gui().Intro()) return;
    playtest.runFrames(1);
  }
  Playtest::fail("no level has begun");
}

}  // namespace tib
