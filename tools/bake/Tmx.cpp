/*
 * Writes the parts of a TMX map as text: a head with its tile set, and layers whose cells are
 * compressed with zlib and put in base64.
 */
#include "tools/bake/Tmx.h"

#include <fmt/core.h>
#include <glib.h>
#include <zlib.h>

#include <memory>

namespace tib::bake {
namespace {

std::string encoded(const std::vector<uint32_t>& cells) {
  const uLong size = cells.size() * sizeof(uint32_t);
  uLongf packedSize = compressBound(size);
  std::vector<Bytef> packed(packedSize);
  compress(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(cells.data()), size);
  // The text is copied into the returned string before the temporary pointer frees it.
  return std::unique_ptr<gchar, void (*)(gpointer)>(g_base64_encode(packed.data(), packedSize), g_free).get();
}

}  // namespace

std::string tmxHead(int columns, int rows, const TmxTileSet& tileSet, int scale) {
  const int tile = tileSet.tilePoints * scale;
  const int gap = tileSet.gap * scale;
  // With 50 points, a gap of 2, 4 tiles across and scale 2, a tile is 100, the margin 4, the
  // spacing 8 and the picture 4 * (100 + 8) = 432 wide.
  return fmt::format(
      R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="orthogonal" width="{0}" height="{1}" tilewidth="{2}" tileheight="{2}">
 <tileset firstgid="1" name="{3}" tilewidth="{2}" tileheight="{2}" margin="{4}" spacing="{5}">
  <image source="{6}" width="{7}" height="{7}"/>
 </tileset>
)",
      columns, rows, tile, tileSet.name, gap, 2 * gap, tileSet.image, tileSet.tilesAcross * (tile + 2 * gap));
}

std::string tmxLayer(const std::string& name, int columns, const std::vector<uint32_t>& cells) {
  // The height comes from a division, so cells must hold whole rows and columns must not be zero.
  return fmt::format(R"( <layer name="{}" width="{}" height="{}">
  <data encoding="base64" compression="zlib">{}</data>
 </layer>
)",
                     name, columns, cells.size() / columns, encoded(cells));
}

}  // namespace tib::bake
