#include <nlohmann/json.hpp>

#include "game/gui/gameGUI.h"
#include "game/level/gameEngine.h"
#include "game/level/rules/BossArena.h"
#include "game/level/rules/Hit.h"
#include "tools/playtest/Command.h"

namespace tib {
namespace {

void printHero(Playtest& playtest, const Arguments&) {
  gameEngine* engine = gameEngine::sharedInstance();
  if (!engine) Playtest::fail("no level is running");
  const Level& level = engine->level();
  const nlohmann::ordered_json hero = {{"x", level.heroOnMap().x},      {"y", level.heroOnMap().y},
                                       {"Zustand", level.hero.Zustand}, {"right", level.hero.right},
                                       {"left", level.hero.left},       {"iHerz", level.gui().iHerz()},
                                       {"won", level.outcome.Gewonnen_}};
  playtest.print(hero.dump());
}

/// What of the map the screen shows, in tiles from the map's left and its top (fractions and all), and where
/// the hero stands in the same measure: his middle and his feet.
void printView(Playtest& playtest, const Arguments&) {
  gameEngine* engine = gameEngine::sharedInstance();
  if (!engine) Playtest::fail("no level is running");
  const Level& level = engine->level();
  const double tile = level.ts();
  const double rows = level.terrain.rows;
  const Point scroll = level.terrain.scroll();
  const Point low = level.layer.convertToNodeSpace({0, 0}) - scroll;
  const Point high =
      level.layer.convertToNodeSpace({level.layout.ScreenWidth, level.layout.ScreenHeight}) - scroll;
  const Point hero = level.heroOnMap();
  const nlohmann::ordered_json view = {{"left", low.x / tile},
                                       {"right", high.x / tile},
                                       {"top", rows - high.y / tile},
                                       {"bottom", rows - low.y / tile},
                                       {"heroX", hero.x / tile},
                                       {"heroFeet", rows - hero.y / tile},
                                       {"airborne", level.hero.isAirborne()}};
  playtest.print(view.dump());
}

/// As an enemy's touch, even while the hero is shielded: the quick way to a lost run.
void hitHero(Playtest&, const Arguments&) {
  gameEngine* engine = gameEngine::sharedInstance();
  if (!engine) Playtest::fail("no level is running");
  engine->level().hero.powers.immortal = 0;
  Getroffen(engine->level());
}

/// As reaching a boss level's rainbow does: the fade to the arena, where the fight begins.
void enterArena(Playtest&, const Arguments&) {
  gameEngine* engine = gameEngine::sharedInstance();
  if (!engine) Playtest::fail("no level is running");
  Level& level = engine->level();
  if (!level.edition.isBossLevel(level.gui().iLevel())) Playtest::fail("this level has no boss");
  if (!level.run.isLastPart()) Playtest::fail("the boss waits in the last part");
  if (level.outcome.bossFight) Playtest::fail("the fight has begun already");
  fadeToArena(level);
}

const CommandTable commands = {{"print hero", "", printHero},
                               {"print view", "", printView},
                               {"hit", "", hitHero},
                               {"arena", "", enterArena}};

}  // namespace
}  // namespace tib
