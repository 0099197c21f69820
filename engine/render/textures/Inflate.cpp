/*
 * Inflates through zlib in three ways: a stream in memory into a buffer that doubles, a CCZ
 * container into a buffer of the length it declares, and a gzip file in growing chunks. Each way
 * bounds its output by `maxInflatedSize` and answers nothing when the data is damaged or exceeds
 * that.
 */
#include "engine/render/textures/Inflate.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>

#include "engine/core/support/WholeFile.h"
#include "engine/render/textures/ByteReader.h"

namespace tib {
namespace {

constexpr size_t defaultHint = 256 * 1024;
constexpr size_t firstGzipChunk = 512 * 1024;
// Adding 32 to the window bits makes zlib detect by itself which of the two headers is there.
constexpr int zlibOrGzipHeader = MAX_WBITS + 32;

constexpr uint32_t cczSignature = 0x43435A21;  // "CCZ!"
constexpr uint16_t cczZlibCompression = 0;
constexpr uint16_t cczNewestVersion = 2;

/// Deflating never does better than 1032 to 1, so a header that claims more is lying.
size_t largestOutputOf(std::span<const uint8_t> input) {
  return std::min(input.size() * 1032, maxInflatedSize);
}

}  // namespace

std::optional<Bytes> inflateBufferWithSizeHint(std::span<const uint8_t> input, size_t sizeHint) {
  // `avail_in` has 32 bits, so a larger size would be cut off. An empty input would also put the
  // clamp's upper bound at 0, below its lower one.
  if (input.empty() || input.size() > UINT32_MAX) return std::nullopt;
  z_stream stream{};
  if (inflateInit2(&stream, zlibOrGzipHeader) != Z_OK) return std::nullopt;
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&stream, inflateEnd);
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());

  Bytes output(std::clamp<size_t>(sizeHint, 1, largestOutputOf(input)));
  for (;;) {
    // Worked out anew each round, because `resize` may have moved the buffer.
    stream.next_out = output.data() + stream.total_out;
    stream.avail_out = static_cast<uInt>(output.size() - stream.total_out);
    const int result = inflate(&stream, Z_NO_FLUSH);
    if (result == Z_STREAM_END) break;
    // A full buffer only means that more room is needed. If room is left and the stream has not
    // ended, the input is cut short or damaged.
    const bool needsRoom = (result == Z_OK || result == Z_BUF_ERROR) && stream.avail_out == 0;
    if (!needsRoom || output.size() == maxInflatedSize) return std::nullopt;
    output.resize(std::min(output.size() * 2, maxInflatedSize));
  }
  output.resize(stream.total_out);
  return output;
}

std::optional<Bytes> inflateBufferDefaultHint(std::span<const uint8_t> input) {
  return inflateBufferWithSizeHint(input, defaultHint);
}

std::optional<Bytes> inflateCczBuffer(std::span<const uint8_t> container) {
  ByteReader reader(container);
  if (reader.bigEndian<uint32_t>() != cczSignature) return std::nullopt;
  if (reader.bigEndian<uint16_t>() != cczZlibCompression) return std::nullopt;
  if (reader.bigEndian<uint16_t>() > cczNewestVersion) return std::nullopt;
  reader.skip(4);
  uLongf length = reader.bigEndian<uint32_t>();
  // The declared length is checked before anything is allocated: 100 compressed bytes can claim at
  // most 103200.
  if (reader.failed() || length > largestOutputOf(reader.rest())) return std::nullopt;

  Bytes output(length);
  const int result = uncompress(output.data(), &length, reader.rest().data(), reader.rest().size());
  // `uncompress` overwrites `length` with what it really wrote, so a shorter result is noticed
  // too.
  if (result != Z_OK || length != output.size()) return std::nullopt;
  return output;
}

std::optional<Bytes> inflateCczFileToBuffer(const std::string& path) {
  const std::optional<Bytes> file = readWholeFile(path);
  return file ? inflateCczBuffer(*file) : std::nullopt;
}

std::optional<Bytes> inflateGzipFileToBuffer(const std::string& path) {
  const std::unique_ptr<gzFile_s, decltype(&gzclose)> file(gzopen(path.c_str(), "rb"), gzclose);
  if (!file) return std::nullopt;

  Bytes output;
  for (size_t chunk = firstGzipChunk; output.size() <= maxInflatedSize; chunk *= 2) {
    const size_t total = output.size();
    // Room for one byte beyond the limit: if it gets filled, the file is too large and the loop
    // ends without an answer.
    chunk = std::min(chunk, maxInflatedSize + 1 - total);
    output.resize(total + chunk);
    const int count = gzread(file.get(), output.data() + total, static_cast<unsigned>(chunk));
    // A file that is cut short reads like a whole one; only the error state tells.
    int error = Z_OK;
    gzerror(file.get(), &error);
    if (count < 0 || error != Z_OK) return std::nullopt;
    output.resize(total + count);
    // Less than was asked for means the end of the file. A completely filled chunk leaves that
    // open, so another round follows.
    if (static_cast<size_t>(count) < chunk) return output;
  }
  return std::nullopt;
}

}  // namespace tib
