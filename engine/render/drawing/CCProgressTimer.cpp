/*
 * Shows part of a sprite as a pie or a bar by building vertices in fractions of the picture, (0,
 * 0) at the bottom left and (1, 1) at the top right, and mapping them onto the sprite's quad. A
 * change of percentage or type goes through `updateProgress`, which computes the shape and then
 * copies the sprite's colour. An empty `_vertexData` means that the shape must be rebuilt, and
 * until then nothing is drawn. It is filled only while there is a sprite, and `updateColor` and
 * `draw` rely on this when they use the sprite unchecked.
 */
#include "engine/render/drawing/CCProgressTimer.h"

#include <cfloat>
#include <numbers>

#include "engine/core/director/CCDirector.h"
#include "engine/core/math/PointMath.h"
#include "engine/render/shaders/CCGLProgram.h"
#include "engine/render/shaders/CCShaderCache.h"
#include "engine/render/shaders/FrameDamage.h"
#include "engine/render/shaders/GLStateCache.h"
#include "engine/render/sprites/CCSprite.h"
#include "engine/render/textures/CCTexture2D.h"
#include "platform/host/GL.h"

namespace tib {
namespace {

constexpr int cornerCount = 4;
// In the order a clockwise sweep from twelve o'clock meets them, starting at the top right.
constexpr Point clockwiseCorners[cornerCount] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};

float mix(float from, float to, double share) { return static_cast<float>(from * (1 - share) + to * share); }

/// One axis of a bar, pushed back into the picture where it would stick out.
std::pair<double, double> barSpan(double middle, double changeRate, float share) {
  // A rate of 0 gives a reach of 0.5, the full extent whatever the share, and a rate of 1 makes
  // the extent equal to the share.
  const double reach = ((1 - changeRate) + changeRate * share) * 0.5;
  double low = middle - reach;
  double high = middle + reach;
  // With middle 0, rate 1 and share 0.4 the span is -0.2 to 0.2, and the overhang is moved to the
  // other end, giving 0 to 0.4. With middle 1 the next line turns 0.8 to 1.2 into 0.6 to 1.
  if (low < 0) high -= std::exchange(low, 0);
  if (high > 1) low -= std::exchange(high, 1) - 1;
  return {low, high};
}

void drawArrays(std::span<const ccV2F_C4B_T2F> vertices, GLenum mode, int first, int count) {
  // Only the vertices of this call go into the digest, while `first` still counts from the array's
  // start, where the attribute pointers begin.
  const auto drawn = vertices.subspan(static_cast<size_t>(first), static_cast<size_t>(count));
  if (!frameDamage().noteDraw(digestOf(drawn, mode), {drawn.data(), drawn.size(), sizeof(ccV2F_C4B_T2F), 2}))
    return;
  glDrawArrays(mode, first, count);
  ++ccNumberOfDraws;
}

}  // namespace

CCProgressTimer* CCProgressTimer::progressWithSprite(CCSprite* sprite) {
  return TIB_CREATE(CCProgressTimer, initWithSprite(sprite));
}

