#pragma once

#include <optional>

#include "engine/world/grids/CCGridBase.h"

// The two kinds of mesh. Places count from the bottom left; one outside the grid reads as zero and is
// not written.

namespace tib {

/// One sheet, whose cells share their corners.
class CCGrid3D : public GridKind<CCGrid3D> {
public:
  ccVertex3F vertex(Point place) const { return vertexIn(_vertices, place); }
  ccVertex3F originalVertex(Point place) const { return vertexIn(_originalVertices, place); }
  void setVertex(Point place, ccVertex3F vertex);

private:
  double vertexCount() const override { return (columns() + 1.0) * (rows() + 1.0); }
  void layOutMesh() override;
  std::optional<size_t> indexOf(Point place) const;
  ccVertex3F vertexIn(const std::vector<ccVertex3F>& mesh, Point place) const;
};

struct ccQuad3 {
  ccVertex3F bl, br, tl, tr;
  bool operator==(const ccQuad3&) const = default;
};

/// Loose tiles, each with four corners of its own.
class CCTiledGrid3D : public GridKind<CCTiledGrid3D> {
public:
  ccQuad3 tile(Point cell) const { return tileIn(_vertices, cell); }
  ccQuad3 originalTile(Point cell) const { return tileIn(_originalVertices, cell); }
  void setTile(Point cell, const ccQuad3& coords);

private:
  double vertexCount() const override { return 4.0 * columns() * rows(); }
  void layOutMesh() override;
  std::optional<size_t> firstCornerOf(Point cell) const;
  ccQuad3 tileIn(const std::vector<ccVertex3F>& mesh, Point cell) const;
};

}  // namespace tib
