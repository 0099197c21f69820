#include <malloc.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "game/shell/TibAppDelegate.h"
#include "platform/base/Random.h"
#include "platform/host/GL.h"
#include "platform/services/Store.h"
#include "tests/scenarios/Scenario.h"
#include "tools/playtest/autoplay/Daydream.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps its own heap, of which mallinfo knows nothing.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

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

/// Bytes that the program has asked for and not given back.
size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

/// Names that the GL context holds, up to the next that it would give out.
struct GLNames {
  int textures = 0;
  int buffers = 0;
  int framebuffers = 0;
  bool operator==(const GLNames&) const = default;
};

GLNames countGLNames() {
  GLNames names;
  GLuint probe[3] = {};
  glGenTextures(1, &probe[0]);
  glGenBuffers(1, &probe[1]);
  glGenFramebuffers(1, &probe[2]);
  for (GLuint name = 1; name < probe[0]; ++name) names.textures += glIsTexture(name);
  for (GLuint name = 1; name < probe[1]; ++name) names.buffers += glIsBuffer(name);
  for (GLuint name = 1; name < probe[2]; ++name) names.framebuffers += glIsFramebuffer(name);
  glDeleteTextures(1, &probe[0]);
  glDeleteBuffers(1, &probe[1]);
  glDeleteFramebuffers(1, &probe[2]);
  return names;
}

void PrintTo(const GLNames& names, std::ostream* out) {
  *out << names.textures << " textures, " << names.buffers << " buffers, " << names.framebuffers
       << " framebuffers";
}

TEST_F(Endurance, RoundsOfMapAndLevelLeaveNothingBehind) {
  launchBlank(progressTo(3));
  long objects = 0;
  size_t bytes = 0;
  GLNames names;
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
    bytes = heapInUse();
    act([&] { names = countGLNames(); });
  }
  EXPECT_EQ(Object::liveCount(), objects);
  EXPECT_LE(heapInUse(), bytes + (1 << 20));
  act([&] { EXPECT_EQ(countGLNames(), names); });
  RecordProperty("rounds", rounds);
}

TEST_F(Endurance, AKilledProcessLosesNoPurchaseAndNoEarlierProgress) {
  constexpr int gemsInPack = 18;
  using Clock = std::chrono::steady_clock;
  /// What the player had at one moment. The clock is the system's, so parent and child share it.
  struct Moment {
    Clock::time_point at;
    int level = 0;
    int points = 0;
    int packs = 0;
  };
  static constexpr int remembered = 512;
  struct Life {
    std::atomic<bool> isPlaying;
    std::atomic<int> begun;
    std::atomic<int> moments;
    Moment history[remembered];

    void remember() {
      const int count = moments;
      history[count % remembered] = {Clock::now(), key::highestLevel.asInt(), key::totalPoints.asInt(),
                                     key::gems.asInt() / gemsInPack};
      moments = count + 1;
    }
    /// The last moment before `time`; a new save before the first.
    Moment lastBefore(Clock::time_point time) const {
      for (int count = moments; count > 0 && count > moments - remembered; --count) {
        const Moment& moment = history[(count - 1) % remembered];
        if (moment.at <= time) return moment;
      }
      return {};
    }
  };
  const auto buyAndWinForEver = [&](Life& life) {
    launchBlank({{key::gems, 0}, {key::highestLevel, 1}});
    run("service store buys");
    life.isPlaying = true;
    for (int number = 1;; number = number % 4 + 1) {
      ++life.begun;
      act([] { TibAppDelegate::shared()->buyShopIAP("30a"); });
      frames(5);
      life.remember();
      winShortLevel(number);
      life.remember();
      showScene([] { return CCScene::node(); });
    }
  };

  const int deaths = fromEnvironment("TIB_DEATHS", 8);
  auto* lives = static_cast<Life*>(mapSharedMemory(deaths * sizeof(Life)));
  std::vector<std::string> saves;
  std::vector<Clock::time_point> killedAt;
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
    std::this_thread::sleep_for(std::chrono::microseconds(random.below(death % 2 == 0 ? 20'000 : 3'000'000)));
    killedAt.push_back(Clock::now());
    kill(player, SIGKILL);
    waitpid(player, &status, 0);
    ASSERT_EQ(WTERMSIG(status), SIGKILL) << "it ended by itself";
  }
  for (int death = 0; death < deaths; ++death) {
    SCOPED_TRACE(death);
    const Life& life = lives[death];
    // What it had a second before it died is on the disk.
    const Moment secured = life.lastBefore(killedAt[death] - std::chrono::seconds(1));
    options.saveFolder = saves[death];
    launchBlank();
    frames(5);
    EXPECT_FALSE(showsSheet()) << "the save is said to be damaged";
    // Every purchase that the store took is granted by now, and none twice.
    EXPECT_THAT(Store::shared().openTransactions(), testing::IsEmpty());
    const int packs = key::totalMoney.asInt();
    EXPECT_EQ(key::gems.asInt(), packs * gemsInPack);
    EXPECT_LE(packs, life.begun);
    EXPECT_GE(packs, secured.packs);
    EXPECT_GE(key::highestLevel.asInt(), secured.level);
    EXPECT_GE(key::totalPoints.asInt(), secured.points);
    quit();
  }
  unmapSharedMemory(lives, deaths * sizeof(Life));
  RecordProperty("deaths", deaths);
}

}  // namespace
}  // namespace tib
