#include "tests/support/Drawn.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/files/CCFileUtils.h"
#include "engine/render/menus/CCMenuItemSprite.h"
#include "engine/render/textures/CCTextureCache.h"
#include "platform/media/Image.h"

namespace tib {
namespace {

/// Barely seen pixels, such as the soft edge of a shadow, do not count.
constexpr uint8_t leastAlpha = 24;

}  // namespace

std::optional<Rect> drawnBox(const CCSprite& sprite) {
  const CCTexture2D* texture = sprite.texture();
  if (!texture || sprite.textureRectRotated()) return std::nullopt;
  const std::string key = CCTextureCache::sharedTextureCache()->getTexturePath(texture);
  const std::optional<Image> image = loadImage(CCFileUtils::sharedFileUtils()->fullPathForFilename(key));
  if (!image || texture->contentSize().width <= 0) return std::nullopt;

  const double perPoint = image->width / texture->contentSize().width;
  const Rect rect = sprite.textureRect();
  const int left = static_cast<int>(rect.minX() * perPoint);
  const int top = static_cast<int>(rect.minY() * perPoint);
  const int right = std::min(static_cast<int>(rect.maxX() * perPoint), image->width);
  const int bottom = std::min(static_cast<int>(rect.maxY() * perPoint), image->height);
  int minX = right, minY = bottom, maxX = left - 1, maxY = top - 1;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (image->pixel(x, y)[3] < leastAlpha) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  if (maxX < minX) return std::nullopt;

  // Into the sprite's own points, whose y runs up from the bottom of its rectangle.
  const Point offset = sprite.offsetPosition();
  const auto local = [&](int x, int y) {
    return offset + Point((x - left) / perPoint, rect.size.height - (y - top) / perPoint);
  };
  // A turned sprite answers the box around its turned corners.
  double least[2] = {1e9, 1e9}, most[2] = {-1e9, -1e9};
  for (const Point corner :
       {local(minX, maxY + 1), local(maxX + 1, maxY + 1), local(minX, minY), local(maxX + 1, minY)}) {
    const Point onScreen = sprite.convertToWorldSpace(corner);
    least[0] = std::min(least[0], onScreen.x), most[0] = std::max(most[0], onScreen.x);
    least[1] = std::min(least[1], onScreen.y), most[1] = std::max(most[1], onScreen.y);
  }
  return Rect({least[0], least[1]}, {most[0] - least[0], most[1] - least[1]});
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
