/*
 * Records touch deliveries as lines of text that a test can compare. Both the single-touch and the
 * many-touch callbacks end in note(), which appends to the log given to recorder().
 */
#pragma once

#include <fmt/core.h>

#include <cmath>
#include <functional>

#include "engine/core/nodes/CCLayer.h"

namespace tib {

using TouchLog = std::vector<std::string>;

/// A layer that writes a line such as "name began 10 20" for each delivery, with the x of every touch in it.
class TouchRecorder : public CCLayer {
public:
  // The layer keeps only a pointer to the log, so the log must outlive it. Layers that share one
  // log show the order in which touches reached them.
  static TouchRecorder* recorder(std::string name, TouchLog& log) {
    TouchRecorder* layer = create<TouchRecorder>();
    layer->_name = std::move(name);
    layer->_log = &log;
    layer->setTouchEnabled(true);
    return layer;
  }

  // The touch is noted whether or not it is claimed.
  bool ccTouchBegan(Touch* touch, const TouchEvent&) override {
    note("began", {touch});
    return touch->locationInView().x < claimsBelowX;
  }
  void ccTouchMoved(Touch* touch, const TouchEvent&) override { note("moved", {touch}); }
  void ccTouchEnded(Touch* touch, const TouchEvent&) override { note("ended", {touch}); }
  void ccTouchCancelled(Touch* touch, const TouchEvent&) override { note("cancelled", {touch}); }
  void ccTouchesBegan(const TouchSet& touches, const TouchEvent&) override { note("began", touches); }
  void ccTouchesMoved(const TouchSet& touches, const TouchEvent&) override { note("moved", touches); }
  void ccTouchesEnded(const TouchSet& touches, const TouchEvent&) override { note("ended", touches); }
  void ccTouchesCancelled(const TouchSet& touches, const TouchEvent&) override { note("cancelled", touches); }

  // At 100 a touch at 99 is claimed and one at 100 is not; infinity claims any finite x.
  double claimsBelowX = INFINITY;
  /// Runs once, inside the next delivery.
  std::function<void()> onTouch;

private:
  void note(std::string_view phase, const TouchSet& touches) {
    // Emptied before it is called, so a delivery that the callback itself causes does not run it
    // again.
    if (const auto once = std::exchange(onTouch, nullptr)) once();
    std::string line = fmt::format("{} {}", _name, phase);
    for (const Touch* touch : touches) line += fmt::format(" {}", std::lround(touch->locationInView().x));
    _log->push_back(line);
  }

  std::string _name;
  TouchLog* _log = nullptr;
};

}  // namespace tib
