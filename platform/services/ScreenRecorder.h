#pragma once

#include <deque>
#include <functional>

#include "platform/base/Ref.h"
#include "platform/base/RunLoop.h"
#include "platform/media/Image.h"
#include "platform/services/Service.h"

namespace tib {

/// A finished recording.
class RecordingPreview : public Object {
public:
  /// Plays it in a sheet until the player closes that. It can be shown any number of times.
  void present();

  std::deque<Image> frames;
};

/// Keeps the last stretch of the screen as small frames, without sound. Completions run on a later turn.
class ScreenRecorder : public Service<ScreenRecorder> {
public:
  static constexpr double framesPerSecond = 10;
  static constexpr size_t framesKept = 200;

  ~ScreenRecorder() override;

  /// Fails when the recorder is not available or already running.
  void startRecording(std::function<void(bool started)> completion);
  /// The preview is null when nothing was being recorded.
  void stopRecording(std::function<void(RecordingPreview* preview)> completion);
  bool isRecording() const { return _timer != 0; }

  bool available = true;

private:
  void captureFrame();

  std::deque<Image> _frames;
  RunLoop::TimerId _timer = 0;
};

}  // namespace tib
