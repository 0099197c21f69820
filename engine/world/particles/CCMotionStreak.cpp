/*
 * Turns the path of the head into a textured triangle strip that fades out from its old end.
 * setPosition only stores the head; update ages the points, drops the dead ones, may append the
 * head and refreshes the geometry, which draw hands to OpenGL. The arrays run in parallel: point i
 * owns vertices 2i and 2i + 1, and only the first _nuPoints points count. initWithFade fixes their
 * size, so a full ribbon takes no new point until an old one dies.
 */
#include "engine/world/particles/CCMotionStreak.h"

#include "engine/core/director/CCDirector.h"
#include "engine/core/math/Directions.h"
#include "engine/core/support/ColorBytes.h"
#include "engine/render/shaders/FrameDamage.h"
#include "engine/render/shaders/NodeProgram.h"
#include "engine/render/textures/CCTextureCache.h"
#include "engine/world/particles/PolylineStrip.h"
#include "platform/host/GL.h"

namespace tib {
namespace {

constexpr float pointsPerSecond = 60;
/// In seconds. A longer fade is a number gone wrong, and would exhaust the memory.
constexpr float longestFade = 3600;

}  // namespace

CCMotionStreak* CCMotionStreak::streakWithFade(float fade, float minSeg, float width, ccColor3B color,
                                               std::string_view textureFilename) {
  return TIB_CREATE(CCMotionStreak, initWithFade(fade, minSeg, width, color, textureFilename));
}

CCMotionStreak* CCMotionStreak::streakWithFade(float fade, float minSeg, float width, ccColor3B color,
                                               CCTexture2D* texture) {
  return TIB_CREATE(CCMotionStreak, initWithFade(fade, minSeg, width, color, texture));
}

bool CCMotionStreak::initWithFade(float fade, float minSeg, float width, ccColor3B color,
                                  std::string_view textureFilename) {
  return initWithFade(fade, minSeg, width, color,
                      CCTextureCache::sharedTextureCache()->addImage(textureFilename));
}

bool CCMotionStreak::initWithFade(float fade, float minSeg, float width, ccColor3B color,
                                  CCTexture2D* texture) {
  // Written as a negation so that a NaN fails too, and placed before the division and the
  // allocations that depend on the fade.
  if (!(fade > 0 && fade <= longestFade) || !CCNode::init()) return false;
  setIgnoreAnchorPointForPosition(true);
  // Squared so that headIsFarEnough needs no root. An automatic segment at width 20 is 4, stored
  // as 16.
  _minSeg = ccMathSquare(minSeg == automaticSegment ? width / 5 : minSeg);
  _stroke = width;
  _fadeDelta = 1 / fade;

  // A fade of 0.5 seconds gives 30 + 2 = 32 points, and so 64 vertices.
  _maxPoints = static_cast<size_t>(fade * pointsPerSecond) + 2;
  _pointVertexes.resize(_maxPoints);
  _pointState.resize(_maxPoints);
  _vertices.resize(2 * _maxPoints);
  _colorPointer.resize(2 * _maxPoints);
  _texCoords.resize(2 * _maxPoints);

  setBuiltinProgram(*this, kCCShader_PositionTextureColor);
  setTexture(texture);
  setColor(color);
  scheduleUpdate();
  return true;
}

CCTexture2D* CCMotionStreak::texture() const { return _texture; }

void CCMotionStreak::setTexture(CCTexture2D* texture) { _texture = texture; }

void CCMotionStreak::setPosition(Point head) {
  _startingPositionInitialized = true;
  _positionR = head;
}

void CCMotionStreak::tintWithColor(ccColor3B color) {
  setColor(color);
  // The alpha stays, for it holds how far the point has faded.
  for (ccColor4B& vertex : std::span(_colorPointer).first(2 * _nuPoints))
    vertex = {color.r, color.g, color.b, vertex.a};
}

void CCMotionStreak::update(double delta) {
  if (!_startingPositionInitialized) return;
  // Fading goes first, as it may free the slot that appendHead needs.
  fadePoints(static_cast<float>(_fadeDelta * delta));
  if (_nuPoints < _maxPoints && headIsFarEnough()) appendHead();
  if (!_fastMode) polylineToStrip(_pointVertexes, _vertices, 0, _nuPoints, _stroke);
  // The coordinates depend only on the number of points, so they stay valid when one point dies
  // and another is added in the same update.
  if (_nuPoints > 0 && std::exchange(_previousNuPoints, _nuPoints) != _nuPoints) updateTexCoords();
}

// Closes the gaps in place; kept never passes i, so no point is overwritten before it is read.
// Lives of 0.1, 0.5 and 1 with a loss of 0.2 leave two points, with 0.3 and 0.8.
void CCMotionStreak::fadePoints(float loss) {
  size_t kept = 0;
  for (size_t i = 0; i < _nuPoints; ++i) {
    const float life = _pointState[i] - loss;
    if (life <= 0) continue;
    _pointState[kept] = life;
    _pointVertexes[kept] = _pointVertexes[i];
    for (const size_t side : {0, 1}) {
      // Fast mode does not rebuild the whole strip, so the corners must move with their point.
      _vertices[2 * kept + side] = _vertices[2 * i + side];
      _colorPointer[2 * kept + side] = _colorPointer[2 * i + side];
      _colorPointer[2 * kept + side].a = channelInByte(life);
    }
    ++kept;
  }
  _nuPoints = kept;
}

// With a segment of 4, _minSeg is 16: the head must be at least 4 from the newest point and about
// 5.7, the root of 32, from the one before, which holds back points on a sharp turn. An empty
// ribbon passes both tests.
bool CCMotionStreak::headIsFarEnough() const {
  const auto isTooNear = [this](size_t back) {
    if (_nuPoints < back) return false;
    const Point gap = _pointVertexes[_nuPoints - back] - _positionR;
    return dot(gap, gap) < static_cast<float>(back) * _minSeg;
  };
  return !isTooNear(1) && !isTooNear(2);
}

void CCMotionStreak::appendHead() {
  const size_t index = _nuPoints++;
  const ccColor3B color = displayedColor();
  _pointVertexes[index] = _positionR;
  _pointState[index] = 1;
  _colorPointer[2 * index] = _colorPointer[2 * index + 1] = {color.r, color.g, color.b, 255};
  if (!_fastMode) return;
  // The first point gets its direction only from the second.
  const size_t first = index == 1 ? 0 : index;
  polylineToStrip(_pointVertexes, _vertices, first, _nuPoints - first, _stroke);
}

// Four points get 0, 0.25, 0.5 and 0.75 along the ribbon. The caller rules out zero points, which
// would make the step a division by zero.
void CCMotionStreak::updateTexCoords() {
  const float step = 1 / static_cast<float>(_nuPoints);
  for (size_t i = 0; i < _nuPoints; ++i) {
    _texCoords[2 * i] = {0, step * static_cast<float>(i)};
    _texCoords[2 * i + 1] = {1, step * static_cast<float>(i)};
  }
}

void CCMotionStreak::draw() {
  if (_nuPoints < 2) return;
  useProgramOf(*this);
  glCacheEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
  glCacheBlendFunc(_blendFunc);
  glCacheBindTexture(_texture ? _texture->name() : 0);
  glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, _vertices.data());
  glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, _texCoords.data());
  glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, _colorPointer.data());
  const size_t count = 2 * _nuPoints;
  // The digests are chained, so the result covers positions, texture coordinates and colours. When
  // noteDraw answers false, the draw call is neither made nor counted.
  const uint64_t contents =
      digestOf(std::span(_colorPointer).first(count),
               digestOf(std::span(_texCoords).first(count), digestOf(std::span(_vertices).first(count))));
  if (!frameDamage().noteDraw(contents, {_vertices.data(), count, sizeof _vertices[0], 2})) return;
  glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(2 * _nuPoints));
  ++ccNumberOfDraws;
}

}  // namespace tib
