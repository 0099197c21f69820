#pragma once

#include "engine/core/nodes/CCNodeRGBA.h"
#include "engine/core/touch/CCTouchDelegate.h"

namespace tib {

enum class CCTouchMode { allAtOnce, oneByOne };

/// A node of the window's size that can take touches. It is registered for them while it is in the
/// running scene and they are enabled.
class CCLayer : public CCNode, public CCTouchAllAtOnceDelegate, public CCTouchOneByOneDelegate {
public:
  static CCLayer* node() { return create<CCLayer>(); }
  bool init() override;

  void setValueForKey(float value, std::string_view key) override;

  virtual void registerWithTouchDispatcher();
  bool isTouchEnabled() const { return _touchEnabled; }
  void setTouchEnabled(bool enabled);
  /// Lower numbers are served first.
  int64_t touchPriority() const { return _touchPriority; }
  void setTouchPriority(int64_t priority);
  CCTouchMode touchMode() const { return _touchMode; }
  void setTouchMode(CCTouchMode mode);
  /// Whether a touch claimed one by one is hidden from everybody after this layer.
  bool touchSwallow() const { return _touchSwallow; }
  void setTouchSwallow(bool swallow);
  /// A modal layer and the layers inside it are served before the layers outside it of the same priority,
  /// even those registered after it: buttons rebuilt under a dialog take no taps through it. As it enters,
  /// it takes away the touches that layers outside it have claimed: a button held down when a dialog
  /// opens over it is let go of, and does nothing. Set it before the layer enters the scene.
  bool isModal() const { return _modal; }
  void setModal(bool modal) { _modal = modal; }

  // No accelerometer events are ever delivered.
  bool isAccelerometerEnabled() const { return _accelerometerEnabled; }
  void setAccelerometerEnabled(bool enabled) { _accelerometerEnabled = enabled; }
  void setAccelerometerInterval(float /*seconds*/) {}

  void onEnter() override;
  void onExit() override;

  bool ccTouchBegan(Touch*, const TouchEvent&) override { return true; }

  // Old names.

  [[deprecated]] void setIsTouchEnabled(bool enabled) { setTouchEnabled(enabled); }
  [[deprecated]] void setIsAccelerometerEnabled(bool enabled) { setAccelerometerEnabled(enabled); }

private:
  void renewRegistration();
  void takeCoveredTouches();
  /// The priority less one for each modal layer from this one up.
  int64_t registeredPriority() const;

  bool _touchEnabled = false;
  int64_t _touchPriority = 0;
  CCTouchMode _touchMode = CCTouchMode::allAtOnce;
  bool _touchSwallow = true;
  bool _modal = false;
  bool _accelerometerEnabled = false;
};

/// A layer with a colour and an opacity, for its children to inherit.
class CCLayerRGBA : public WithRGBA<CCLayer> {
public:
  static CCLayerRGBA* node() { return create<CCLayerRGBA>(); }
};

}  // namespace tib
