// Frames that draw again only what changed must show what whole frames show.

#include <cstdlib>
#include <ranges>

#include "engine/render/shaders/FrameDamage.h"
#include "platform/storage/Files.h"
#include "tests/support/GameTest.h"

namespace tib {
namespace {

/// A player's way through screens that change a little or a lot from frame to frame: the title, the map with
/// its glints, a shop that clips its strip, a level, and the pause menu, whose boost row alone pulses.
constexpr std::string_view tour = R"(
launch
wait 6
tap 284 100
wait 2
set tutorialFinish bool true
set tutorialVar int 0
set 1tempLevel int 20
set coinStart int 100
press pushPlay
wait 9
press pushClose
wait 3
press pushClosePopupDelay
wait 3
press pushCoin
wait 2
press pushClosePopup
wait 2
level 20
wait 1
key down pause
key up pause
wait 2
)";

class PartialFrames : public GameTest {
protected:
  /// Shots taken along the tour, a few frames apart at every stop.
  std::vector<Bytes> shots(bool wholeFrames) {
    wholeFrames ? setenv("TIB_FULL_FRAMES", "1", 1) : unsetenv("TIB_FULL_FRAMES");
    use("1");
    options.blind = false;
    game();
    std::vector<Bytes> pictures;
    int stop = 0;
    for (const std::string_view line : std::views::split(tour, '\n') | std::views::transform([](auto part) {
                                         return std::string_view(part.begin(), part.end());
                                       })) {
      if (line.empty()) continue;
      run(line);
      if (!line.starts_with("wait")) continue;
      for (int shot = 0; shot < 3; ++shot) {
        frames(7);
        const std::string file = folder.path(fmt::format("{}-{}.png", stop, shot));
        run("shot " + file);
        pictures.push_back(readFile(file).value_or(Bytes{}));
      }
      ++stop;
    }
    unsetenv("TIB_FULL_FRAMES");
    return pictures;
  }

  TemporaryFolder folder;
};

TEST_F(PartialFrames, ShowWhatWholeFramesShow) {
  // Hundreds of frames are rasterised here: with a thread for every core, before the driver starts.
  unsetenv("LP_NUM_THREADS");
  const std::vector<Bytes> whole = shots(true);
  const uint64_t partialBefore = frameDamage().partialFrames();
  const std::vector<Bytes> partial = shots(false);
  ASSERT_EQ(partial.size(), whole.size());
  for (size_t i = 0; i < whole.size(); ++i) {
    ASSERT_FALSE(whole[i].empty());
    EXPECT_TRUE(partial[i] == whole[i]) << "shot " << i << " differs";
  }
  // The pause menu alone is drawn in part, frame after frame.
  EXPECT_GT(frameDamage().partialFrames() - partialBefore, 20u);
}

}  // namespace
}  // namespace tib
