#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tib::bake {

/// A square tile set in one picture, in points. Each tile is framed by `gap` copies of its edge, so that
/// filtering shows no seam.
struct TmxTileSet {
  std::string name;
  std::string image;
  int tilePoints;
  int tilesAcross;
  int gap;
};

// A TMX file up to its first <layer>, for a map of `columns` by `rows` tiles drawn at `scale` pixels a point.
std::string tmxHead(int columns, int rows, const TmxTileSet& tileSet, int scale);

// The <layer> element of a TMX file. `cells` are gids, row by row from the top.
std::string tmxLayer(const std::string& name, int columns, const std::vector<uint32_t>& cells);

}  // namespace tib::bake
