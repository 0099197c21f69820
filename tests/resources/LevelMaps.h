#pragma once

// The baked level maps, as the resource tests read them.

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace tib {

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

}  // namespace tib
