// Every picture that the TOML files below resources/art list, with its drawing as plain SVG.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tib::bake {

// A file that pictures go into.
struct Target {
  enum class Form { loose, sheet, grid, font };
  Form form;
  std::string name;  // without extension
};

// Lengths are whole points.
struct Picture {
  std::string name;  // without extension; of a font's picture, its character
  std::vector<Target> targets;
  std::vector<std::string> editions;  // "" is common to all
  int width = 0;
  int height = 0;
  int x = 0;  // in a grid
  int y = 0;
  int gap = 0;          // in a grid: how far its edge is repeated outwards
  int canvasWidth = 0;  // the least size of its grid
  int canvasHeight = 0;
  int advance = 0;  // in a font
  int scale =
      0;  // the only scale at which it is baked, where it stands in for the picture of both; 0 for both
  std::string svg;
  std::string file;
  int line = 0;
};

struct Catalogue {
  std::vector<Picture> pictures;
  std::map<std::string, std::string> twins;  // a sheet, and the sheet that it is a copy of
  std::vector<std::string> errors;
};

// Keeps the pictures whose name, target or source file matches `only`.
Catalogue readCatalogue(const std::filesystem::path& folder, const std::string& only = "");

}  // namespace tib::bake
