#include "platform/base/Random.h"
#include "platform/host/Device.h"
#include "platform/storage/SaveStore.h"
#include "tests/scenarios/Scenario.h"
#include "tools/playtest/Buttons.h"

namespace tib {
namespace {

class Monkey : public Scenario, public testing::WithParamInterface<int> {
protected:
  void SetUp() override {
    options.seed = 1000 * fromEnvironment("TIB_MONKEY_SEED", 0) + GetParam();
    const std::string_view edition = everyEdition[GetParam() % 4];
    const std::string_view device = Device::all()[GetParam() / 4 % Device::all().size()].name;
    use(edition, device);
    RecordProperty("edition", std::string(edition));
    RecordProperty("device", std::string(device));
  }

  void romp(int frames) {
    for (; frames > 0; frames -= 500) {
      monkey(500);
      ASSERT_GE(wallet::balance(), 0);
      ASSERT_GE(key::lives.asInt(), 0);
    }
    expectAWayOut();
  }
};

// Every edition on every device, from a new, a half-played and a finished save: one past the last level.
using FromAnySave = Monkey;
INSTANTIATE_TEST_SUITE_P(, FromAnySave, testing::Range(0, 4 * 6 * 3));

TEST_P(FromAnySave, BreaksNothing) {
  const int progress = std::array{0, 37, 97}[GetParam() / 24];
  Random random(options.seed);
  launch(progress == 0 ? Entries() : progressTo(progress));
  const int ads = random.below(2);
  set({{key::adsEnabled, ads}, {key::brindlemas, random.below(2) == 0}});
  const bool isTroubled = random.below(3) == 0;
  if (isTroubled) {
    for (const char* trouble : {"store fails", "ads fails", "leaderboards off", "recorder off", "mail off"})
      run(fmt::format("service {}", trouble));
    if (random.below(2) == 0) run("service network off");
  }
  RecordProperty("save", progress);
  RecordProperty("ads", ads);
  RecordProperty("servicesFail", isTroubled);
  romp(fromEnvironment("TIB_MONKEY_FRAMES", 3000));
}

class Spoiled : public Monkey {
protected:
  /// Plays a while into a half-played save, and then changes each of its keys as `spoil` says, on a clock
  /// that may differ.
  void spoilSave(std::string_view now, const std::function<Value(const Value&)>& spoil) {
    launch(progressTo(37));
    showScene(routes().mapScene);
    wait(3);
    const ValueMap saved = SaveStore::standard().contents();
    quit();
    options.now = now;
    act([&] {
      for (const auto& [name, value] : saved) SaveStore::standard().set(name, spoil(value));
    });
  }

  void expectAPlayableGame() {
    launch();
    wait(2);
    showScene(routes().mapScene);
    monkey(fromEnvironment("TIB_MONKEY_FRAMES", 1500));
    expectAWayOut();

    // And a level still plays, once the last scene has settled and any sheet has been answered, and the
    // advertisement that may come before the level has been closed.
    wait(2);
    for (int sheet = 0; sheet < 5 && showsSheet(); ++sheet) answer(liveButtons().front().name);
    beginLevel(game(), 2);
    for (int frame = 0; frame < 120 && !showsSheet(); ++frame) frames(1);
    if (showsSheet()) answer("Close");
    awaitLevel(game());
    const double start = heroOnMap().x;
    hold(Control::right);
    frames(60);
    release(Control::right);
    EXPECT_GT(heroOnMap().x, start + 50);
  }
};

using FromASpoiledSave = Spoiled;
INSTANTIATE_TEST_SUITE_P(, FromASpoiledSave, testing::Range(0, 24));

TEST_P(FromASpoiledSave, FindsAPlayableGame) {
  const Value nonsense[] = {{},           -1,         INT32_MAX,    INT64_MIN,  1e300,
                            std::nan(""), "nonsense", "-999999999", Date{1e15}, ValueArray{-7, "x"},
                            Bytes{1, 2},  true};
  Random random(options.seed);
  spoilSave(std::array{"1980-01-01T00:00:00", "2026-01-05T12:00:00", "2200-12-31T23:59:00"}[GetParam() % 3],
            [&](const Value& value) {
              return random.below(3) == 0 ? nonsense[random.below(std::size(nonsense))] : value;
            });
  expectAPlayableGame();
}

// Every key at once at the end of the range, where a count that goes one further overflows.
using FromAnExtremeSave = Spoiled;
INSTANTIATE_TEST_SUITE_P(, FromAnExtremeSave, testing::Range(0, 8));

TEST_P(FromAnExtremeSave, FindsAPlayableGame) {
  const Value extreme = GetParam() < 4 ? Value(INT32_MAX) : Value(INT64_MIN);
  spoilSave("2026-01-05T12:00:00", [&](const Value&) { return extreme; });
  expectAPlayableGame();
}

}  // namespace
}  // namespace tib
