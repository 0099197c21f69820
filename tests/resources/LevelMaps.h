#pragma once

// The baked level maps, as the resource tests read them.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/world/tilemap/CCTMXMapInfo.h"
#include "game/common/Edition.h"
#include "tools/bake/levels/Drops.h"

namespace tib {

/// The edition of a folder's name: "1", "2", "3" or "duskvale".
inline Edition editionNamed(std::string_view name) {
  if (name == "duskvale") return {3, true};
  return {name[0] - '0', false};
}

/// Every level map that an edition can load, at one scale: levels, bonus levels, tutorials, daily parts and
/// duskvale's parts.
inline std::vector<std::filesystem::path> levelMaps(std::string_view edition) {
  namespace fs = std::filesystem;
  std::map<std::string, fs::path> maps;
  for (const std::string& folder : {std::string("common"), fmt::format("edition-{}", edition)}) {
    for (const fs::path& file : fs::directory_iterator(fs::path(TIB_RESOURCE_DIR) / folder)) {
      const std::string name = file.filename();
      if (file.extension() == ".tmx" && !name.ends_with("-hd.tmx") && !name.starts_with("WorldMap"))
        maps[name] = file;
    }
  }
  std::vector<fs::path> files;
  for (const auto& [name, file] : maps) files.push_back(file);
  return files;
}

inline std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream stream(file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// A baked map as the bake's drop measure reads it.
inline bake::DropMap dropMapOf(const CCTMXMapInfo& info, std::string_view edition) {
  const auto columns = static_cast<size_t>(info.mapSize.width);
  return bake::DropMap(editionNamed(edition), static_cast<int>(columns),
                       static_cast<int>(info.mapSize.height), [&](const char* name, int x, int y) -> Gid {
                         for (const Ref<CCTMXLayerInfo>& layer : info.layers) {
                           if (layer->name == name)
                             return layer->tiles[static_cast<size_t>(y) * columns + static_cast<size_t>(x)];
                         }
                         return 0;
                       });
}

}  // namespace tib
