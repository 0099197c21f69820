/*
 * Opens mono and stereo sounds through libsndfile and hands out their samples as interleaved
 * 16-bit integers, in pieces or as one block for OpenAL. Both whole-file decoders draw on the
 * piecewise read, which moves the file's position, so they give what is left from there. The 8-bit
 * form is made by decoding at 16 bits and then narrowing the block in place.
 */
#include "platform/media/audio/SoundFile.h"

#include <AL/al.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <mutex>

#include "platform/base/Numbers.h"

namespace tib {
namespace {

constexpr size_t chunkSamples = 8192;
// Twelve minutes of stereo. A few kilobytes of compressed silence can claim far more.
constexpr size_t maximumDecodedBytes = size_t{128} << 20;

// Samples are copied out as raw bytes, and the 8-bit narrowing takes the second byte of each as
// the high one.
static_assert(std::endian::native == std::endian::little);

bool isEightBit(int encoding) { return encoding == SF_FORMAT_PCM_U8 || encoding == SF_FORMAT_PCM_S8; }

}  // namespace

std::optional<SoundFile> SoundFile::open(const std::filesystem::path& path) {
  // libsndfile keeps the outcome of an open in globals.
  static std::mutex opening;
  const std::lock_guard lock(opening);
  SF_INFO info{};
  SNDFILE* handle = sf_open(path.c_str(), SFM_READ, &info);
  if (!handle) return std::nullopt;

  SoundFile file;
  // The handle has an owner from here on, so the return below closes it too.
  file._file.reset(handle, sf_close);
  if (info.channels < 1 || info.channels > 2 || info.samplerate < 1) return std::nullopt;
  file._channels = info.channels;
  file._rate = info.samplerate;
  file._encoding = info.format & SF_FORMAT_SUBMASK;
  file._frameCount = info.frames;
  return file;
}

int SoundFile::openALFormat() const { return _channels > 1 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

bool SoundFile::isPlainPcm() const {
  const bool bigEndian = sf_command(_file.get(), SFC_RAW_DATA_NEEDS_ENDSWAP, nullptr, 0);
  return !bigEndian && (_encoding == SF_FORMAT_PCM_16 || isEightBit(_encoding));
}

size_t SoundFile::read(std::span<int16_t> samples) {
  const auto wanted = static_cast<sf_count_t>(samples.size());
  if (_encoding == SF_FORMAT_PCM_16) {
    return std::clamp<sf_count_t>(sf_read_short(_file.get(), samples.data(), wanted), 0, wanted);
  }
  // The library's own conversion neither scales nor clips every encoding.
  std::vector<float> decoded(samples.size());
  decoded.resize(std::clamp<sf_count_t>(sf_read_float(_file.get(), decoded.data(), wanted), 0, wanted));
  // Full scale is 1.0: 0.5 becomes 16384 and -1.0 becomes -32768.
  std::ranges::transform(decoded, samples.begin(),
                         [](float sample) { return truncated<int16_t>(sample * 32768.0); });
  return decoded.size();
}

bool SoundFile::seek(int64_t frame) { return sf_seek(_file.get(), frame, SEEK_SET) == frame; }

std::optional<PcmData> SoundFile::decode() {
  PcmData pcm{.bytes = {}, .format = openALFormat(), .rate = _rate};
  std::array<int16_t, chunkSamples> chunk;
  for (size_t count = chunk.size(); count == chunk.size();) {
    count = read(chunk);
    const auto* first = reinterpret_cast<const uint8_t*>(chunk.data());
    // Drops an incomplete stereo frame at the end: 7 samples keep 6, or 12 bytes. A full chunk is
    // even and loses nothing.
    pcm.bytes.insert(pcm.bytes.end(), first, first + (count - count % _channels) * sizeof(int16_t));
    if (pcm.bytes.size() > maximumDecodedBytes) return std::nullopt;
  }
  // An error also ends the loop with a short read, so only the error state tells it from the
  // file's end.
  if (pcm.bytes.empty() || sf_error(_file.get()) != SF_ERR_NO_ERROR) return std::nullopt;
  return pcm;
}

std::optional<PcmData> SoundFile::decodeAtOwnDepth() {
  std::optional<PcmData> pcm = decode();
  if (!pcm || !isEightBit(_encoding)) return pcm;

  // OpenAL's 8-bit samples are unsigned.
  const size_t count = pcm->bytes.size() / 2;
  // Keeps the high byte and flips its sign bit: 0x0000 gives 0x80, 0x7F00 gives 0xFF. Going
  // upwards works in place, because byte 2i + 1 is read before anything is written there.
  for (size_t i = 0; i < count; ++i) pcm->bytes[i] = pcm->bytes[2 * i + 1] ^ 0x80;
  pcm->bytes.resize(count);
  pcm->format = _channels > 1 ? AL_FORMAT_STEREO8 : AL_FORMAT_MONO8;
  return pcm;
}

}  // namespace tib
