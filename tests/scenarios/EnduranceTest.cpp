#include <malloc.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "game/shell/TibAppDelegate.h"
#include "platform/base/Random.h"
#include "tests/scenarios/Scenario.h"
#include "tools/playtest/autoplay/Daydream.h"

namespace tib {
namespace {

class Endurance : public Scenario {
protected:
  void winShortLevel(int number) {
    play(onFloor({".    @  o   b        F"}), {.number = number, .keys = {{key::adsEnabled, 0}}});
    hero().powers.immortal = Powers::endless;
    hold(Control::right);
    framesUntil([] { return level().outcome.Gewonnen_; });
    release(Control::right);
    framesUntil([&] { return key::highestLevel.asInt() > number && isLive("pushNext"); });
  }
};

TEST_F(Endurance, RoundsOfMapAndLevelLeaveNothingBehind) {
  launchBlank(progressTo(3));
  long objects = 0;
  size_t bytes = 0;
  const int rounds = fromEnvironment("TIB_ROUNDS", 20);
  // The first ones fill caches.
  constexpr int warmUp = 5;
  for (int round = 1; round <= rounds; ++round) {
    winShortLevel(1);
    showScene(routes().mapScene);
    wait(1);
    showScene([] { return CCScene::node(); });
    frames(2);
    if (round != warmUp) continue;
    objects = Object::liveCount();
    bytes = mallinfo2().uordblks;
  }
  EXPECT_EQ(Object::liveCount(), objects);
  EXPECT_LE(mallinfo2().uordblks, bytes + (1 << 20));
}

TEST_F(Endurance, AKilledProcessLosesNoPurchaseAndNoEarlierProgress) {
  constexpr int gemsInPack = 18;
  struct Life {
    std::atomic<bool> isPlaying;
    std::atomic<int> begun;
    std::atomic<int> granted;
    std::atomic<int> levelAtLastGrant;
  };
  const auto buyAndWinForEver = [&](Life& life) {
    launchBlank({{key::gems, 0}, {key::highestLevel, 1}});
    run("service store buys");
    life.isPlaying = true;
    for (int number = 1;; number = number % 4 + 1) {
      const int level = key::highestLevel.asInt();
      ++life.begun;
      act([] { TibAppDelegate::shared()->buyShopIAP("30a"); });
      frames(5);
      life.granted = key::gems.asInt() / gemsInPack;
      life.levelAtLastGrant = level;
      winShortLevel(number);
      showScene([] { return CCScene::node(); });
    }
  };

  const int deaths = fromEnvironment("TIB_DEATHS", 8);
  auto* lives = static_cast<Life*>(mapSharedMemory(deaths * sizeof(Life)));
  std::vector<std::string> saves;
  Random random(1);
  // All deaths come first: a process that has used GL has threads, and cannot be forked.
  for (int death = 0; death < deaths; ++death) {
    use("1");
    saves.push_back(options.saveFolder);
    const pid_t player = fork();
    if (player == 0) buyAndWinForEver(lives[death]);
    int status = 0;
    while (!lives[death].isPlaying && waitpid(player, &status, WNOHANG) == 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::microseconds(random.below(death % 2 == 0 ? 20'000 : 900'000)));
    kill(player, SIGKILL);
    waitpid(player, &status, 0);
    ASSERT_EQ(WTERMSIG(status), SIGKILL) << "it ended by itself";
  }
  for (int death = 0; death < deaths; ++death) {
    SCOPED_TRACE(death);
    options.saveFolder = saves[death];
    launchBlank();
    frames(5);
    const int packs = key::totalMoney.asInt();
    EXPECT_EQ(key::gems.asInt(), packs * gemsInPack);
    EXPECT_GE(packs, lives[death].granted);
    EXPECT_LE(packs, lives[death].begun);
    EXPECT_GE(key::highestLevel.asInt(), lives[death].levelAtLastGrant);
    EXPECT_FALSE(showsSheet()) << "the save is said to be damaged";
    quit();
  }
  unmapSharedMemory(lives, deaths * sizeof(Life));
}

}  // namespace
}  // namespace tib
