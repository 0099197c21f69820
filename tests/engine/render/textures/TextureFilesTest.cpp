/*
 * Builds texture files byte by byte and feeds them to the loaders, whole, cut short or with
 * headers that contradict their data. Small helpers make the PVR, CCZ, gzip and TGA wrappings, and
 * they can be nested, since each takes and returns plain bytes. Some tests go through the texture
 * cache and the screen, which needs the fixture; the others call the unpacking functions directly.
 * Damaged input has to come back as an empty result or an error status.
 */
#include <zlib.h>

#include "engine/render/textures/CCTextureCache.h"
#include "engine/render/textures/CCTexturePVR.h"
#include "engine/render/textures/Inflate.h"
#include "engine/render/textures/TGAImage.h"
#include "platform/storage/Files.h"
#include "tests/engine/render/DrawingTest.h"

namespace tib {
namespace {

using testing::ElementsAre;

Bytes operator+(Bytes first, const Bytes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Lowest byte first: 0x21525650 becomes 50 56 52 21, which reads as PVR!.
Bytes words(std::initializer_list<uint32_t> values) {
  Bytes bytes;
  for (const uint32_t value : values) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
  }
  return bytes;
}

// The cut must not exceed the size, or the subtraction wraps around.
Bytes shortened(Bytes bytes, size_t by) {
  bytes.resize(bytes.size() - by);
  return bytes;
}

constexpr uint32_t rgbaType = 0x12, pvrtc4Type = 0x19;

// The header is 13 words, or 52 bytes, as its first word says, and height comes before width. The
// stated data length is always the true one, so tests contradict it through the sides. The level
// count stays 0, so the levels must be found from the data.
Bytes version2(uint32_t width, uint32_t height, uint32_t type, const Bytes& data) {
  return words({52, height, width, 0, type, uint32_t(data.size()), 0, 0, 0, 0, 1, 0x21525650, 1}) + data;
}

// The fixed part is again 52 bytes, followed by one word of metadata, which the default of 4
// describes. A test can claim another length through that parameter.
Bytes version3(uint32_t side, uint32_t flags, uint32_t levels, const Bytes& data, uint32_t metadata = 4) {
  return words({0x03525650, flags, 0x61626772, 0x08080808, 0, 0, side, side, 1, 1, 1, levels, metadata, 0}) +
         data;
}

Bytes deflated(const Bytes& data) {
  // compressBound gives the worst case; compress then writes the real length into the same
  // variable.
  uLongf size = compressBound(data.size());
  Bytes stream(size);
  compress(stream.data(), &size, data.data(), data.size());
  stream.resize(size);
  return stream;
}

// The header takes 16 bytes with its numbers highest byte first, so the length is made by words
// and then reversed. The claimed length may differ from the real one.
Bytes ccz(const Bytes& data, size_t claimed, uint8_t type = 0, uint8_t version = 2) {
  const Bytes length = words({uint32_t(claimed)});
  return Bytes{'C', 'C', 'Z', '!', 0, type, 0, version, 0, 0, 0, 0} + Bytes(length.rbegin(), length.rend()) +
         deflated(data);
}

class TextureFilesTest : public DrawingTest {
protected:
  Bytes gzipped(const Bytes& data) const {
    const std::string path = resources().path("scratch.gz");
    gzFile file = gzopen(path.c_str(), "wb");
    gzwrite(file, data.data(), unsigned(data.size()));
    // Closing writes the last data and the gzip trailer, so it must come before the file is read
    // back.
    gzclose(file);
    return readFile(path).value();
  }

