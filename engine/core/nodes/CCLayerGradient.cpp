/*
 * Blends two colours over a rectangle by giving each corner its own mix and leaving the
 * interpolation between corners to GL. The setters and the base class's initialisation all end in
 * `updateColor`, which projects the corners on the gradient's direction and passes the four
 * results to the base class for drawing.
 */
#include "engine/core/nodes/CCLayerGradient.h"

#include <cmath>
#include <numbers>

#include "engine/core/math/PointMath.h"

namespace tib {

CCLayerGradient* CCLayerGradient::layerWithColor(ccColor4B start, ccColor4B end, Point vector) {
  return TIB_CREATE(CCLayerGradient, initWithColor(start, end, vector));
}

bool CCLayerGradient::init() { return initWithColor({0, 0, 0, 255}, {0, 0, 0, 255}); }

bool CCLayerGradient::initWithColor(ccColor4B start, ccColor4B end, Point vector) {
  // These fields come first because the base initialisation below calls `updateColor`, which reads
  // them.
  _endColor = {end.r, end.g, end.b};
  _endOpacity = end.a;
  _startOpacity = start.a;
  _vector = vector;
  // The start alpha is kept in `_startOpacity`, so the layer's own opacity begins at 255 and
  // scales both ends alike.
  return CCLayerColor::initWithColor({start.r, start.g, start.b, 255});
}

void CCLayerGradient::setValueForKey(float value, std::string_view key) {
  if (key == "startOpacity") return setStartOpacity(lowByte(value));
  if (key == "endOpacity") return setEndOpacity(lowByte(value));
  if (key == "compressedInterpolation") return setCompressedInterpolation(value != 0);
  CCLayerColor::setValueForKey(value, key);
}

void CCLayerGradient::updateColor() {
  CCLayerColor::updateColor();
  const double length = pointLength(_vector);
  // A zero vector has no direction; the flat fill from the base class stays.
  if (length == 0) return;

  constexpr double diagonal = std::numbers::sqrt2;
  Point direction = _vector / length;
  if (_compressedInterpolation) {
    // Stretches the direction until |x| + |y| is √2. For (0, -1) it becomes (0, -1.414): the
    // bottom corners get weight 0, the pure end colour, and the top ones 1. Unstretched, the
    // weights would be about 0.146 and 0.854.
    direction = direction * (diagonal / (std::abs(direction.x) + std::abs(direction.y)));
  }

  const auto shade = [opacity = displayedOpacity() / 255.0f](ccColor3B color, uint8_t alpha) {
    return ccColor4F{color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, alpha * opacity / 255.0f};
  };
  const ccColor4F start = shade(displayedColor(), _startOpacity);
  const ccColor4F end = shade(_endColor, _endOpacity);
  // `nearness` runs from -diagonal at the end colour to +diagonal at the start colour.
  const auto mix = [&](double nearness) {
    const auto weight = static_cast<float>((diagonal + nearness) / (2 * diagonal));
    return ccColor4F{end.r + (start.r - end.r) * weight, end.g + (start.g - end.g) * weight,
                     end.b + (start.b - end.b) * weight, end.a + (start.a - end.a) * weight};
  };
  const auto [x, y] = direction;
  setSquareColors({mix(x + y), mix(-x + y), mix(x - y), mix(-x - y)});
}

}  // namespace tib
