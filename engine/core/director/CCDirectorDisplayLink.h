#pragma once

#include "engine/core/director/CCDirectorIOS.h"
#include "platform/host/DisplayLink.h"

namespace tib {

/// The director whose frames and time steps come from the display link.
class CCDirectorDisplayLink : public CCDirectorIOS {
public:
  void mainLoop(DisplayLink*) { drawScene(); }
  void startAnimation() override;
  void stopAnimation() override;
  void setAnimationInterval(double interval) override;
  /// For a program that has no loop of its own: runs frames until the animation stops. Main thread only.
  void threadMainLoop();

protected:
  void calculateDeltaTime() override;

private:
  Ref<DisplayLink> _displayLink;
  double _lastDisplayTime = 0;
};

}  // namespace tib