  // The cache answers a name it already holds without looking at the new file, so a test that
  // reuses a name has to clear the cache or rely on the earlier load having failed.
  CCTexture2D* load(const std::string& name, const Bytes& file) {
    writeResource(name, file);
    return CCTextureCache::sharedTextureCache()->addImage(name);
  }
};

TEST_F(TextureFilesTest, OnePVRDrawsTheSameInEveryContainerAndFailsWhenCutShort) {
  // In memory order these are red, green, blue and white. The first row is the top one, so red
  // belongs at the upper left.
  const Bytes pixels = words({0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0xFFFFFFFF});
  const Bytes pvr = version2(2, 2, rgbaType, pixels);
  const std::pair<std::string, Bytes> files[] = {{"a.pvr", pvr},
                                                 {"a.pvr.gz", gzipped(pvr)},
                                                 {"a.PVR.CCZ", ccz(pvr, pvr.size())},
                                                 {"b.pvr", version3(2, 0, 1, pixels)}};
  for (const auto& [name, file] : files) {
    SCOPED_TRACE(name);
    CCTexture2D* texture = load(name, file);
    ASSERT_TRUE(texture);
    drawFrame([=] { texture->drawInRect({0, 0, 100, 100}); });
    EXPECT_THAT(pixelAt({10, 90}), IsColor(255, 0, 0));
    EXPECT_THAT(pixelAt({90, 90}), IsColor(0, 255, 0));
    EXPECT_THAT(pixelAt({10, 10}), IsColor(0, 0, 255));

    // Cuts run from one byte to the whole file. Each must fail and log one entry, so the log grows
    // to as many entries as the file has bytes.
    for (size_t cut = 1; cut <= file.size(); ++cut)
      EXPECT_FALSE(load("cut-" + name, shortened(file, cut))) << cut;
    EXPECT_EQ(takeLog(LogKind::missingResource).size(), file.size());
  }
}

TEST_F(TextureFilesTest, OnlyVersion3SaysWhetherItIsPremultiplied) {
  for (const bool assumed : {true, false}) {
    // The names repeat in the second round, which would otherwise get the textures made under the
    // first assumption.
    CCTextureCache::sharedTextureCache()->removeAllTextures();
    CCTexture2D::PVRImagesHavePremultipliedAlpha(assumed);
    EXPECT_EQ(load("a.pvr", version2(1, 1, rgbaType, Bytes(4)))->hasPremultipliedAlpha(), assumed);
    // Flag 2 marks premultiplied colour, and it must win over the assumption in both rounds.
    EXPECT_TRUE(load("b.pvr", version3(1, 2, 1, Bytes(4)))->hasPremultipliedAlpha());
    EXPECT_FALSE(load("c.pvr", version3(1, 0, 1, Bytes(4)))->hasPremultipliedAlpha());
  }
}

TEST_F(TextureFilesTest, OnlyFileAddressesLoad) {
  writeResource("a b.pvr", version2(1, 1, rgbaType, Bytes(4)));
  EXPECT_TRUE(CCTexturePVR::pvrTextureWithContentsOfURL("file://" + resources().path("a%20b.pvr")));
  EXPECT_FALSE(CCTexturePVR::pvrTextureWithContentsOfURL("http://" + resources().path("a%20b.pvr")));
}

TEST(PVRTest, OnlyCompressedLevelsHaveASmallestSize) {
  const auto levelSizes = [](const Bytes& file) {
    const PVRContainer container = unpackPVRv2Data(file).value();
    std::vector<size_t> sizes;
    for (const CCPVRMipmap& level : container.mipmaps) sizes.push_back(level.data.size());
    return sizes;
  };
  // At four bits a pixel 8 by 8 takes 32 bytes. The 4 by 4 level would need 8, but 32 is the
  // least, so 64 bytes hold two levels.
  EXPECT_THAT(levelSizes(version2(8, 8, pvrtc4Type, Bytes(64))), ElementsAre(32, 32));
  // Four bytes a pixel: 4 by 2, 2 by 1 and 1 by 1 make 32 + 8 + 4 = 44.
  EXPECT_THAT(levelSizes(version2(4, 2, rgbaType, Bytes(44))), ElementsAre(32, 8, 4));
  EXPECT_THAT(levelSizes(version2(4, 2, rgbaType, {})), ElementsAre());
}

TEST(PVRTest, RejectsHeadersThatLie) {
  EXPECT_FALSE(unpackPVRv2Data(version2(4, 4, rgbaType, Bytes(63))));
  // Seventeen levels of one pixel each are refused even though the data for them is there.
  EXPECT_FALSE(unpackPVRv2Data(version2(1, 1, rgbaType, Bytes(17 * 4))));
  // The size would be 2^31 * 2^31 * 4 = 2^64, which wraps to 0 in 64 bits and would seem to fit.
  EXPECT_FALSE(unpackPVRv2Data(version2(1u << 31, 1u << 31, rgbaType, Bytes(4))));
  EXPECT_FALSE(unpackPVRv2Data(version2(1, 1, 0, Bytes(64))));
  EXPECT_FALSE(unpackPVRv3Data(version3(1, 0, 17, Bytes(17 * 4))));
  // In 32 bits 52 + UINT32_MAX wraps to 51, which would put the pixels inside the header.
  EXPECT_FALSE(unpackPVRv3Data(version3(1, 0, 1, Bytes(4), UINT32_MAX)));
}

TEST_F(TextureFilesTest, InflatesFromAnyHint) {
  Bytes data(512 * 1024);
  for (size_t i = 0; i < data.size(); i += 97) data[i] = static_cast<uint8_t>(i);
  for (const Bytes& stream : {deflated(data), gzipped(data)}) {
    // The hint may be too small, exact or impossible, and must not change the result.
    for (const size_t hint : {size_t{0}, data.size(), SIZE_MAX}) {
      EXPECT_TRUE(inflateBufferWithSizeHint(stream, hint) == data) << hint;
    }
    // The missing byte belongs to the trailer, so all the data can be unpacked and the stream must
    // still be refused.
    EXPECT_FALSE(inflateBufferDefaultHint(shortened(stream, 1)));
  }
  EXPECT_TRUE(inflateGzipFileToBuffer(writeResource("a.gz", gzipped(data))) == data);
  EXPECT_FALSE(inflateGzipFileToBuffer(resources().path("none.gz")));
}

TEST(CczTest, RejectsAWrongHeader) {
  const Bytes data(100, 7);
  EXPECT_EQ(inflateCczBuffer(ccz(data, 100)), data);
  for (const Bytes& file :
       {ccz(data, 99), ccz(data, 101), ccz(data, 1u << 31), ccz(data, 100, 1), ccz(data, 100, 0, 3)}) {
    EXPECT_FALSE(inflateCczBuffer(file));
  }
}

// An 18-byte header for a picture one pixel wide and two high, with both sides stored lowest byte
// first.
Bytes tga(uint8_t type, uint8_t depth, uint8_t descriptor = 0) {
  return {0, 0, type, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, depth, descriptor};
}

TEST(TGATest, ReadsRowsBottomFirstAsRGB) {
  const Bytes pixels = {1, 2, 3, 4, 5, 6};
  EXPECT_THAT(ccTGALoadBuffer(tga(2, 24) + pixels).imageData, ElementsAre(3, 2, 1, 6, 5, 4));
  // Descriptor bit 0x20 says that the top row comes first, so the rows change places.
  EXPECT_THAT(ccTGALoadBuffer(tga(2, 24, 0x20) + pixels).imageData, ElementsAre(6, 5, 4, 3, 2, 1));
  // In type 10 a packet byte below 0x80 announces plain pixels, one more than its value: 0x01
  // means two. From 0x80 on one pixel repeats: 0x83 asks for four, and the two beyond the picture
  // are dropped.
  EXPECT_THAT(ccTGALoadBuffer(tga(10, 24) + Bytes{0x01} + pixels).imageData, ElementsAre(3, 2, 1, 6, 5, 4));
  EXPECT_THAT(ccTGALoadBuffer(tga(10, 24) + Bytes{0x83} + pixels).imageData, ElementsAre(3, 2, 1, 3, 2, 1));

  // An identifier of one byte and a colour map of one 16-bit entry.
  Bytes header = tga(3, 8);
  header[0] = header[1] = header[5] = 1;
  header[7] = 16;
  // One byte of identifier and two of colour map are skipped, so the pixels begin at 4.
  EXPECT_THAT(ccTGALoadBuffer(header + pixels).imageData, ElementsAre(4, 5));
}

TEST(TGATest, NamesWhatIsWrong) {
  Bytes negativeWidth = tga(2, 24) + Bytes(6);
  // The width becomes 0x8001, which is negative as a signed 16-bit number.
  negativeWidth[13] = 0x80;
  // Two pixels of 24 bits need six bytes, so five are too few, and so is a run packet of 0x80,
  // which yields a single pixel.
  const std::pair<Bytes, TGAStatus> cases[] = {
      {shortened(tga(2, 24), 1), TGAStatus::readError},
      {tga(2, 24) + Bytes(5), TGAStatus::readError},
      {tga(10, 24) + Bytes{0x80, 1, 2, 3}, TGAStatus::readError},
      {negativeWidth, TGAStatus::readError},
      {tga(1, 8) + Bytes(2), TGAStatus::colorMapped},
      {tga(9, 8) + Bytes(2), TGAStatus::unsupportedType},
      {tga(2, 64) + Bytes(16), TGAStatus::unsupportedType},
  };
  for (const auto& [file, status] : cases) EXPECT_EQ(ccTGALoadBuffer(file).status, status);
  EXPECT_EQ(ccTGALoadFile("/no/such.tga").status, TGAStatus::cannotOpen);
}

}  // namespace
}  // namespace tib
