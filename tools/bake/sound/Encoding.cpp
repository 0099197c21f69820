/*
 * Encodes samples by having libsndfile write them to an in-memory scratch file and reading the
 * bytes back. Both public functions go through encode, and differ only in channel count and
 * format. A failed open or a short write throws.
 */
#include "tools/bake/sound/Encoding.h"

#include <sndfile.h>

#include <memory>
#include <mutex>

#include "tools/bake/sound/ScratchFile.h"

namespace tib::bake {
namespace {

using OpenFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

OpenFile openForWriting(const std::string& path, int channels, int format) {
  // The library keeps the outcome of an open in globals.
  static std::mutex opening;
  const std::lock_guard lock(opening);
  SF_INFO info{};
  info.samplerate = sampleRate;
  info.channels = channels;
  info.format = format;
  OpenFile file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
  // Passing null reads the error from those globals, so this must happen while the lock is held.
  if (!file) throw std::runtime_error(std::string("cannot encode sound: ") + sf_strerror(nullptr));
  return file;
}

std::string encode(const Samples& samples, int channels, int format) {
  const ScratchFile scratch;
  OpenFile file = openForWriting(scratch.path(), channels, format);
  const auto count = static_cast<sf_count_t>(samples.size());
  if (sf_write_float(file.get(), samples.data(), count) != count) {
    throw std::runtime_error(std::string("cannot encode sound: ") + sf_strerror(file.get()));
  }
  // Closing writes out what the encoder still holds and completes the header, so it must come
  // before the contents are read.
  file.reset();
  return scratch.contents();
}

}  // namespace

std::string encodeEffect(const Samples& mono) {
  return encode(mono, 1, SF_FORMAT_CAF | SF_FORMAT_PCM_16 | SF_ENDIAN_LITTLE);
}

std::string encodeMusic(const Samples& stereo) {
  return encode(stereo, 2, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
}

}  // namespace tib::bake
