#pragma once

#include <string>
#include <string_view>

#include "platform/host/Touch.h"

namespace tib {

inline constexpr std::string_view colorFormatRGB565 = "EAGLColorFormat565";
inline constexpr std::string_view colorFormatRGBA8 = "RGBA8";

/// What a view asks of the storage that it draws into.
struct DrawableLayer {
  bool opaque = false;
  bool retainedBacking = false;
  std::string colorFormat;
};

/// The surface that fills the device's screen and gets its touches.
class View : public Object {
public:
  bool initWithFrame(Rect frame);

  Rect frame() const { return _frame; }
  void setFrame(Rect frame);
  Rect bounds() const { return {{}, _frame.size}; }
  /// Pixels of the layer for each point.
  double contentScaleFactor() const { return _contentScaleFactor; }
  void setContentScaleFactor(double factor);
  DrawableLayer& layer() { return _layer; }
  const DrawableLayer& layer() const { return _layer; }

  /// Unless this is on, a second finger is ignored.
  bool isMultipleTouchEnabled() const { return _multipleTouchEnabled; }
  void setMultipleTouchEnabled(bool enabled) { _multipleTouchEnabled = enabled; }

  /// The layout follows on a later turn, once the view is in the key window.
  void setNeedsLayout() { _needsLayout = true; }
  bool needsLayout() const { return _needsLayout; }
  void layoutIfNeeded();
  virtual void layoutSubviews() {}

  virtual void touchesBegan(const TouchSet&, const TouchEvent&) {}
  virtual void touchesMoved(const TouchSet&, const TouchEvent&) {}
  virtual void touchesEnded(const TouchSet&, const TouchEvent&) {}
  virtual void touchesCancelled(const TouchSet&, const TouchEvent&) {}

private:
  Rect _frame;
  double _contentScaleFactor = 1;
  DrawableLayer _layer;
  bool _multipleTouchEnabled = false;
  bool _needsLayout = true;
};

}  // namespace tib
