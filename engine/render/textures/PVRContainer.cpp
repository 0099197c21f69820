/*
 * Parses the two PVR header layouts into one `PVRHeader` and a list of mipmap levels. Each parser
 * reads the fields in file order and checks them together afterwards, since the reader remembers a
 * failed read. Both look up the pixel format in the same table and cut out the levels with
 * `readMipmap`, which needs the header's size and format to be set. Version 2 stops when its data
 * is used up, version 3 at the declared count.
 */
#include "engine/render/textures/PVRContainer.h"

#include <algorithm>

#include "engine/render/textures/ByteReader.h"
#include "platform/host/GL.h"

namespace tib {
namespace {

constexpr uint32_t version2Tag = 0x21525650;  // "PVR!"
constexpr uint32_t version3Tag = 0x03525650;  // "PVR" and 3
constexpr uint32_t premultipliedFlag = 2;
constexpr size_t maxMipmaps = 16;
/// What halves to one pixel in `maxMipmaps` levels. No level's size can overflow below it.
constexpr uint32_t maxSide = 1 << (maxMipmaps - 1);

using Format = ccPVRTexturePixelFormatInfo;

constexpr Format plain(GLenum format, GLenum type, uint32_t bits, bool alpha,
                       CCTexture2DPixelFormat pixelFormat) {
  // BGRA describes only how the file's pixels are laid out; the texture itself is stored as RGBA.
  return {format == GL_BGRA_EXT ? GL_RGBA : format, format, type, bits, false, alpha, pixelFormat};
}

// The format and type stay 0, because a compressed upload takes only the internal format.
constexpr Format pvrtc(GLenum internalFormat, uint32_t bits, bool alpha) {
  return {internalFormat,
          0,
          0,
          bits,
          true,
          alpha,
          bits == 2 ? kCCTexture2DPixelFormat_PVRTC2 : kCCTexture2DPixelFormat_PVRTC4};
}

struct FormatRow {
  // Empty where version 2 has no code for the format; an empty value equals no code, so such a row
  // is found by version 3 alone.
  std::optional<uint8_t> version2Type;
  uint64_t version3Code = 0;
  Format format;
};

constexpr FormatRow formatRows[] = {
    {0x1A, 0x0808080861726762,
     plain(GL_BGRA_EXT, GL_UNSIGNED_BYTE, 32, true, kCCTexture2DPixelFormat_RGBA8888)},
    {0x12, 0x0808080861626772, plain(GL_RGBA, GL_UNSIGNED_BYTE, 32, true, kCCTexture2DPixelFormat_RGBA8888)},
    {0x10, 0x0404040461626772,
     plain(GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, 16, true, kCCTexture2DPixelFormat_RGBA4444)},
    {0x11, 0x0105050561626772,
     plain(GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, 16, true, kCCTexture2DPixelFormat_RGB5A1)},
    {0x13, 0x0005060500626772,
     plain(GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 16, false, kCCTexture2DPixelFormat_RGB565)},
    {0x15, 0x0008080800626772, plain(GL_RGB, GL_UNSIGNED_BYTE, 24, false, kCCTexture2DPixelFormat_RGB888)},
    {0x1B, 0x0000000800000061, plain(GL_ALPHA, GL_UNSIGNED_BYTE, 8, false, kCCTexture2DPixelFormat_A8)},
    {0x16, 0x000000080000006C, plain(GL_LUMINANCE, GL_UNSIGNED_BYTE, 8, false, kCCTexture2DPixelFormat_I8)},
    {0x17, 0x000008080000616C,
     plain(GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, 16, true, kCCTexture2DPixelFormat_AI88)},
    {{}, 0, pvrtc(GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG, 2, false)},
    {0x18, 1, pvrtc(GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG, 2, true)},
    {{}, 2, pvrtc(GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG, 4, false)},
    {0x19, 3, pvrtc(GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG, 4, true)},
};

// `column` is a pointer to the member to compare, so one search serves both versions. The result
// points into the constant table and stays valid.
const Format* findFormat(auto column, auto code) {
  for (const FormatRow& row : formatRows) {
    if (row.*column == code) return &row.format;
  }
  return nullptr;
}

// Calculated in 64 bits, since the largest level, 32768 by 32768 at 32 bits, has 2^35 bits.
uint64_t levelSize(const Format& format, uint64_t width, uint64_t height) {
  if (!format.compressed) return width * height * format.bitsPerPixel / 8;
  // A block is eight bytes and four rows, and no level has fewer than two by two of them.
  const uint64_t blockWidth = 16 / format.bitsPerPixel;
  // At 4 bits a block is 4 pixels wide, so 256 by 256 gives 64 * 64 * 8 = 32768 bytes. A level of
  // 4 by 4 is raised to two by two blocks, 32 bytes.
  return std::max<uint64_t>(width / blockWidth, 2) * std::max<uint64_t>(height / 4, 2) * 8;
}

bool hasPossibleSize(const PVRHeader& header) {
  return std::min(header.width, header.height) > 0 && std::max(header.width, header.height) <= maxSide;
}

bool readMipmap(ByteReader& reader, PVRContainer& container) {
  // The number of levels read so far is the index of the next one.
  const size_t level = container.mipmaps.size();
  if (level == maxMipmaps) return false;
  // Each level halves the sides but keeps at least one pixel: at level 7, 256 by 64 becomes 2 by
  // 1.
  const uint32_t width = std::max(container.header.width >> level, 1u);
  const uint32_t height = std::max(container.header.height >> level, 1u);
  container.mipmaps.push_back(
      {width, height, reader.take(levelSize(container.header.format, width, height))});
  // A level that runs past the end has been appended by now, but both callers then drop the whole
  // container.
  return !reader.failed();
}

}  // namespace

std::optional<PVRContainer> unpackPVRv2Data(std::span<const uint8_t> file) {
  ByteReader reader(file);
  PVRContainer container;
  PVRHeader& header = container.header;
  reader.skip(4);  // header length
  header.height = reader.littleEndian<uint32_t>();
  header.width = reader.littleEndian<uint32_t>();
  reader.skip(4);  // number of mipmaps
  // Only the low byte of the field selects the format; a value of 0x8018 is looked up as 0x18.
  const Format* format =
      findFormat(&FormatRow::version2Type, static_cast<uint8_t>(reader.littleEndian<uint32_t>()));
  const auto dataLength = reader.littleEndian<uint32_t>();
  reader.skip(16);  // bits per pixel, colour masks
  header.hasAlpha = reader.littleEndian<uint32_t>() != 0;
  const auto tag = reader.littleEndian<uint32_t>();
  reader.skip(4);  // number of surfaces
  // The levels get a reader of their own that ends with the declared data, so bytes behind it are
  // not taken for another level. A file shorter than it declares fails here.
  ByteReader data(reader.take(dataLength));
  if (reader.failed() || tag != version2Tag || !format || !hasPossibleSize(header)) return std::nullopt;

  header.format = *format;
  // The level count follows from the data, not from the header's number. No data gives a container
  // without levels, and a remainder too small for the next level rejects the file.
  while (!data.rest().empty()) {
    if (!readMipmap(data, container)) return std::nullopt;
  }
  return container;
}

std::optional<PVRContainer> unpackPVRv3Data(std::span<const uint8_t> file) {
  ByteReader reader(file);
  PVRContainer container;
  PVRHeader& header = container.header;
  const auto tag = reader.littleEndian<uint32_t>();
  header.hasPremultipliedAlpha = (reader.littleEndian<uint32_t>() & premultipliedFlag) != 0;
  const Format* format = findFormat(&FormatRow::version3Code, reader.littleEndian<uint64_t>());
  reader.skip(8);  // colour space, channel type
  header.height = reader.littleEndian<uint32_t>();
  header.width = reader.littleEndian<uint32_t>();
  reader.skip(12);  // depth, numbers of surfaces and faces
  const auto mipmapCount = reader.littleEndian<uint32_t>();
  const auto metadataLength = reader.littleEndian<uint32_t>();
  // The length comes from the file; if it reaches past the end, the check below rejects the file.
  reader.skip(metadataLength);
  if (reader.failed() || tag != version3Tag || !format || !hasPossibleSize(header)) return std::nullopt;

  header.format = *format;
  // Version 3 takes this from the format table, whereas version 2 reads it from its header.
  header.hasAlpha = format->alpha;
  header.forcePremultipliedAlpha = true;
  // The count is the file's own claim, but `readMipmap` refuses a 17th level, so a huge count ends
  // quickly. Bytes after the last level are ignored.
  while (container.mipmaps.size() < mipmapCount) {
    if (!readMipmap(reader, container)) return std::nullopt;
  }
  return container;
}

}  // namespace tib
