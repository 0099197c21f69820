#include <gmock/gmock.h>

#include "platform/host/GLDisplay.h"
#include "platform/media/audio/AudioOutput.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  tib::setAudioOutput(tib::AudioOutput::loopback);
  const int result = RUN_ALL_TESTS();
  // The leak checker stops every thread as the process ends, and its stopping thread has crashed among the
  // driver's idle workers. They are let go first, so that it finds the test's own thread alone.
  tib::GLDisplay::releaseSurfaceless();
  return result;
}
