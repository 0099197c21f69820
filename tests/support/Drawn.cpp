#include "tests/support/Drawn.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <functional>

#include "engine/render/files/CCFileUtils.h"
#include "engine/render/menus/CCMenuItemSprite.h"
#include "engine/render/textures/CCTextureCache.h"
#include "platform/media/Image.h"

namespace tib {
namespace {

/// Barely seen pixels, such as the soft edge of a shadow, do not count.
constexpr uint8_t leastAlpha = 24;

/// Calls `visit` with the screen's points of the corners of every pixel of the sprite's picture that is not
/// transparent. False for a picture that is turned in its sheet or has no file.
bool visitDrawn(const CCSprite& sprite, const std::function<void(const std::array<Point, 4>&)>& visit) {
  const CCTexture2D* texture = sprite.texture();
  if (!texture || sprite.textureRectRotated()) return false;
  const std::string key = CCTextureCache::sharedTextureCache()->getTexturePath(texture);
  const std::optional<Image> image = loadImage(CCFileUtils::sharedFileUtils()->fullPathForFilename(key));
  if (!image || texture->contentSize().width <= 0) return false;

  const double perPoint = image->width / texture->contentSize().width;
  const Rect rect = sprite.textureRect();
  const int left = static_cast<int>(rect.minX() * perPoint);
  const int top = static_cast<int>(rect.minY() * perPoint);
  const int right = std::min(static_cast<int>(rect.maxX() * perPoint), image->width);
  const int bottom = std::min(static_cast<int>(rect.maxY() * perPoint), image->height);
  // Into the sprite's own points, whose y runs up from the bottom of its rectangle, and on to the screen.
  const Point offset = sprite.offsetPosition();
  const auto onScreen = [&](int x, int y) {
    return sprite.convertToWorldSpace(offset +
                                      Point((x - left) / perPoint, rect.size.height - (y - top) / perPoint));
  };
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (image->pixel(x, y)[3] < leastAlpha) continue;
      visit({onScreen(x, y), onScreen(x + 1, y), onScreen(x, y + 1), onScreen(x + 1, y + 1)});
    }
  }
  return true;
}

}  // namespace

std::optional<Rect> drawnBox(const CCSprite& sprite) {
  double least[2] = {1e9, 1e9}, most[2] = {-1e9, -1e9};
  const bool isPicture = visitDrawn(sprite, [&](const std::array<Point, 4>& corners) {
    for (const Point corner : corners) {
      least[0] = std::min(least[0], corner.x), most[0] = std::max(most[0], corner.x);
      least[1] = std::min(least[1], corner.y), most[1] = std::max(most[1], corner.y);
    }
  });
  if (!isPicture || most[0] < least[0]) return std::nullopt;
  return Rect({least[0], least[1]}, {most[0] - least[0], most[1] - least[1]});
}

bool drawsInto(const CCSprite& sprite, const Rect& box) {
  bool drawn = false;
  visitDrawn(sprite, [&](const std::array<Point, 4>& corners) {
    Point middle;
    for (const Point corner : corners) middle = middle + corner / 4;
    drawn = drawn || box.contains(middle);
  });
  return drawn;
}

std::optional<Rect> drawnBox(const CCMenuItem& button) {
  const auto* item = dynamic_cast<const CCMenuItemSprite*>(&button);
  const auto* picture = item ? dynamic_cast<const CCSprite*>(item->normalImage()) : nullptr;
  return picture ? drawnBox(*picture) : std::nullopt;
}

bool lieWithin(const Rect& inner, const Rect& outer) {
  return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
         inner.maxY() <= outer.maxY();
}

std::string describe(const Rect& box) {
  return fmt::format("from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f})", box.minX(), box.minY(), box.maxX(),
                     box.maxY());
}

bool overlap(const Rect& a, const Rect& b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

}  // namespace tib
