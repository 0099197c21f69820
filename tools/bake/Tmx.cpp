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
  return std::unique_ptr<gchar, void (*)(gpointer)>(g_base64_encode(packed.data(), packedSize), g_free).get();
}

}  // namespace

std::string tmxLayer(const std::string& name, int columns, const std::vector<uint32_t>& cells) {
  return fmt::format(R"( <layer name="{}" width="{}" height="{}">
  <data encoding="base64" compression="zlib">{}</data>
 </layer>
)",
                     name, columns, cells.size() / columns, encoded(cells));
}

}  // namespace tib::bake
