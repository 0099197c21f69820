/*
 * Samples the screen on a repeating timer into a bounded queue of small images, then moves that
 * queue into a preview object that loops it in a sheet. The timer identifier doubles as the
 * running flag, with zero meaning stopped.
 */
#include "platform/services/ScreenRecorder.h"

#include "platform/host/Application.h"
#include "platform/host/Host.h"
#include "platform/host/Window.h"
#include "platform/services/sheets/Sheet.h"
#include "platform/storage/LocalizedStrings.h"

namespace tib {
namespace {

constexpr int frameWidth = 256;

}  // namespace

void RecordingPreview::present() {
  // The painter and the animation share this index, which has to outlive the call.
  const auto shown = std::make_shared<size_t>(0);
  const auto paintBody = [preview = Ref(this), shown](Canvas& canvas, Rect body) {
    const Rect bar(body.minX(), body.maxY() - 6, body.size.width, 6);
    canvas.fill(bar, 3, paint::darkParchment);
    if (preview->frames.empty()) return;
    // Counting from one lets the last frame fill the bar: index 49 of 200 gives 50 / 200, a
    // quarter.
    const double played = static_cast<double>(*shown + 1) / static_cast<double>(preview->frames.size());
    canvas.fill({bar.origin, {bar.size.width * played, bar.size.height}}, 3, paint::green);
    canvas.picture(preview->frames[*shown], {body.origin, {body.size.width, body.size.height - 12}});
  };
  Sheet* sheet = Sheet::present(
      {localizedString("sheetRecording"), {300, 181}, paintBody, {Sheet::button("Close", paint::red)}});
  // Without frames the animation would take a remainder by zero.
  if (!sheet || frames.empty()) return;
  sheet->animate(1 / ScreenRecorder::framesPerSecond,
                 [shown, count = frames.size()](Sheet&) { *shown = (*shown + 1) % count; });
}

ScreenRecorder::~ScreenRecorder() { RunLoop::main().cancel(_timer); }

void ScreenRecorder::startRecording(std::function<void(bool started)> completion) {
  const bool starts = available && !isRecording();
  if (starts) _timer = RunLoop::main().every(1 / framesPerSecond, [this] { captureFrame(); });
  if (completion) later([completion, starts] { completion(starts); });
}

void ScreenRecorder::stopRecording(std::function<void(RecordingPreview* preview)> completion) {
  // Zeroing the identifier makes isRecording() false at once, before the completion runs.
  RunLoop::main().cancel(std::exchange(_timer, 0));
  Ref<RecordingPreview> preview;
  if (!_frames.empty()) {
    preview = allocate<RecordingPreview>();
    preview->frames = std::exchange(_frames, {});
  }
  if (completion) later([completion, preview] { completion(preview); });
}

void ScreenRecorder::captureFrame() {
  const Application& application = Application::shared();
  const Window* window = application.keyWindow();
  // Moments skipped here leave no gap, so playback jumps straight over them.
  if (!window || window->modalOverlay() || application.state() != ApplicationState::active) return;
  const Image screen = Host::current()->screenshot();
  if (screen.pixels.empty()) return;
  // Keeps the proportions: a 1024 by 768 screen becomes 256 by 192.
  _frames.push_back(resampled(screen, frameWidth, frameWidth * screen.height / screen.width));
  // At ten frames a second, 200 frames are the last 20 seconds.
  if (_frames.size() > framesKept) _frames.pop_front();
}

}  // namespace tib
