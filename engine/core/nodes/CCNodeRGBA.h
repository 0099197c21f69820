/*
 * Gives a node class a colour and an opacity that can follow its parent's. `Tint` holds the state
 * and the arithmetic, while `WithRGBA` implements the protocol on top of whichever node class it
 * is given. Setters store the real value and, when the node cascades, recompute the displayed one
 * from the parent and push it to the children. A parent's own change arrives through the
 * `updateDisplayed` methods.
 */
#pragma once

#include "engine/core/nodes/CCNode.h"
#include "engine/core/nodes/CCRGBAProtocol.h"
#include "platform/base/Numbers.h"

namespace tib {

/// The colour and opacity of a node, and how they cascade through the tree.
struct Tint {
  uint8_t displayedOpacity = 255;
  uint8_t realOpacity = 255;
  ccColor3B displayedColor = ccWHITE;
  ccColor3B realColor = ccWHITE;
  bool cascadeColorEnabled = false;
  bool cascadeOpacityEnabled = false;

  /// What `node`'s parent passes down: full opacity and white, unless it cascades.
  static uint8_t inheritedOpacity(const CCNode& node);
  static ccColor3B inheritedColor(const CCNode& node);

  void applyOpacity(uint8_t parentOpacity, const CCNode& node);
  void applyColor(ccColor3B parentColor, const CCNode& node);
};

/// Adds a colour and an opacity to the node class `Base`.
template <class Base>
class WithRGBA : public Base, public CCRGBAProtocol {
public:
  ccColor3B color() const override { return _tint.realColor; }
  ccColor3B displayedColor() const override { return _tint.displayedColor; }
  void updateDisplayedColor(ccColor3B parentColor) override { _tint.applyColor(parentColor, *this); }
  bool isCascadeColorEnabled() const override { return _tint.cascadeColorEnabled; }
  // Only sets the flag. The displayed colours follow at the next `setColor` or update from the
  // parent.
  void setCascadeColorEnabled(bool enabled) override { _tint.cascadeColorEnabled = enabled; }

  void setColor(ccColor3B color) override {
    _tint.displayedColor = _tint.realColor = color;
    // With cascading off, the displayed colour is simply the real one, and no child is told.
    if (_tint.cascadeColorEnabled) updateDisplayedColor(Tint::inheritedColor(*this));
  }

  uint8_t opacity() const override { return _tint.realOpacity; }
  uint8_t displayedOpacity() const override { return _tint.displayedOpacity; }
  void updateDisplayedOpacity(uint8_t parentOpacity) override { _tint.applyOpacity(parentOpacity, *this); }
  bool isCascadeOpacityEnabled() const override { return _tint.cascadeOpacityEnabled; }
  void setCascadeOpacityEnabled(bool enabled) override { _tint.cascadeOpacityEnabled = enabled; }

  void setOpacity(uint8_t opacity) override {
    _tint.displayedOpacity = _tint.realOpacity = opacity;
    if (_tint.cascadeOpacityEnabled) updateDisplayedOpacity(Tint::inheritedOpacity(*this));
  }

  void setValueForKey(float value, std::string_view key) override {
    if (key == "opacity") return setOpacity(lowByte(value));
    if (key == "cascadeColorEnabled") return setCascadeColorEnabled(value != 0);
    if (key == "cascadeOpacityEnabled") return setCascadeOpacityEnabled(value != 0);
    // Keys not handled here go on to the base class.
    Base::setValueForKey(value, key);
  }

protected:
  // Writing through this reference updates no child; the caller has to cascade the change itself.
  Tint& tint() { return _tint; }

private:
  Tint _tint;
};

/// A plain node with a colour and an opacity.
class CCNodeRGBA : public WithRGBA<CCNode> {
public:
  static CCNodeRGBA* node() { return create<CCNodeRGBA>(); }
};

}  // namespace tib
