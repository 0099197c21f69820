/*
 * Checks what is laid over the game, such as alerts, the spinner and the recorder's preview, along
 * with opened addresses and the search for controllers. The window's overlays show what is up, and
 * gameRuns shows whether the game has resumed beneath. Results may come a turn after the call that
 * asked for them, so the tests run frames before they look.
 */
#include "engine/core/nodes/CCLayerColor.h"
#include "platform/host/Window.h"
#include "platform/services/ActivityIndicator.h"
#include "platform/services/Addresses.h"
#include "platform/services/ControllerDiscovery.h"
#include "platform/services/Dialogs.h"
#include "platform/services/ScreenRecorder.h"
#include "tests/game/shell/ShellTest.h"

namespace tib {
namespace {

class Sheets : public ShellTest {
protected:
  static size_t overlayCount() { return app().window()->overlays().size(); }
};

TEST_F(Sheets, StackAndAreAnsweredFromTheTop) {
  launchBlank();
  std::vector<int> answers;
  const auto note = [&](int index) { answers.push_back(index); };
  act([&] {
    showAlert("Below", "", {"No", "Yes"}, note);
    showAlert("Above", "", {"Later", "Never", "Now"}, note);
  });
  // "Yes" belongs to the lower alert, which cannot be pressed while another lies on it.
  EXPECT_FALSE(isLive("Yes"));
  answer("Now");
  // One alert is still open, so closing the upper one must not set the game going again.
  EXPECT_FALSE(director().isAnimating());
  answer("No");
  // Answers are button positions: "Now" is third in the upper alert, giving 2, and "No" is first
  // in the lower, giving 0.
  EXPECT_EQ(answers, (std::vector{2, 0}));
  EXPECT_EQ(overlayCount(), 0u);
  EXPECT_TRUE(gameRuns());
}

TEST_F(Sheets, OnlyWebAndMailAddressesAreOpened) {
  launchBlank();
  // Refused are other schemes, text that looks like a command line option, addresses with a space
  // or line break, and an empty one.
  for (const char* address : {"file:///etc/passwd", "-x", "javascript:x", "https://a b", "http://a\n", ""}) {
    EXPECT_FALSE(openURL(address)) << address;
  }
  EXPECT_TRUE(openURL("https://example.org/a?b=c"));
  // The subject's "&" and "=" must be escaped, or "cc=b" would become a field of its own in the
  // address.
  act([] { composeMail({"a@example.org", "Ä&cc=b"}); });
  answer("Write");
  EXPECT_THAT(Addresses::shared().opened,
              testing::ElementsAre("https://example.org/a?b=c",
                                   "mailto:a@example.org?subject=%C3%84%26cc%3Db&body="));
}

TEST_F(Sheets, SpinnerGoesWithItsOwner) {
  launchBlank();
  act([] {
    // Nothing here keeps the indicator, so it is up during this turn and has left the window after
    // the wait.
    ActivityIndicator::centredIndicator()->startAnimating();
    EXPECT_EQ(overlayCount(), 1u);
  });
  wait(1);
  EXPECT_EQ(overlayCount(), 0u);
}

TEST_F(Sheets, RecorderKeepsABoundedRunOfTheScreen) {
  // Pixels are read below, so the picture must really be drawn. This has to be set before the
  // launch.
  options.blind = false;
  use("1", "phone-small");
  launchBlank();
  runningScene().addChild(CCLayerColor::layerWithColor({0, 255, 0, 255}));
  ScreenRecorder& recorder = ScreenRecorder::shared();
  Ref<RecordingPreview> preview;
  const auto record = [&](double seconds) {
    bool started = false;
    recorder.startRecording([&](bool success) { started = success; });
    wait(seconds);
    recorder.stopRecording([&](RecordingPreview* made) { preview = made; });
    // The preview is handed over later than the call to stopRecording, so a frame must pass before
    // it is looked at.
    frames(1);
    return started;
  };

  run("service recorder off");
  EXPECT_FALSE(record(1));
  EXPECT_FALSE(preview);
  run("service recorder on");
  // 25 seconds yield more frames than are kept, so the recording has to stop at framesKept.
  EXPECT_TRUE(record(25));
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->frames.size(), ScreenRecorder::framesKept);
  // Index 1 is the green channel, which the opaque layer added above fills with 255.
  EXPECT_EQ(preview->frames.back().pixel(100, 100)[1], 255);

  act([&] { preview->present(); });
  const uint64_t firstPicture = app().window()->modalOverlay()->pictureId();
  wait(0.3);
  EXPECT_NE(app().window()->modalOverlay()->pictureId(), firstPicture);
  answer("Close");
  EXPECT_TRUE(gameRuns());
}

TEST_F(Sheets, ControllerSearchCompletesOnceWhetherStoppedOrNot) {
  launchBlank();
  ControllerDiscovery& discovery = ControllerDiscovery::shared();
  int completions = 0;
  discovery.start([&] { ++completions; });
  // Completion is not called from within stop but in the next frame, and a second stop does not
  // add another.
  discovery.stop();
  discovery.stop();
  EXPECT_EQ(completions, 0);
  frames(1);
  EXPECT_EQ(completions, 1);
  discovery.start([&] { ++completions; });
  // Waits past the limit without stopping, so this completion comes from the search running out.
  wait(ControllerDiscovery::searchSeconds + 1);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(discovery.isSearching());
}

}  // namespace
}  // namespace tib
