// Commands that start and play levels.

#include "tools/playtest/Command.h"
#include "tools/playtest/Levels.h"
#include "tools/playtest/autoplay/Autoplay.h"

namespace tib {
namespace {

void start(Playtest& playtest, int number, RunKind kind) {
  beginLevel(playtest, number, kind);
  awaitLevel(playtest);
}

const CommandTable commands = {
    {"level", "N",
     [](Playtest& playtest, const Arguments& words) { start(playtest, words.count(0), RunKind::campaign); }},
    {"bonus", "N",
     [](Playtest& playtest, const Arguments& words) { start(playtest, words.count(0), RunKind::bonus); }},
    {"daily", "", [](Playtest& playtest, const Arguments&) { start(playtest, 1, RunKind::daily); }},
    {"autoplay", "", [](Playtest& playtest, const Arguments&) { autoplay(playtest, false); }},
    {"autoplay pots", "", [](Playtest& playtest, const Arguments&) { autoplay(playtest, true); }},
};

}  // namespace
}  // namespace tib
