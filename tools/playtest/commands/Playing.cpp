// Commands that start and play levels.

#include "game/level/gameEngine.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Levels.h"
#include "tools/playtest/autoplay/Autoplay.h"

namespace tib {
namespace {

// Starts a campaign, bonus or daily level and waits for it, or plays the running level by the
// inputs that a search for a way returns. The commands that play need a level begun beforehand.
void start(Playtest& playtest, int number, RunKind kind) {
  beginLevel(playtest, number, kind);
  awaitLevel(playtest);
}

/// Plays the running level as `autoplay` would, until the hero's middle passes the column, and lets go of the
/// controls there.
void autoplayTo(Playtest& playtest, const Arguments& words) {
  const int column = words.count(0);
  if (!gameEngine::sharedInstance()) Playtest::fail("no level is running");
  const Level& level = gameEngine::sharedInstance()->level();
  Thumbs thumbs(playtest, level);
  for (const Input input : findWay(playtest, level, false)) {
    // Tested before each input, so a hero already past the column gets none. For column 10 and
    // tiles of 32 the mark is 10.5 * 32 = 336.
    if (level.heroOnMap().x >= (column + 0.5) * level.ts()) break;
    thumbs.touch(input);
    playtest.runFrames(1);
  }
  // Comes before the check below, so the controls are free even when the command fails.
  thumbs.liftAll();
  // Asked again because the last input may have carried the hero across after the loop's final
  // test.
  if (level.heroOnMap().x < (column + 0.5) * level.ts()) Playtest::fail("the way ended before that column");
}

const CommandTable commands = {
    {"level", "N",
     [](Playtest& playtest, const Arguments& words) { start(playtest, words.count(0), RunKind::campaign); }},
    {"bonus", "N",
     [](Playtest& playtest, const Arguments& words) { start(playtest, words.count(0), RunKind::bonus); }},
    {"daily", "", [](Playtest& playtest, const Arguments&) { start(playtest, 1, RunKind::daily); }},
    {"autoplay", "", [](Playtest& playtest, const Arguments&) { autoplay(playtest, false); }},
    {"autoplay to", "COLUMN", autoplayTo},
    {"autoplay pots", "", [](Playtest& playtest, const Arguments&) { autoplay(playtest, true); }},
};

}  // namespace
}  // namespace tib
