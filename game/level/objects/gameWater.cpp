/*
 * Simulates a water surface as a row of column heights and draws it, with bubbles that rise and
 * ripple it. Each `update` places the surface sprites, carries the heights on with `vertlet`,
 * smooths and damps them with `diffuse`, and then moves the bubbles. `_h2` holds the present
 * heights and `_h1` the previous ones, so their difference is the speed of each column.
 * `makeSplashAt` disturbs the water by changing `_h2` alone. The device class decides whether
 * there are bubbles and whether sprites or lines show the surface.
 */
#include "game/level/objects/gameWater.h"

#include <cmath>

#include "engine/core/director/CCDirectorIOS.h"
#include "engine/render/shaders/DrawingPrimitives.h"
#include "engine/render/shaders/GLStateCache.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "engine/render/textures/CCTexture2D.h"
#include "game/common/Edition.h"
#include "game/common/Layout.h"
#include "game/common/Nodes.h"
#include "game/shell/GameCenterManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/host/GL.h"

namespace tib {
namespace {

/// The device class that draws the surface as a row of sprites in place of a line.
constexpr int finestClass = 4;
constexpr uint8_t newBubbleOpacity = 25;

float randomBubbleScale() { return 0.4f + 0.1f * static_cast<float>(randomBelow(4)); }

}  // namespace

WaterSetting WaterSetting::current() {
  const Layout layout = Layout::current();
  WaterSetting setting;
  setting.tileSize = layout.tileSize;
  setting.performance = GameCenterManager::sharedGameKitHelper()->Performance();
  setting.dusk = Edition::current().dusk();
  // The order matters: the director is asked to switch to high resolution only if the class is not
  // 5 and the device is no tablet.
  setting.isRetina = setting.performance != 5 && !layout.isTablet &&
                     CCDirectorIOS::sharedDirector()->enableRetinaDisplay(true);
  setting.window = layout.size();
  return setting;
}

// Fails for bounds no wider than one tile. The scale is set before `columnsFor` is called, which
// needs it together with `performance` and `duskvaleEnabled`.
bool gameWater::initWithBounds(Rect bounds, float damping, float diffusion, const WaterSetting& setting) {
  if (!init()) return false;
  logProgress("make water lol");
  tileSize = setting.tileSize;
  tileFactor = setting.tileSize / 27;
  if (bounds.size.width <= tileSize) return false;

  performance = setting.performance;
  duskvaleEnabled = setting.dusk;
  isRetina = setting.isRetina;
  _window = setting.window;
  _bounds = bounds;
  _damping = damping;
  _diffusion = diffusion;
  _count = columnsFor(bounds.size.width) + 1;
  _h1.resize(_count);
  _h2.resize(_count);

  // This default is global: textures loaded while it holds take 16 bits a pixel. Classes 3 and 4
  // then switch to 32 bits for what is loaded later.
  CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA4444);
  if (performance >= 3) addBubbles();
  if (performance == finestClass) addSurfacePoints();
  if (performance == 3 || performance == 4)
    CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA8888);
  scheduleUpdate();
  return true;
}

// A width of 270 with tiles of 27 gives 67 columns in the coarse case and 121 in the finest
// outside dusk. `initWithBounds` adds one, as n gaps need n + 1 heights.
int gameWater::columnsFor(double width) const {
  if (performance != finestClass) return truncated(0.25 * width);
  return truncated(duskvaleEnabled ? 2 * (width - tileSize) / 3 / tileFactor : (width - tileSize) * 0.5);
}

// The number grows with the area, measured so that the tile size counts once. Water of 540 by 135
// with tiles of 27 gives 72900 / 5000, rounded up to 15 bubbles, or 37 in dusk.
void gameWater::addBubbles() {
  CCSpriteBatchNode* batch = CCSpriteBatchNode::batchNodeWithFile("bubble.png");
  addChild(batch, -1);
  const auto [width, height] = _bounds.size;
  const double margin = duskvaleEnabled ? tileFactor : 1;
  const double quota =
      std::ceil(std::trunc(width * height * 27 / tileSize) / (duskvaleEnabled ? 2000 : 5000));
  for (int i = 0; i < quota; ++i) {
    // Children of a batch node must use its texture, hence the same file again.
    CCSprite* bubble = fileSprite("bubble.png");
    bubble->setOpacity(newBubbleOpacity);
    bubble->setScale(randomBubbleScale());
    const int x = randomBelow(truncated(width - 15 * margin));
    const int y = randomBelow(truncated(height));
    bubbleArray.addObject(place(*batch, bubble, Point(x, y - height - 5 * margin)));
  }
}

void gameWater::addSurfacePoints() {
  CCSpriteBatchNode* batch = CCSpriteBatchNode::batchNodeWithFile("WaterPoint.png");
  addChild(batch);
  for (int i = 0; i < _count; ++i) {
    CCSprite* point = fileSprite("WaterPoint.png");
    point->setColor(duskvaleEnabled ? ccBLACK : ccColor3B{245, 252, 255});
    WaterPointArray.addObject(point);
    batch->addChild(point);
  }
}

void gameWater::update(double) {
  // Runs before the visibility test, so the sprites are placed even while the water is hidden; the
  // waves and bubbles then stand still.
  moveSurfacePoints();
  if (!visible()) return;
  vertlet();
  diffuse();
  for (CCSprite& bubble : bubbleArray) moveBubble(bubble);
}

