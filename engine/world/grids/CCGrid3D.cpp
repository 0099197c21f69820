/*
 * Lays out the meshes of both grid kinds and gives access to their corners by place. Vertices are
 * stored column by column, and a place is turned into an index by the same order, so layout and
 * lookup must change together. The 16-bit triangle indices rely on the grid's limit on vertices.
 */
#include "engine/world/grids/CCGrid3D.h"

namespace tib {
namespace {

/// In a table that is stored column by column.
std::optional<size_t> indexIn(int columns, int rows, Point place) {
  if (!Rect(0, 0, columns, rows).contains(place)) return std::nullopt;
  // Fractions are cut off. With 3 rows, place (2, 1) is entry 2 * 3 + 1 = 7.
  return static_cast<int>(place.x) * rows + static_cast<int>(place.y);
}

}  // namespace

void CCGrid3D::layOutMesh() {
  for (int x = 0; x <= columns(); ++x) {
    for (int y = 0; y <= rows(); ++y) _vertices.push_back(crossing(x, y));
  }
  for (int y = 0; y < rows(); ++y) {
    for (int x = 0; x < columns(); ++x) {
      // A column holds `rows() + 1` vertices. With 2 rows, cell (1, 0) has left 3 and right 6,
      // giving the triangles 3, 6, 4 and 6, 7, 4.
      const int left = x * (rows() + 1) + y, right = left + rows() + 1;
      for (const int corner : {left, right, left + 1, right, right + 1, left + 1})
        _indices.push_back(static_cast<uint16_t>(corner));
    }
  }
}

std::optional<size_t> CCGrid3D::indexOf(Point place) const {
  return indexIn(columns() + 1, rows() + 1, place);
}

ccVertex3F CCGrid3D::vertexIn(const std::vector<ccVertex3F>& mesh, Point place) const {
  const std::optional<size_t> index = indexOf(place);
  return index ? mesh[*index] : ccVertex3F();
}

void CCGrid3D::setVertex(Point place, ccVertex3F vertex) {
  if (const std::optional<size_t> index = indexOf(place)) _vertices[*index] = vertex;
}

void CCTiledGrid3D::layOutMesh() {
  for (int x = 0; x < columns(); ++x) {
    for (int y = 0; y < rows(); ++y) {
      // Reads the vertex count before this tile's corners are added, so it must precede the
      // insert.
      for (const size_t corner : {0, 1, 2, 1, 2, 3})
        _indices.push_back(static_cast<uint16_t>(_vertices.size() + corner));
      _vertices.insert(_vertices.end(),
                       {crossing(x, y), crossing(x + 1, y), crossing(x, y + 1), crossing(x + 1, y + 1)});
    }
  }
}

std::optional<size_t> CCTiledGrid3D::firstCornerOf(Point cell) const {
  const std::optional<size_t> index = indexIn(columns(), rows(), cell);
  // Four corners a tile: with 2 rows, cell (1, 1) is tile 3 and starts at vertex 12.
  return index ? std::optional(4 * *index) : std::nullopt;
}

ccQuad3 CCTiledGrid3D::tileIn(const std::vector<ccVertex3F>& mesh, Point cell) const {
  const std::optional<size_t> first = firstCornerOf(cell);
  return first ? ccQuad3{mesh[*first], mesh[*first + 1], mesh[*first + 2], mesh[*first + 3]} : ccQuad3();
}

void CCTiledGrid3D::setTile(Point cell, const ccQuad3& coords) {
  std::optional<size_t> index = firstCornerOf(cell);
  if (!index) return;
  // The same corner order as in layOutMesh and tileIn.
  for (const ccVertex3F& corner : {coords.bl, coords.br, coords.tl, coords.tr})
    _vertices[(*index)++] = corner;
}

}  // namespace tib
