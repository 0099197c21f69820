// Needs: engine/core/support/Base64.cpp
// Needs: engine/render/files/CCFileUtils.cpp
// Needs: engine/render/gl/CCConfiguration.cpp
// Needs: engine/render/textures/Inflate.cpp
// Needs: engine/world/tilemap/CCTMXMapInfo.cpp
// Needs: engine/world/tilemap/CCTMXObjectGroup.cpp
// Needs: engine/world/tilemap/CCTMXTilesetInfo.cpp
// Needs: platform/host/Device.cpp
// Needs: platform/host/GL.cpp
// Needs: platform/storage/Bundle.cpp
// Needs: platform/storage/Files.cpp
// Needs: platform/storage/Paths.cpp
// Needs: platform/storage/PropertyList.cpp
// Needs: platform/storage/Xml.cpp

#include <cstdlib>

#include "engine/world/tilemap/CCTMXMapInfo.h"
#include "platform/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tib;
  const LogListener quiet([](LogKind, std::string_view) {});
  const ReleasePool pool;
  // A folder in the empty bundle keeps external tilesets away from the real disk.
  const CCTMXMapInfo* map = CCTMXMapInfo::formatWithXML({reinterpret_cast<const char*>(data), size}, "maps");

  for (const CCTMXLayerInfo* layer : map->layers) {
    if (static_cast<double>(layer->tiles.size()) != layer->layerSize.width * layer->layerSize.height)
      std::abort();
  }
  for (CCTMXTilesetInfo* tileset : map->tilesets) {
    tileset->imageSize = {256, 256};
    tileset->rectForGID(7);
  }
  return 0;
}