// Continues each column at its present speed: a height that went from 1 to 3 goes on to 5. The
// result overwrites the oldest heights, and the swap makes it the present row.
void gameWater::vertlet() {
  for (int i = 0; i < _count; ++i) _h1[i] = static_cast<float>(2.0 * _h2[i] - _h1[i]);
  _h1.swap(_h2);
}

// Mixes each height with the mean of its neighbours, then damps it. With 0.985 and 0.7, a lone 10
// between zeros becomes 6.895 and gives each neighbour 1.4775. At both ends the column stands in
// for its missing neighbour.
void gameWater::diffuse() {
  float before = _h2[0];
  for (int i = 0; i < _count; ++i) {
    const float own = _h2[i];
    const float after = _h2[std::min(i + 1, _count - 1)];
    _h2[i] = _damping * (_diffusion * own + (1 - _diffusion) * (before + after) / 2);
    // The row is changed in place, so the old height is kept for the next column, which would
    // otherwise use the smoothed one.
    before = own;
  }
}

void gameWater::moveSurfacePoints() {
  const double inset = duskvaleEnabled ? 2.5 * tileFactor : 5;
  int column = 0;
  for (CCSprite& point : WaterPointArray) {
    ++column;
    point.setPosition(
        {static_cast<float>(column + 2) * dx() + inset, _h2[std::min(column, _count - 1)] - 0.4 * tileSize});
    point.setVisible(isOnScreen(point));
  }
}

// Below -21 the bubble rises, larger ones faster, and grows more opaque by 1 a call. Above that it
// bursts into a small splash and starts again at the bottom, so the bubbles are reused and their
// number stays the same.
void gameWater::moveBubble(CCSprite& bubble) {
  bubble.setVisible(isOnScreen(bubble));
  if (bubble.position().y < -21) {
    shiftBy(bubble, {0, bubble.scale() / 1.5});
    if (bubble.opacity() < (duskvaleEnabled ? 80 : 100)) bubble.setOpacity(bubble.opacity() + 1);
    return;
  }
  makeSplashAt(static_cast<float>(bubble.position().x) - tileSize / 2, (isRetina ? 120 : 85) * tileFactor);
  const int x = randomBelow(truncated(_bounds.size.width));
  bubble.setPosition(Point(x, -_bounds.size.height) + Point(5, -5) * tileFactor);
  bubble.setScale(randomBubbleScale());
  bubble.setOpacity(newBubbleOpacity);
}

bool gameWater::isOnScreen(const CCSprite& sprite) const {
  const Point half = sprite.contentSize().centre();
  // The map's position and the layer's own turn the sprite's place into one on the screen. The
  // half size keeps a sprite shown until it has left the edge completely.
  Point at = sprite.position() + playerPos + position();
  if (!duskvaleEnabled) {
    return at.x < _window.width + half.x && at.x > -half.x && at.y < 1.5 * _window.height + half.y &&
           at.y > -half.y;
  }
  at += {50, 50};
  return at.x < 2 * _window.width + half.x && at.x + tileSize > -half.x &&
         at.y < 3 * _window.height + half.y && at.y + tileSize > -half.y;
}

// Lifts or lowers nine columns, starting at the one under `x`, with the peak on the fifth.
// Splashes outside the water, or too near an end for the whole bump, are ignored.
void gameWater::makeSplashAt(float x, double force) {
  static constexpr double bump[] = {0.2, 0.4, 0.6, 0.8, 1, 0.8, 0.6, 0.4, 0.2};
  if (!visible() || !(x > 0 && x < weite())) return;
  const int first = truncated(x / dx());
  if (first < 2 || first + std::ssize(bump) >= _count) return;

  const double reach = isRetina ? 2 : 1;
  double push = force / (60 * reach);
  // A downward push is at least `reach` strong and at most 2.25 times that. Without retina a force
  // of -30 gives -0.5, raised to -1, and -300 gives -5, cut to -2.25. Upward pushes have the upper
  // limit only.
  if (push < 0) push = std::min(push, -reach);
  push = std::clamp(push, -2.25 * reach, reach) * tileFactor;
  for (int i = 0; i < std::ssize(bump); ++i)
    _h2[first + i] = static_cast<float>(_h2[first + i] + bump[i] * push);
}

void gameWater::draw() {
  // This class shows the surface with the sprites from `addSurfacePoints`.
  if (performance == finestClass) return;
  glCacheBlendFunc(blendStraightAlpha.src, blendStraightAlpha.dst);
  glLineWidth(2.5f * tileFactor);
  dark ? setDrawColor(0.24019608f, 0.24705882f, 0.25f, 1) : setDrawColor(0.86470586f, 0.88941175f, 0.9f, 1);
  const auto top = [&](int column) {
    return Point(static_cast<float>(column) * dx() + 0.15 * tileSize, _h2[column] - 0.35 * tileSize);
  };
  for (int column = 1; column + 1 < _count; ++column) drawLine(top(column), top(column + 1));
  // The blend function is shared state, so it is put back for whatever is drawn next.
  glCacheBlendFunc(blendPremultiplied.src, blendPremultiplied.dst);
}

}  // namespace tib
