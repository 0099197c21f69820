/*
 * Tests small helpers: rounding up to a power of two, decoding Base64, reading a whole file and
 * handing a block to the main loop. A failed decode or read shows as nullopt, which stays distinct
 * from an empty result.
 */
#include <gmock/gmock.h>

#include "engine/core/support/Base64.h"
#include "engine/core/support/PerformBlock.h"
#include "engine/core/support/PowerOfTwo.h"
#include "engine/core/support/WholeFile.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

static_assert(nextPowerOfTwo(0) == 0 && nextPowerOfTwo(512) == 512 && nextPowerOfTwo(513) == 1024);

using Support = EngineTest;

Bytes bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST_F(Support, Base64SkipsStrayCharactersAndRefusesALoneOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"TWFu", "Man"},
      {"TWE=", "Ma"},
      {"TQ==TWFu", "M"},
      {"TWFu\n T\xffWFu", "ManMan"},
      {"TWFuT", "Man"},
      {"+/8=", "\xfb\xff"},
  };
  for (const auto& [text, decoded] : cases) EXPECT_EQ(base64Decode(text), bytesOf(decoded)) << text;
  // The lone T carries 6 of the 8 bits of a byte. Followed by padding it fails the whole text,
  // while without padding, as in "TWFuT" above, it is dropped.
  EXPECT_EQ(base64Decode("TWFuT="), std::nullopt);
  EXPECT_THAT(takeLog(), testing::Contains("base64Decode: encoding incomplete: at least 2 bits missing"));
}

TEST_F(Support, Base64HoldsMoreThanSinglePrecisionCanCount) {
  // 16,777,217 is the first whole number that a float cannot hold, so sizes computed in floats
  // would come out wrong.
  constexpr size_t groups = (1 << 24) + 1;
  EXPECT_EQ(base64Decode(std::string(groups * 4, 'Q'))->size(), groups * 3);
}

TEST_F(Support, AWholeFileMayBeEmptyButNotMissingOrAFolder) {
  const std::string path = writeResource("folder/three", Bytes{1, 0, 2});
  EXPECT_EQ(readWholeFile(path), (Bytes{1, 0, 2}));
  EXPECT_EQ(readWholeFile(writeResource("empty", Bytes())), Bytes());
  EXPECT_EQ(readWholeFile(path + "x"), std::nullopt);
  EXPECT_EQ(readWholeFile(path.substr(0, path.rfind('/'))), std::nullopt);
}

TEST_F(Support, ABlockFromAnotherThreadRunsOnTheLoopAndKeepsItsObject) {
  Journal journal;
  std::thread([&] {
    const Ref<Probe> probe = allocate<Probe>();
    probe->onDeath = [&] { journal.push_back("died"); };
    const auto report = [&](Object*) {
      journal.push_back(RunLoop::main().isCurrentThread() ? "main" : "other");
    };
    // Queued without waiting: the thread ends and drops its reference first, and the block handed
    // over later with true still runs before this one.
    performBlock(RunLoop::main(), report, probe, false);
  }).join();
  performBlock(
      RunLoop::main(), [&] { journal.push_back("at once"); }, true);
  runFrames();
  EXPECT_EQ(journal, (Journal{"at once", "main", "died"}));
}

}  // namespace
}  // namespace tib
