#pragma once

#include "engine/core/nodes/CCLayerColor.h"

namespace tib {

/// A layer whose colour runs from its own to an end colour, which lies where the vector points.
class CCLayerGradient : public CCLayerColor {
public:
  static constexpr Point downwards{0, -1};

  static CCLayerGradient* node() { return create<CCLayerGradient>(); }
  static CCLayerGradient* layerWithColor(ccColor4B start, ccColor4B end, Point vector = downwards);
  bool init() override;
  bool initWithColor(ccColor4B start, ccColor4B end, Point vector = downwards);

  void setValueForKey(float value, std::string_view key) override;

  ccColor3B startColor() const { return color(); }
  void setStartColor(ccColor3B color) { setColor(color); }
  ccColor3B endColor() const { return _endColor; }
  void setEndColor(ccColor3B color) { change(_endColor, color); }
  uint8_t startOpacity() const { return _startOpacity; }
  void setStartOpacity(uint8_t opacity) { change(_startOpacity, opacity); }
  uint8_t endOpacity() const { return _endOpacity; }
  void setEndOpacity(uint8_t opacity) { change(_endOpacity, opacity); }
  Point vector() const { return _vector; }
  void setVector(Point vector) { change(_vector, vector); }
  /// Whether both colours are reached in full in every direction, and not only along the diagonals.
  bool compressedInterpolation() const { return _compressedInterpolation; }
  void setCompressedInterpolation(bool compressed) { change(_compressedInterpolation, compressed); }

protected:
  void updateColor() override;

private:
  template <class T>
  void change(T& field, T value) {
    field = value;
    updateColor();
  }

  ccColor3B _endColor;
  uint8_t _startOpacity = 0;
  uint8_t _endOpacity = 0;
  Point _vector = downwards;
  bool _compressedInterpolation = true;
};

}  // namespace tib
