#pragma once

#include "game/common/Wallet.h"
#include "tests/support/LevelTest.h"

namespace tib {

/// The whole game under rough use. Longer runs are asked for through the environment.
class Scenario : public LevelTest {
protected:
  static int fromEnvironment(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : usual;
  }

  /// A player who has reached that level with two pots in each before it, and has some money.
  /// `more` comes last, so that it can overrule any of these.
  static Entries progressTo(int level, const Entries& more = {}) {
    ValueArray pots(96, 0);
    std::fill_n(pots.begin(), level - 1, 4);
    Entries keys = {{key::highestLevel, level},    {key::mapLevelAnimation, std::to_string(level)},
                    {key::tutorialVar, 0},         {key::tutorialFinish, true},
                    {key::potCodes, pots},         {key::gems, 40},
                    {key::leaguePoints, 9 * level}};
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
  }

  /// Random play, counted: a long soak reports the frames that it ran.
  void monkey(int frames) {
    run(fmt::format("monkey {}", frames));
    monkeyFrames += frames;
  }

  /// Random play gets out of every screen before long.
  void expectAWayOut() {
    const Ref<CCScene> stuckIn = &runningScene();
    for (int round = 0; round < 300 && &runningScene() == stuckIn; ++round) monkey(100);
    EXPECT_NE(&runningScene(), stuckIn) << sceneName() << " cannot be left: " << run("print buttons");
  }

  void TearDown() override {
    if (monkeyFrames > 0) RecordProperty("monkeyFrames", monkeyFrames);
    LevelTest::TearDown();
  }

  int monkeyFrames = 0;
};

}  // namespace tib
