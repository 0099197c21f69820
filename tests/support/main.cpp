/*
 * Runs the tests with audio set to loopback before they start.
 */
#include <gmock/gmock.h>

#include "platform/media/audio/AudioOutput.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  tib::setAudioOutput(tib::AudioOutput::loopback);
  return RUN_ALL_TESTS();
}