bool CCProgressTimer::initWithSprite(CCSprite* sprite) {
  if (!CCNodeRGBA::init()) return false;
  setAnchorPoint({0.5, 0.5});
  setSprite(sprite);
  setShaderProgram(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
  return true;
}

void CCProgressTimer::setValueForKey(float value, std::string_view key) {
  if (key == "percentage") return setPercentage(value);
  if (key == "type") return setType(static_cast<ProgressType>(truncated(value)));
  if (key == "reverseDirection") return setReverseDirection(value != 0);
  CCNodeRGBA::setValueForKey(value, key);
}

void CCProgressTimer::setPercentage(float percentage) {
  // Compared before clamping, so asking for 150 at 100 passes this check and merely computes the
  // same shape again.
  if (percentage == _percentage) return;
  _percentage = clampFloat(percentage, 0, 100);
  updateProgress();
}

CCSprite* CCProgressTimer::sprite() const { return _sprite; }

void CCProgressTimer::setSprite(CCSprite* sprite) {
  if (sprite == _sprite) return;
  _sprite = sprite;
  setContentSize(sprite ? sprite->contentSize() : Size());
  // The old vertices were mapped onto the previous sprite's quad. With a null sprite this also
  // keeps `draw` from reaching for it.
  _vertexData.clear();
}

void CCProgressTimer::setType(ProgressType type) {
  if (std::exchange(_type, type) == type) return;
  // The two types lay their vertices out differently, and each update reuses whatever it finds, so
  // the old ones must go first.
  _vertexData.clear();
  updateProgress();
}

void CCProgressTimer::setReverseDirection(bool reverse) {
  if (std::exchange(_reverseDirection, reverse) != reverse) _vertexData.clear();
}

void CCProgressTimer::setMidpoint(Point midpoint) { _midpoint = clampPoint(midpoint, {0, 0}, {1, 1}); }

ccColor3B CCProgressTimer::color() const { return _sprite ? _sprite->color() : ccBLACK; }

void CCProgressTimer::setColor(ccColor3B color) {
  if (_sprite) _sprite->setColor(color);
  updateColor();
}

uint8_t CCProgressTimer::opacity() const { return _sprite ? _sprite->opacity() : 0; }

void CCProgressTimer::setOpacity(uint8_t opacity) {
  if (_sprite) _sprite->setOpacity(opacity);
  updateColor();
}

ccTex2F CCProgressTimer::textureCoordFromAlphaPoint(Point alpha) const {
  if (!_sprite) return {};
  // A rotated picture lies on its side in the texture, so a step across the sprite is a step along
  // the texture's other axis.
  if (_sprite->textureRectRotated()) std::swap(alpha.x, alpha.y);
  const ccTex2F from = _sprite->quad().bl.texCoords;
  const ccTex2F to = _sprite->quad().tr.texCoords;
  return {mix(from.u, to.u, alpha.x), mix(from.v, to.v, alpha.y)};
}

ccVertex2F CCProgressTimer::vertexFromAlphaPoint(Point alpha) const {
  if (!_sprite) return {};
  const ccV3F_C4B_T2F_Quad& quad = _sprite->quad();
  return {mix(quad.bl.vertices.x, quad.tr.vertices.x, alpha.x),
          mix(quad.bl.vertices.y, quad.tr.vertices.y, alpha.y)};
}

Point CCProgressTimer::boundaryTexCoord(int index) const {
  if (index < 0 || index >= cornerCount) return {};
  // Reversed, the order starts at the top left: index 0 gives (0, 1) and index 3 gives (1, 1).
  return clockwiseCorners[_reverseDirection ? cornerCount - 1 - index : index];
}

void CCProgressTimer::updateProgress() {
  if (!_sprite) return;
  if (_type == ProgressType::radial) updateRadial();
  if (_type == ProgressType::bar) updateBar();
  updateColor();
}

CCProgressTimer::Sweep CCProgressTimer::sweep() const {
  const float share = _percentage / 100;
  const Point top(_midpoint.x, 1);
  // The two ends are settled here because the ray points straight up for both, and its direction
  // could not tell empty from full.
  if (share == 0) return {top, 0};
  if (share == 1) return {top, cornerCount};

  // A clockwise quarter is reached by turning three quarters the other way, hence `1 - share`.
  const float angle = 2 * std::numbers::pi_v<float> * (_reverseDirection ? share : 1 - share);
  const Point towards = pointRotateByAngle(top, _midpoint, angle);
  float nearest = FLT_MAX;
  int cornersPassed = 0;
  // The top edge comes twice: first the half after twelve o'clock, last the half before it.
  for (int edge = 0; edge <= cornerCount; ++edge) {
    const Point end = edge == cornerCount ? top : boundaryTexCoord(edge);
    const Point start = edge == 0 ? top : boundaryTexCoord(edge - 1);
    float alongEdge = 0, alongRay = 0;
    if (!lineIntersect(end, start, _midpoint, towards, alongEdge, alongRay)) continue;
    // The intersection is with whole lines, and both halves of the top edge lie on the same one,
    // so the position along the edge has to decide between them. The other sides need no such
    // test, because from inside the picture the nearest line ahead is the side that is hit.
    if (edge % cornerCount == 0 && (alongEdge < 0 || alongEdge > 1)) continue;
    // Skips lines behind the midpoint and those farther off than the best so far.
    if (alongRay < 0 || alongRay >= nearest) continue;
    nearest = alongRay;
    cornersPassed = edge;
  }
  return {_midpoint + (towards - _midpoint) * nearest, cornersPassed};
}

void CCProgressTimer::updateRadial() {
  const auto [hit, cornersPassed] = sweep();
  // The fan consists of the midpoint, the top, the corners passed and the hit. At 25 percent
  // around the centre the ray meets the right side at (1, 0.5) with one corner passed, which makes
  // four vertices.
  const int count = cornersPassed + 3;
  // While the number of corners stays the same only the last vertex moves. The setters that alter
  // the other vertices' meaning clear the array, which forces a rebuild here.
  if (count != vertexDataCount()) {
    _vertexData.resize(count);
    setVertices(0, {_midpoint, {_midpoint.x, 1}});
    for (int corner = 0; corner < cornersPassed; ++corner)
      setVertices(2 + corner, {boundaryTexCoord(corner)});
  }
  setVertices(count - 1, {hit});
}

void CCProgressTimer::updateBar() {
  if (_vertexData.empty()) {
    // One strip holds the bar itself. Reversed, two strips cover what lies to its left and right,
    // and their outer edges, vertices 0, 1, 6 and 7, do not depend on the percentage and so are
    // set only once.
    _vertexData.resize(_reverseDirection ? 8 : 4);
    if (_reverseDirection) {
      setVertices(0, {{0, 1}, {0, 0}});
      setVertices(6, {{1, 1}, {1, 0}});
    }
  }
  const auto [left, right] = barSpan(_midpoint.x, _barChangeRate.x, _percentage / 100);
  const auto [bottom, top] = barSpan(_midpoint.y, _barChangeRate.y, _percentage / 100);
  // Reversed, the same four points fill vertices 2 to 5: the bar's left side closes the first
  // strip and its right side opens the second. For a bar from 0 to 0.4 the second strip runs from
  // 0.4 to 1.
  setVertices(_reverseDirection ? 2 : 0, {{left, top}, {left, bottom}, {right, top}, {right, bottom}});
}

void CCProgressTimer::setVertices(size_t first, std::initializer_list<Point> alphas) {
  for (const Point alpha : alphas) {
    ccV2F_C4B_T2F& vertex = _vertexData[first++];
    // The colour is left alone here, so `updateColor` has to follow once vertices have been added.
    vertex.vertices = vertexFromAlphaPoint(alpha);
    vertex.texCoords = textureCoordFromAlphaPoint(alpha);
  }
}

void CCProgressTimer::updateColor() {
  for (ccV2F_C4B_T2F& vertex : _vertexData) vertex.colors = _sprite->quad().tl.colors;
}

void CCProgressTimer::draw() {
  if (_vertexData.empty()) return;
  glCacheDrawHook(glServerState());
  shaderProgram()->use();
  shaderProgram()->setUniformsForBuiltins();
  glCacheBlendFunc(_sprite->blendFunc());
  glCacheEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
  glCacheBindTexture(_sprite->texture() ? _sprite->texture()->name() : 0);

  const ccV2F_C4B_T2F& first = _vertexData.front();
  // The pointers lead straight into `_vertexData`, so no array buffer may be bound, and the vector
  // must not change before the draw calls below.
  glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.vertices);
  glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texCoords);
  glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.colors);

  if (_type == ProgressType::radial) return drawArrays(_vertexData, GL_TRIANGLE_FAN, 0, vertexDataCount());
  // The strips are drawn separately, because a single strip of eight vertices would also fill the
  // gap between them.
  for (int strip = 0; strip < vertexDataCount(); strip += 4)
    drawArrays(_vertexData, GL_TRIANGLE_STRIP, strip, 4);
}

}  // namespace tib
