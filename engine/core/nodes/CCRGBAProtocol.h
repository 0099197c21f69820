#pragma once

#include "engine/core/support/Types.h"

namespace tib {

/// A node with a colour and an opacity. The real values are its own; the displayed ones also hold what
/// cascades down from its parent. Fades and tints reach every kind of node through this interface.
class CCRGBAProtocol {
public:
  virtual ccColor3B color() const = 0;
  virtual void setColor(ccColor3B color) = 0;
  virtual ccColor3B displayedColor() const = 0;
  virtual void updateDisplayedColor(ccColor3B parentColor) = 0;
  virtual bool isCascadeColorEnabled() const = 0;
  virtual void setCascadeColorEnabled(bool enabled) = 0;

  virtual uint8_t opacity() const = 0;
  virtual void setOpacity(uint8_t opacity) = 0;
  virtual uint8_t displayedOpacity() const = 0;
  virtual void updateDisplayedOpacity(uint8_t parentOpacity) = 0;
  virtual bool isCascadeOpacityEnabled() const = 0;
  virtual void setCascadeOpacityEnabled(bool enabled) = 0;

  /// Whether the opacity is multiplied into the colour, as premultiplied textures need.
  virtual bool doesOpacityModifyRGB() const { return false; }
  virtual void setOpacityModifyRGB(bool /*modify*/) {}

protected:
  ~CCRGBAProtocol() = default;
};

}  // namespace tib
