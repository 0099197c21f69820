/*
 * Decodes TGA data into one block of pixels, bottom row first. The header is read and checked
 * before any pixel is stored, then the pixels are copied or expanded from run lengths, and at last
 * their channels and rows are put in order. Every step works on the same sImageTGA, whose type,
 * depth and size must be set before the pixel readers use them. A failure shows in the status,
 * with the pixels dropped.
 */
#include "engine/render/textures/TGAImage.h"

#include <algorithm>

#include "engine/core/support/WholeFile.h"
#include "engine/render/textures/ByteReader.h"

namespace tib {
namespace {

enum ImageType : uint8_t { colorMapped = 1, trueColor = 2, grey = 3, runLengthTrueColor = 10 };

constexpr uint8_t topLeftOrigin = 0x20;
constexpr uint8_t repeatPacket = 0x80;
// 256 MiB of decoded pixels.
constexpr size_t maxImageSize = 256 << 20;

size_t pixelSizeOf(const sImageTGA& image) { return image.pixelDepth / 8; }
size_t rowSizeOf(const sImageTGA& image) { return pixelSizeOf(image) * image.width; }
// With the sides that checkHeader accepts, the product is at most 4 * 32767 * 32767, which still
// fits into 32 bits.
size_t dataSizeOf(const sImageTGA& image) { return rowSizeOf(image) * image.height; }

/// Leaves the reader at the first pixel.
void ccTGAReadHeader(ByteReader& reader, sImageTGA& image) {
  const auto idLength = reader.littleEndian<uint8_t>();
  const bool hasColorMap = reader.littleEndian<uint8_t>() != 0;
  image.type = reader.littleEndian<uint8_t>();
  reader.skip(2);  // first entry of the colour map
  const uint64_t mapEntries = reader.littleEndian<uint16_t>();
  const uint64_t mapEntryBits = reader.littleEndian<uint8_t>();
  reader.skip(4);  // origin
  // Read as signed, so a side above 32767 turns negative and checkHeader refuses it.
  image.width = reader.littleEndian<int16_t>();
  image.height = reader.littleEndian<int16_t>();
  image.pixelDepth = reader.littleEndian<uint8_t>();
  image.flipped = (reader.littleEndian<uint8_t>() & topLeftOrigin) != 0;
  reader.skip(idLength);
  // The map is passed over even for types that do not use it, since it lies before the pixels.
  // Entry sizes round up to whole bytes: 15 bits take 2.
  if (hasColorMap) reader.skip(mapEntries * ((mapEntryBits + 7) / 8));
}

TGAStatus checkHeader(const sImageTGA& image) {
  if (image.type == colorMapped) return TGAStatus::colorMapped;
  if (image.type != trueColor && image.type != grey && image.type != runLengthTrueColor) {
    return TGAStatus::unsupportedType;
  }
  // Whole bytes only, one to four a pixel: the readers count in bytes and divide by the pixel
  // size.
  if (image.pixelDepth == 0 || image.pixelDepth > 32 || image.pixelDepth % 8 != 0)
    return TGAStatus::unsupportedType;
  if (image.width <= 0 || image.height <= 0) return TGAStatus::readError;
  // The size is judged before anything is stored, so a tiny file cannot ask for a huge image.
  return dataSizeOf(image) > maxImageSize ? TGAStatus::outOfMemory : TGAStatus::ok;
}

void append(Bytes& data, std::span<const uint8_t> bytes) {
  data.insert(data.end(), bytes.begin(), bytes.end());
}

void ccTGAReadPixels(ByteReader& reader, sImageTGA& image) {
  append(image.imageData, reader.take(dataSizeOf(image)));
}

void ccTGAReadRLEPixels(ByteReader& reader, sImageTGA& image) {
  const size_t pixelSize = pixelSizeOf(image);
  // A file that ends early may leave the image short for good, so a failed reader must end the
  // loop too.
  while (image.imageData.size() < dataSizeOf(image) && !reader.failed()) {
    const auto packet = reader.littleEndian<uint8_t>();
    const size_t pixelsLeft = (dataSizeOf(image) - image.imageData.size()) / pixelSize;
    // The low seven bits hold the count less one: 0x83 repeats one pixel 4 times, and 0x02 is
    // followed by 3 separate pixels. A packet that would overrun the image is cut to the pixels
    // left.
    const size_t count = std::min<size_t>((packet & ~repeatPacket) + 1, pixelsLeft);
    if (packet & repeatPacket) {
      const auto pixel = reader.take(pixelSize);
      for (size_t i = 0; i < count; ++i) append(image.imageData, pixel);
    } else {
      append(image.imageData, reader.take(count * pixelSize));
    }
  }
}

void swapRedAndBlue(sImageTGA& image) {
  Bytes& data = image.imageData;
  // Touches `at + 2`, so pixels must have at least three bytes; load calls it from 24 bits up.
  for (size_t at = 0; at < data.size(); at += pixelSizeOf(image)) std::swap(data[at], data[at + 2]);
}

void ccTGAFlipRows(sImageTGA& image) {
  const auto row = [&](int y) { return image.imageData.data() + y * rowSizeOf(image); };
  // Of 5 rows, 0 and 4 then 1 and 3 change places, and the middle one stays.
  for (int y = 0; y < image.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(image.height - 1 - y));
  image.flipped = false;
}

TGAStatus load(ByteReader reader, sImageTGA& image) {
  ccTGAReadHeader(reader, image);
  if (reader.failed()) return TGAStatus::readError;
  if (const TGAStatus status = checkHeader(image); status != TGAStatus::ok) return status;
  (image.type == runLengthTrueColor ? ccTGAReadRLEPixels : ccTGAReadPixels)(reader, image);
  // Must come before the swaps, which rely on complete pixels and rows.
  if (reader.failed()) return TGAStatus::readError;
  if (image.pixelDepth >= 24) swapRedAndBlue(image);
  if (image.flipped) ccTGAFlipRows(image);
  return TGAStatus::ok;
}

}  // namespace

sImageTGA ccTGALoadBuffer(std::span<const uint8_t> data) {
  sImageTGA image;
  image.status = load(ByteReader(data), image);
  // The header's fields stay readable after a failure.
  if (image.status != TGAStatus::ok) image.imageData = {};
  return image;
}

sImageTGA ccTGALoadFile(const std::string& path) {
  if (const std::optional<Bytes> file = readWholeFile(path)) return ccTGALoadBuffer(*file);
  sImageTGA image;
  image.status = TGAStatus::cannotOpen;
  return image;
}

}  // namespace tib
