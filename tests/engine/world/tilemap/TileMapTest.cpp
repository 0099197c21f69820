/*
 * Gives tile map tests their fixture: a tile sheet drawn in code, map text built around it, and a
 * way to read a drawn layer back as GIDs. Cells go through little-endian bytes, optional
 * compression and base64 into a data element, which the layer and map builders wrap. After
 * drawing, the colour in the middle of each cell is turned back into a number, so a test can
 * compare what it wrote with what is on screen.
 */
#include "tests/engine/world/tilemap/TileMapTest.h"

#include <fmt/core.h>
#include <zlib.h>

#include <cstring>

#include "platform/media/Image.h"

namespace tib {
namespace {

// The window bits choose the wrapper as well as the window: MAX_WBITS gives a zlib stream, and 16
// more gives gzip. The buffer starts from deflateBound, so that one Z_FINISH call can complete the
// stream.
Bytes deflated(Bytes input, int windowBits) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
  Bytes output(deflateBound(&stream, input.size()) + 32);
  stream.next_in = input.data();
  stream.avail_in = input.size();
  stream.next_out = output.data();
  stream.avail_out = output.size();
  deflate(&stream, Z_FINISH);
  output.resize(stream.total_out);
  deflateEnd(&stream);
  return output;
}

std::string base64(const Bytes& bytes) {
  constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const auto at = [&](size_t i) { return i < bytes.size() ? bytes[i] : 0; };
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const int group = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
    // A position past the end of the input becomes padding. The single byte 0xFF makes the group
    // 0xFF0000, whose first two sextets are 63 and 48, so the text is "/w==".
    for (size_t k = 0; k < 4; ++k) text += i + k <= bytes.size() ? alphabet[group >> (18 - 6 * k) & 63] : '=';
  }
  return text;
}

}  // namespace

void TileMapTest::SetUp() {
  EngineTest::SetUp();
  TileMapHost::install(&game);

  // 15 by 15 tiles with a margin of 3 and a spacing of 2.
  Image sheet = solidImage(439, 439, {255, 255, 255, 255});
  for (int tile = 0; tile < 5; ++tile) {
    for (int i = 0; i < tileSide * tileSide; ++i) {
      const int x = i % tileSide, y = i / tileSide;
      // The fifth tile picks its colour by quarter: x = 20, y = 5 gives 1 + 2 * 0, the second
      // colour.
      const int color = tile < 4 ? tile : (x > tileSide / 2) + 2 * (y > tileSide / 2);
      std::memcpy(sheet.pixel(3 + tile * (tileSide + 2) + x, 3 + y), &colors[color], Image::bytesPerPixel);
    }
  }
  writeResource("tiles.png", sheet);
}

void TileMapTest::TearDown() {
  // The installed host is a member of this fixture, so it is taken out before the fixture goes.
  TileMapHost::install(nullptr);
  EngineTest::TearDown();
}

std::string TileMapTest::dataXml(const Cells& cells, std::string_view compression) {
  Bytes bytes;
  for (const uint32_t word : cells) {
    for (const int shift : {0, 8, 16, 24}) bytes.push_back(static_cast<uint8_t>(word >> shift));
  }
  if (!compression.empty()) bytes = deflated(bytes, compression == "gzip" ? MAX_WBITS + 16 : MAX_WBITS);
  return fmt::format("<data encoding='base64' compression='{}'>\n  {}\n</data>", compression, base64(bytes));
}

std::string TileMapTest::layerXml(std::string_view name, size_t width, const Cells& cells,
                                  std::string_view attributes) {
  // The height is derived, so the width must not be zero and should divide the number of cells.
  return fmt::format("<layer name='{}' width='{}' height='{}' {}>{}</layer>", name, width,
                     cells.size() / width, attributes, dataXml(cells));
}

std::string TileMapTest::mapXml(std::string_view elements, std::string_view orientation) {
  return fmt::format(
      "<map orientation='{}' width='3' height='2' tilewidth='27' tileheight='27'>"
      "<tileset firstgid='1' name='tiles' tilewidth='27' tileheight='27' margin='3' spacing='2'>"
      "<image source='tiles.png'/></tileset>{}</map>",
      orientation, elements);
}

Cells TileMapTest::cellsOnScreen(const CCTMXLayer& layer) {
  runFrames();
  Cells cells;
  for (int y = 0; y < layer.layerSize().height; ++y) {
    for (int x = 0; x < layer.layerSize().width; ++x) {
      const ccColor4B seen = pixelAt(layer.positionAt(Point(x, y)) + Size(tileSide, tileSide).centre());
      // A colour outside the table leaves the search at its end, four places on, so a white cell
      // reads as 5.
      const auto match = std::ranges::find(colors, ccColor4B{seen.r, seen.g, seen.b, 255});
      cells.push_back(seen.r + seen.g + seen.b == 0 ? 0 : 1 + (match - colors));
    }
  }
  return cells;
}

}  // namespace tib
