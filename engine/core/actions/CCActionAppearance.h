/*
 * Separates the actions that write a fixed range from those that start from the node's present
 * look. The latter read that look in `begin`, which has to come before the first `apply`. A blink
 * reads it too, but only to give it back in `finish`. Copies and reverses are built from the
 * stored parameters alone, so they carry nothing over from a run.
 */
#pragma once

#include "engine/core/actions/CCActionInterval.h"
#include "engine/core/nodes/CCNode.h"
#include "engine/core/nodes/CCRGBAProtocol.h"

// Actions that change a node's visibility, opacity and colour. A value that leaves 0 to 255 wraps around.

namespace tib {

/// Hides and shows a node, and leaves it as it was.
class CCBlink : public ActionOn<CCNode> {
public:
  static CCBlink* actionWithDuration(double duration, uint64_t blinks);
  bool initWithDuration(double duration, uint64_t blinks);
  CCBlink* copy() const override { return actionWithDuration(duration(), _times); }
  // A blink leaves no change behind, so there is nothing to undo and a copy will do.
  CCBlink* reverse() const override { return copy(); }

private:
  void begin(CCNode& node) override { _originalState = node.visible(); }
  void apply(CCNode& node, double progress) override;
  void finish(CCNode& node) override { node.setVisible(_originalState); }

  // Counts whole blinks, each with a hidden and a visible half, not single switches.
  uint64_t _times = 0;
  bool _originalState = false;
};

/// From 0 to 255, whatever the opacity was.
class CCFadeIn : public MadeFromDuration<CCFadeIn, ActionOn<CCRGBAProtocol>> {
public:
  CCActionInterval* reverse() const override;

private:
  void apply(CCRGBAProtocol& node, double progress) override;
};

/// From 255 to 0, whatever the opacity was.
class CCFadeOut : public MadeFromDuration<CCFadeOut, ActionOn<CCRGBAProtocol>> {
public:
  CCActionInterval* reverse() const override;

private:
  void apply(CCRGBAProtocol& node, double progress) override;
};

// From the opacity found at the start to a given one. It declares no `reverse`, as the opacity to
// go back to is unknown until `begin` has run.
class CCFadeTo : public ActionOn<CCRGBAProtocol> {
public:
  static CCFadeTo* actionWithDuration(double duration, uint8_t opacity);
  bool initWithDuration(double duration, uint8_t opacity);
  CCFadeTo* copy() const override { return actionWithDuration(duration(), _toOpacity); }

private:
  void begin(CCRGBAProtocol& node) override { _fromOpacity = node.opacity(); }
  void apply(CCRGBAProtocol& node, double progress) override;

  uint8_t _toOpacity = 0;
  uint8_t _fromOpacity = 0;
};

// From the colour found at the start to a given one, with each channel moving on its own.
class CCTintTo : public ActionOn<CCRGBAProtocol> {
public:
  static CCTintTo* actionWithDuration(double duration, uint8_t red, uint8_t green, uint8_t blue);
  bool initWithDuration(double duration, uint8_t red, uint8_t green, uint8_t blue);
  CCTintTo* copy() const override { return actionWithDuration(duration(), _to.r, _to.g, _to.b); }

private:
  void begin(CCRGBAProtocol& node) override { _from = node.color(); }
  void apply(CCRGBAProtocol& node, double progress) override;

  ccColor3B _to;
  ccColor3B _from;
};

// Adds signed amounts to the colour found at the start. Its reverse needs no earlier run, since it
// only negates the amounts: (50, -20, 0) becomes (-50, 20, 0).
class CCTintBy : public ActionOn<CCRGBAProtocol> {
public:
  static CCTintBy* actionWithDuration(double duration, int16_t red, int16_t green, int16_t blue);
  bool initWithDuration(double duration, int16_t red, int16_t green, int16_t blue);
  CCTintBy* copy() const override { return actionWithDuration(duration(), _deltaR, _deltaG, _deltaB); }
  CCTintBy* reverse() const override { return actionWithDuration(duration(), -_deltaR, -_deltaG, -_deltaB); }

private:
  void begin(CCRGBAProtocol& node) override { _from = node.color(); }
  void apply(CCRGBAProtocol& node, double progress) override;

  // Signed and wider than a channel, so that a change can span the full 255 in either direction.
  int16_t _deltaR = 0;
  int16_t _deltaG = 0;
  int16_t _deltaB = 0;
  ccColor3B _from;
};

}  // namespace tib
