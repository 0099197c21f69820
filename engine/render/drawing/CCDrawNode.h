#pragma once

#include <span>
#include <vector>

#include "engine/core/nodes/CCNode.h"
#include "engine/core/support/Types.h"

namespace tib {

/// Collects filled shapes with smooth edges, and draws them all in one call. A vertex's texture coordinate
/// is its distance from the shape's core: the shape ends where that has length 1.
class CCDrawNode : public CCNode {
public:
  static CCDrawNode* node() { return create<CCDrawNode>(); }
  bool init() override;
  ~CCDrawNode() override;

  void drawDot(Point centre, double radius, ccColor4F color);
  /// With round ends.
  void drawSegmentFrom(Point from, Point to, double radius, ccColor4F color);
  /// A convex polygon of at least two corners. The border reaches its width to either side of the edges.
  void drawPolyWithVerts(std::span<const Point> corners, ccColor4F fillColor, double borderWidth,
                         ccColor4F borderColor);
  void clear();

  void draw() override;
  void render();
  ccBlendFunc blendFunc() const { return _blendFunc; }
  void setBlendFunc(ccBlendFunc blend) { _blendFunc = blend; }

  /// Three for each triangle.
  std::span<const ccV2F_C4B_T2F> vertices() const { return _buffer; }
  void ensureCapacity(size_t furtherVertices);

private:
  struct Corner {
    Point position;
    Point fromCore;
  };

  void addTriangle(Corner a, Corner b, Corner c, ccColor4F color);

  uint32_t _vao = 0;
  uint32_t _vbo = 0;
  std::vector<ccV2F_C4B_T2F> _buffer;
  ccBlendFunc _blendFunc = blendPremultiplied;
  bool _dirty = true;
};

}  // namespace tib
