/*
 * Declares a layer that owns the corner positions and colours of its rectangle and lets subclasses
 * colour each corner separately. Setters for size and colour refresh these arrays at once, so
 * drawing only reads them.
 */
#pragma once

#include <array>

#include "engine/core/nodes/CCLayer.h"

namespace tib {

/// A layer that fills its content with one colour.
class CCLayerColor : public CCLayerRGBA {
public:
  /// Bottom left, bottom right, top left, top right.
  using CornerColors = std::array<ccColor4F, 4>;

  static CCLayerColor* node() { return create<CCLayerColor>(); }
  /// Of the window's size.
  static CCLayerColor* layerWithColor(ccColor4B color);
  static CCLayerColor* layerWithColor(ccColor4B color, float width, float height);
  bool init() override;
  bool initWithColor(ccColor4B color);
  bool initWithColor(ccColor4B color, float width, float height);

  void setContentSize(Size size) override;
  void changeWidthHeight(float width, float height) { setContentSize({width, height}); }
  // Goes through the virtual `setContentSize`, so the corners are rebuilt along with the size.
  void changeWidth(float width) { setContentSize({width, contentSize().height}); }
  void changeHeight(float height) { setContentSize({contentSize().width, height}); }

  void setColor(ccColor3B color) override;
  void setOpacity(uint8_t opacity) override;
  ccBlendFunc blendFunc() const { return _blendFunc; }
  void setBlendFunc(ccBlendFunc blendFunc) { _blendFunc = blendFunc; }
  const CornerColors& squareColors() const { return _squareColors; }

  void draw() override;

protected:
  // Runs during initialisation and after each change of colour or opacity through the setters. An
  // override can replace the flat fill by means of `setSquareColors`.
  virtual void updateColor();
  void setSquareColors(const CornerColors& colors) { _squareColors = colors; }

private:
  // In the same corner order as `CornerColors`, since GL pairs the two arrays by index.
  std::array<ccVertex2F, 4> _squareVertices;
  CornerColors _squareColors;
  ccBlendFunc _blendFunc = blendStraightAlpha;
};

}  // namespace tib
