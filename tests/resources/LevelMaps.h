#pragma once

// The baked level maps, as the resource tests read them.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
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

/// The stretch of a baked map that holds a column, from the comment that lists where each begins.
inline std::string stretchAt(const std::string& xml, int column) {
  const std::regex entry(R"((\d+): ([\w-]+);)");
  std::string found = "?";
  const size_t open = xml.find("<!--");
  const size_t close = xml.find("-->", open);
  if (open == std::string::npos || close == std::string::npos) return found;
  const std::string comment = xml.substr(open, close - open);
  for (auto it = std::sregex_iterator(comment.begin(), comment.end(), entry); it != std::sregex_iterator();
       ++it) {
    if (std::stoi((*it)[1]) > column) break;
    found = (*it)[2];
  }
  return found;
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

/// One shipped map, as `readEveryMap` hands it on.
struct ShippedMap {
  std::string_view edition;
  const std::filesystem::path& file;
  const std::string& xml;
  const CCTMXMapInfo& info;

  /// "edition/name", as the rules' reports print it.
  std::string name() const { return fmt::format("{}/{}", edition, file.stem().string()); }
};

/// Reads every level map of every edition, each within `act` (the game's thread, where its map reader runs),
/// hands it to `visit`, and checks that the maps were there to read.
inline void readEveryMap(const std::function<void(const std::function<void()>&)>& act,
                         const std::function<void(const ShippedMap&)>& visit) {
  size_t count = 0;
  for (const std::string_view edition : {"1", "2", "3", "duskvale"}) {
    for (const std::filesystem::path& file : levelMaps(edition)) {
      act([&] {
        const std::string xml = contentsOf(file);
        const CCTMXMapInfo* info = CCTMXMapInfo::formatWithXML(xml, file.parent_path().string());
        ASSERT_TRUE(info) << file;
        ++count;
        visit({edition, file, xml, *info});
      });
    }
  }
  EXPECT_GT(count, 900U);
}

/// What a map rule finds on every shipped map, each fault after its map's name: `faultsOf` says what it finds
/// on one map, read into the drop measure.
inline std::vector<std::string> faultsOnEveryMap(
    const std::function<void(const std::function<void()>&)>& act,
    const std::function<std::vector<std::string>(const ShippedMap&, const bake::DropMap&)>& faultsOf) {
  std::vector<std::string> found;
  readEveryMap(act, [&](const ShippedMap& shipped) {
    for (const std::string& fault : faultsOf(shipped, dropMapOf(shipped.info, shipped.edition)))
      found.push_back(fmt::format("{}: {}", shipped.name(), fault));
  });
  return found;
}

}  // namespace tib
