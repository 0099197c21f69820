/*
 * Turns dots, segments and polygons into triangles in one growing array, which is uploaded only
 * when it has changed and then drawn with a single call. Every shape goes through `addTriangle`,
 * which stores for each corner its offset from the shape's core in units of the radius or border
 * width. The shader can thus round and smooth the edges without further geometry. Shapes stay
 * until `clear`, so callers add them once and not on every frame.
 */
#include "engine/render/drawing/CCDrawNode.h"

#include <cstddef>

#include "engine/core/director/CCDirector.h"
#include "engine/core/math/Directions.h"
#include "engine/core/support/ColorBytes.h"
#include "engine/render/shaders/FrameDamage.h"
#include "engine/render/shaders/NodeProgram.h"
#include "platform/host/GL.h"

namespace tib {
namespace {

using Vertex = ccV2F_C4B_T2F;

constexpr size_t initialCapacity = 512;
/// Half the width of the rim that smooths a polygon without a border, in points.
constexpr double rimWidth = 0.5;

void enableAttribute(GLuint index, GLint size, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  // Only the byte-sized colours are normalised, 255 becoming 1.0. The offset counts from the start
  // of the buffer bound at this moment, so that must be `_vbo`.
  glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

/// Of the edge that leaves corner `i`.
Point edgeNormal(std::span<const Point> corners, size_t i) {
  // The modulo makes the last corner's edge lead back to the first.
  return perpendicular(directionOf(corners[(i + 1) % corners.size()] - corners[i]));
}

/// Corner `i`, moved so that both its edges move by `distance`.
Point mitred(std::span<const Point> corners, size_t i, double distance) {
  const Point before = edgeNormal(corners, (i + corners.size() - 1) % corners.size());
  const Point after = edgeNormal(corners, i);
  // Edges that double back have no mitre.
  const double agreement = dot(before, after) + 1;
  // At a square corner with normals (1, 0) and (0, 1) the agreement is 1 and the corner moves by
  // (1, 1) times the distance. On a straight run both normals are (0, 1), the agreement is 2 and
  // it moves by (0, 1) times the distance.
  return agreement > 0 ? corners[i] + (before + after) / agreement * distance : corners[i];
}

}  // namespace

bool CCDrawNode::init() {
  if (!CCNode::init()) return false;
  setBuiltinProgram(*this, kCCShader_PositionLengthTextureColor);
  ensureCapacity(initialCapacity);

  glGenVertexArraysOES(1, &_vao);
  glCacheBindVertexArray(_vao);
  glGenBuffers(1, &_vbo);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  enableAttribute(kCCVertexAttrib_Position, 2, GL_FLOAT, offsetof(Vertex, vertices));
  enableAttribute(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, colors));
  enableAttribute(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, offsetof(Vertex, texCoords));
  // Unbinding does no harm to the vertex array: each attribute recorded its buffer when its
  // pointer was set.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glCacheBindVertexArray(0);
  reportGLError("-[CCDrawNode init]");
  return true;
}

CCDrawNode::~CCDrawNode() {
  // Without a vertex array `init` never got as far as making GL objects, so there is nothing to
  // delete.
  if (_vao == 0) return;
  glDeleteBuffers(1, &_vbo);
  glCacheDeleteVertexArray(_vao);
}

void CCDrawNode::ensureCapacity(size_t furtherVertices) {
  const size_t capacity = _buffer.capacity();
  // Growth at least doubles the room, so adding triangles one by one stays cheap: a full buffer of
  // 512 that needs 3 more reserves 1024.
  if (furtherVertices > capacity - _buffer.size())
    _buffer.reserve(capacity + std::max(capacity, furtherVertices));
}

void CCDrawNode::clear() {
  _buffer.clear();
  // The memory is kept for the next shapes, and the flag makes the next `render` upload the now
  // empty array.
  _dirty = true;
}

void CCDrawNode::addTriangle(Corner a, Corner b, Corner c, ccColor4F color) {
  ensureCapacity(3);
  for (const Corner& corner : {a, b, c}) {
    const ccVertex2F fromCore = asVertex(corner.fromCore);
    _buffer.push_back({asVertex(corner.position), colorInBytes(color), {fromCore.x, fromCore.y}});
  }
  _dirty = true;
}

void CCDrawNode::drawDot(Point centre, double radius, ccColor4F color) {
  // The dot is a square around its centre. At the middle of a side the offset has length 1, and at
  // a corner about 1.41, so the corners fall outside the circle and are cut off.
  const auto corner = [&](double x, double y) { return Corner{centre + Point(x, y) * radius, {x, y}}; };
  addTriangle(corner(-1, -1), corner(-1, 1), corner(1, 1), color);
  addTriangle(corner(-1, -1), corner(1, 1), corner(1, -1), color);
}

void CCDrawNode::drawSegmentFrom(Point from, Point to, double radius, ccColor4F color) {
  const Point ahead = directionOf(to - from), left = perpendicular(ahead);
  const auto beside = [&](Point end, Point way) { return Corner{end + way * radius, way}; };
  // From (0, 0) to (10, 0) with radius 2, the head corners lie at x = 12, the tail corners at x =
  // -2, and the side corners at x = 10 and x = 0. Between the side corners the offset has only a
  // sideways part, giving straight edges. Towards the head and tail a lengthwise part joins it,
  // and that rounds the ends.
  const Corner headRight = beside(to, ahead - left), headLeft = beside(to, ahead + left);
  const Corner toRight = beside(to, -left), toLeft = beside(to, left);
  const Corner fromRight = beside(from, -left), fromLeft = beside(from, left);
  const Corner tailRight = beside(from, -ahead - left), tailLeft = beside(from, left - ahead);

  addTriangle(headRight, headLeft, toRight, color);
  addTriangle(toLeft, headLeft, toRight, color);
  addTriangle(toLeft, fromRight, toRight, color);
  addTriangle(toLeft, fromRight, fromLeft, color);
  addTriangle(tailRight, fromRight, fromLeft, color);
  addTriangle(tailRight, tailLeft, fromLeft, color);
}

void CCDrawNode::drawPolyWithVerts(std::span<const Point> corners, ccColor4F fillColor, double borderWidth,
                                   ccColor4F borderColor) {
  if (corners.size() < 2) return;
  const bool outlined = borderColor.a > 0 && borderWidth > 0;

  // Without a border the fill is drawn in by the rim's half width, so that the rim, which
  // straddles the edge, does not overlap it. With one, the fill reaches the true corners and the
  // border is drawn over its margin.
  const auto filled = [&](size_t i) { return Corner{mitred(corners, i, outlined ? 0 : -rimWidth), {}}; };
  // A fan around corner 0, which is why the polygon has to be convex: five corners give three
  // triangles.
  for (size_t i = 1; i + 1 < corners.size(); ++i) addTriangle(filled(0), filled(i), filled(i + 1), fillColor);

  const double width = outlined ? borderWidth : rimWidth;
  const ccColor4F color = outlined ? borderColor : fillColor;
  for (size_t i = 0; i < corners.size(); ++i) {
    const size_t next = (i + 1) % corners.size();
    const Point normal = edgeNormal(corners, i);
    const auto inner = [&](size_t at) {
      // A border has its core on the edge itself, so the offset runs from minus the normal to the
      // normal and both sides are smoothed. A plain rim starts at zero, flush with the fill, and
      // fades only outwards.
      return Corner{mitred(corners, at, -width), outlined ? -normal : Point()};
    };
    const auto outer = [&](size_t at) { return Corner{mitred(corners, at, width), normal}; };
    addTriangle(inner(i), inner(next), outer(next), color);
    addTriangle(inner(i), outer(i), outer(next), color);
  }
}

void CCDrawNode::draw() {
  // `render` sets neither blending nor program, so whoever calls it directly has to do both first.
  glCacheBlendFunc(_blendFunc);
  useProgramOf(*this);
  render();
}

void CCDrawNode::render() {
  // The upload comes before the draw can be skipped, so GL's buffer matches `_buffer` whichever
  // way `noteDraw` answers.
  if (std::exchange(_dirty, false)) {
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices().size_bytes()), _buffer.data(),
                 GL_STREAM_DRAW);
    // Others draw from plain memory, which needs no buffer bound.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
  }
  glCacheBindVertexArray(_vao);
  if (!frameDamage().noteDraw(digestOf(vertices()),
                              {_buffer.data(), _buffer.size(), sizeof(ccV2F_C4B_T2F), 2}))
    return;
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_buffer.size()));
  ++ccNumberOfDraws;
  reportGLError("-[CCDrawNode render]");
}

}  // namespace tib
