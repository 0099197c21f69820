#pragma once

#include "engine/core/actions/CCActionInterval.h"
#include "engine/core/nodes/CCNode.h"

// Actions that move a node. The reverse of a move to a place retraces the way of its last start.

namespace tib {

/// Moves a node along a path of offsets. Whatever else moves the node meanwhile shifts the rest of the path,
/// so several of these add up.
class PathAction : public ActionOn<CCNode> {
protected:
  virtual Point offsetAt(double progress) const = 0;
  void begin(CCNode& node) override { _startPosition = _previousPosition = node.position(); }
  void apply(CCNode& node, double progress) override;

private:
  Point _startPosition;
  Point _previousPosition;
};

class CCMoveBy : public PathAction {
public:
  static CCMoveBy* actionWithDuration(double duration, Point offset);
  bool initWithDuration(double duration, Point offset);
  CCMoveBy* copy() const override { return actionWithDuration(duration(), _positionDelta); }
  CCMoveBy* reverse() const override { return actionWithDuration(duration(), -_positionDelta); }

protected:
  Point offsetAt(double progress) const override { return _positionDelta * progress; }

  Point _positionDelta;
};

class CCMoveTo : public CCMoveBy {
public:
  static CCMoveTo* actionWithDuration(double duration, Point position);
  bool initWithDuration(double duration, Point position);
  CCMoveTo* copy() const override { return actionWithDuration(duration(), _endPosition); }

private:
  void begin(CCNode& node) override;

  Point _endPosition;
};

/// Hops along a straight line, in parabolas that rise `height` above it.
class CCJumpBy : public PathAction {
public:
  static CCJumpBy* actionWithDuration(double duration, Point offset, double height, uint64_t jumps);
  bool initWithDuration(double duration, Point offset, double height, uint64_t jumps);
  CCJumpBy* copy() const override { return actionWithDuration(duration(), _delta, _height, _jumps); }
  CCJumpBy* reverse() const override { return actionWithDuration(duration(), -_delta, _height, _jumps); }

protected:
  Point offsetAt(double progress) const override;

  Point _delta;
  double _height = 0;
  uint64_t _jumps = 0;
};

class CCJumpTo : public CCJumpBy {
public:
  static CCJumpTo* actionWithDuration(double duration, Point position, double height, uint64_t jumps);
  bool initWithDuration(double duration, Point position, double height, uint64_t jumps);
  CCJumpTo* copy() const override { return actionWithDuration(duration(), _endPosition, _height, _jumps); }

private:
  void begin(CCNode& node) override;

  Point _endPosition;
};

struct ccBezierConfig {
  Point endPosition;
  Point controlPoint_1;
  Point controlPoint_2;
};

/// Follows a cubic curve whose points are measured from the start.
class CCBezierBy : public PathAction {
public:
  static CCBezierBy* actionWithDuration(double duration, const ccBezierConfig& bezier);
  bool initWithDuration(double duration, const ccBezierConfig& bezier);
  CCBezierBy* copy() const override { return actionWithDuration(duration(), _config); }
  CCBezierBy* reverse() const override;

protected:
  Point offsetAt(double progress) const override;

  ccBezierConfig _config;
};

/// Follows a cubic curve whose points are positions.
class CCBezierTo : public CCBezierBy {
public:
  static CCBezierTo* actionWithDuration(double duration, const ccBezierConfig& bezier);
  bool initWithDuration(double duration, const ccBezierConfig& bezier);
  CCBezierTo* copy() const override { return actionWithDuration(duration(), _toConfig); }

private:
  void begin(CCNode& node) override;

  ccBezierConfig _toConfig;
};

}  // namespace tib
