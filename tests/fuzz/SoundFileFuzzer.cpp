// Needs: platform/media/audio/SoundFile.cpp

#include <array>

#include "platform/media/audio/SoundFile.h"
#include "tests/fuzz/Fuzzing.h"

using namespace tib;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const InputFile input({data, size});
  std::optional<SoundFile> file = SoundFile::open(input.path());
  if (!file) return 0;

  // As an effect is loaded. OpenAL refuses data that ends in the middle of a frame.
  const std::optional<PcmData> pcm = file->isPlainPcm() ? file->decodeAtOwnDepth() : file->decode();
  require(!pcm || (pcm->rate > 0 && !pcm->bytes.empty() && pcm->bytes.size() % file->channels() == 0));

  // As music comes round again.
  std::array<int16_t, 512> samples;
  require(!file->seek(0) || file->read(samples) <= samples.size());
  return 0;
}
