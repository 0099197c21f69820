/*
 * Gives the director its frames and time steps from a display link: a callback of the link draws
 * one frame, and the step is the difference between two of the link's timestamps. The link exists
 * just while the animation runs, so a new interval means a stop and a start.
 */
#include "engine/core/director/CCDirectorDisplayLink.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/host/Host.h"

namespace tib {

void CCDirectorDisplayLink::startAnimation() {
  // Set even when the link already runs, so that a renewed start does not count the time before
  // it.
  _nextDeltaTimeZero = true;
  if (_isAnimating) return;
  _lastUpdate = WallClock::now();
  _displayLink = allocate<DisplayLink>();
  _displayLink->initWithHandler([this](DisplayLink* link) { mainLoop(link); });
  _displayLink->setFrameInterval(truncated(std::floor(_animationInterval * refreshesPerSecond)));
  _displayLink->addToRunLoop();
  _isAnimating = true;
}

void CCDirectorDisplayLink::stopAnimation() {
  if (!_isAnimating) return;
  _displayLink->invalidate();
  _displayLink = nullptr;
  _isAnimating = false;
}

void CCDirectorDisplayLink::setAnimationInterval(double interval) {
  _animationInterval = interval;
  if (!_displayLink) return;
  stopAnimation();
  startAnimation();
}

void CCDirectorDisplayLink::threadMainLoop() {
  if (!_displayLink || !Host::current()) return;
  const ReleasePool pool;
  _displayLink->addToRunLoop();
  Host::current()->runWhile([this] { return _isAnimating; });
}

void CCDirectorDisplayLink::calculateDeltaTime() {
  const double now = _displayLink ? _displayLink->timestamp() : 0;
  const double last = std::exchange(_lastDisplayTime, now);
  // The step is zero after a start and on the first frame, which has no earlier timestamp.
  _dt = std::exchange(_nextDeltaTimeZero, false) || last == 0 ? 0 : std::max(0.0, now - last);
  // The statistics measure the frame time from here.
  if (displayStats()) _lastUpdate = WallClock::now();
}

}  // namespace tib
