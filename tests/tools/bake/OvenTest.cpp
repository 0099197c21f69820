/*
 * Runs the bake on tiny text sources and checks which jobs it does again, what it deletes and what
 * it reports. Each test changes sources or options between calls of bake(), and the output folder
 * carries state from one call to the next, so the order of steps matters.
 */
#include "tests/tools/bake/Workshop.h"

namespace tib::bake {
namespace {

// Copies each source into the common folder, and refuses one that says "bad".
void planCopies(Plan& plan) {
  for (const auto& file : filesBelow(plan.sources)) {
    const std::string text = readFile(file);
    if (text == "bad") throw SourceError(file.filename(), 1, "bad");
    plan.jobs.push_back({{"common/" + file.filename().string()}, text, [text] { return std::vector{text}; }});
  }
}

struct Oven : Workshop {
  Oven() {
    write("a", "1");
    write("b", "2");
  }
  Report bake() { return bakeAll(options, {{"copies", planCopies}}); }
};

TEST_F(Oven, BakesOnlyWhatChangedOrWentMissing) {
  EXPECT_EQ(bake().baked, 2);
  EXPECT_EQ(bake().upToDate, 2);
  write("a", "3");
  EXPECT_EQ(bake().baked, 1);
  EXPECT_EQ(baked("common/a"), "3");
  std::filesystem::remove(options.output / "common/b");
  EXPECT_EQ(bake().baked, 1);
  writeFile(options.code / "copies/Copies.cpp", "new code");
  EXPECT_EQ(bake().baked, 2);
}

TEST_F(Oven, RemovesStaleFilesOnlyAfterAWholeAndCleanRun) {
  bake();
  write("b", "bad");
  EXPECT_THAT(bake().errors, testing::ElementsAre("b:1: bad"));
  std::filesystem::remove(options.sources / "b");
  // A run narrowed to one output must not delete common/b, although its source is gone; only the
  // full run further down may.
  options.only = "common/a";
  bake();
  EXPECT_EQ(baked("common/b"), "2");
  options.only = "";
  bake();
  EXPECT_FALSE(exists(options.output / "common/b"));
  EXPECT_EQ(baked("files.txt"), "common/a\n");
}

TEST_F(Oven, SharesResultsBetweenCheckouts) {
  options.cache = root / "cache";
  bake();
  options.output = root / "other";
  write("b", "4");
  // The output folder is new, so a's unchanged text comes from the cache, while b's new text must
  // be baked.
  const Report report = bake();
  EXPECT_EQ(report.fromCache, 1);
  EXPECT_EQ(report.baked, 1);
  EXPECT_EQ(baked("common/a") + baked("common/b"), "14");
}

TEST_F(Oven, RefusesTwoSourcesOfOneFile) {
  write("more/a", "5");
  EXPECT_THAT(bake().errors, testing::ElementsAre("two sources make common/a"));
}

}  // namespace
}  // namespace tib::bake
