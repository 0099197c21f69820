// A level as layers of gids, and its TMX form.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tib::bake {

class TileMap {
public:
  TileMap(int columns, int rows) : _columns(columns), _rows(rows) {}

  int columns() const { return _columns; }
  int rows() const { return _rows; }

  // Rows count from the top. Outside the map cells are empty and stay so.
  uint32_t at(const std::string& layer, int x, int y) const;
  void set(const std::string& layer, int x, int y, uint32_t gid);

  void removeLayer(const std::string& layer) { _layers.erase(layer); }

  // Becomes a comment in the file.
  std::string remark;

  // `scale` is 1 for the plain file and 2 for the "-hd" one.
  std::string tmx(int look, int scale) const;

private:
  bool contains(int x, int y) const { return x >= 0 && x < _columns && y >= 0 && y < _rows; }

  int _columns;
  int _rows;
  std::map<std::string, std::vector<uint32_t>> _layers;
};

}  // namespace tib::bake
