#include <nlohmann/json.hpp>

#include "game/gui/gameGUI.h"
#include "game/level/gameEngine.h"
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

const CommandTable commands = {{"print hero", "", printHero}};

}  // namespace
}  // namespace tib
