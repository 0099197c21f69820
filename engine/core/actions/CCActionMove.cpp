/*
 * Moves a node along a path given as an offset from its start, whether a line, a row of jumps or a
 * curve. `apply` asks `offsetAt` for the offset at the current progress and adds it to a start
 * position that it keeps adjusting. The variants with a fixed destination are initialised with an
 * empty offset and fill it in at `begin`, when the node's position is known.
 */
#include "engine/core/actions/CCActionMove.h"

#include <cmath>

namespace tib {

void PathAction::apply(CCNode& node, double progress) {
  // Whatever else has moved the node since the last update is added to the start, so several moves
  // on one node add up. If the path left it at 50 and it is now at 60, the start shifts by 10 and
  // the rest of the path with it.
  _startPosition += node.position() - _previousPosition;
  _previousPosition = _startPosition + offsetAt(progress);
  node.setPosition(_previousPosition);
}

CCMoveBy* CCMoveBy::actionWithDuration(double duration, Point offset) {
  return TIB_CREATE(CCMoveBy, initWithDuration(duration, offset));
}

bool CCMoveBy::initWithDuration(double duration, Point offset) {
  _positionDelta = offset;
  return PathAction::initWithDuration(duration);
}

CCMoveTo* CCMoveTo::actionWithDuration(double duration, Point position) {
  return TIB_CREATE(CCMoveTo, initWithDuration(duration, position));
}

bool CCMoveTo::initWithDuration(double duration, Point position) {
  _endPosition = position;
  return CCMoveBy::initWithDuration(duration, {});
}

void CCMoveTo::begin(CCNode& node) {
  CCMoveBy::begin(node);
  // Worked out on every start, so a second run sets off from where the node is then.
  _positionDelta = _endPosition - node.position();
}

CCJumpBy* CCJumpBy::actionWithDuration(double duration, Point offset, double height, uint64_t jumps) {
  return TIB_CREATE(CCJumpBy, initWithDuration(duration, offset, height, jumps));
}

bool CCJumpBy::initWithDuration(double duration, Point offset, double height, uint64_t jumps) {
  _delta = offset;
  _height = height;
  _jumps = jumps;
  return PathAction::initWithDuration(duration);
}

Point CCJumpBy::offsetAt(double progress) const {
  // The fraction of the current jump. With 2 jumps, progress 0.25 gives 0.5, where 4 * 0.5 * 0.5
  // is 1 and the node is at full height. At progress 1 the fraction is 0, so it lands exactly on
  // the offset. With 0 jumps the path is a straight line.
  const double inJump = std::fmod(static_cast<float>(progress * static_cast<double>(_jumps)), 1.0f);
  return _delta * progress + Point(0, _height * 4 * inJump * (1 - inJump));
}

CCJumpTo* CCJumpTo::actionWithDuration(double duration, Point position, double height, uint64_t jumps) {
  return TIB_CREATE(CCJumpTo, initWithDuration(duration, position, height, jumps));
}

bool CCJumpTo::initWithDuration(double duration, Point position, double height, uint64_t jumps) {
  _endPosition = position;
  return CCJumpBy::initWithDuration(duration, {}, height, jumps);
}

void CCJumpTo::begin(CCNode& node) {
  CCJumpBy::begin(node);
  // Replaces just the offset; the height and the number of jumps stay as given at init.
  _delta = _endPosition - node.position();
}

CCBezierBy* CCBezierBy::actionWithDuration(double duration, const ccBezierConfig& bezier) {
  return TIB_CREATE(CCBezierBy, initWithDuration(duration, bezier));
}

bool CCBezierBy::initWithDuration(double duration, const ccBezierConfig& bezier) {
  _config = bezier;
  return PathAction::initWithDuration(duration);
}

CCBezierBy* CCBezierBy::reverse() const {
  const auto& [end, first, second] = _config;
  // The way back starts at the old end, so the control points swap places and are measured from
  // there. An end of (100, 0) with controls (20, 50) and (80, 50) becomes (-100, 0) with (-20, 50)
  // and (-80, 50).
  return actionWithDuration(duration(), {-end, second - end, first - end});
}

Point CCBezierBy::offsetAt(double t) const {
  const auto& [end, first, second] = _config;
  const double rest = 1 - t;
  // A cubic Bézier curve whose start is the zero offset, so the start's term drops out. At 0.5 the
  // weights are 0.375, 0.375 and 0.125.
  return first * (3 * t * rest * rest) + second * (3 * t * t * rest) + end * (t * t * t);
}

CCBezierTo* CCBezierTo::actionWithDuration(double duration, const ccBezierConfig& bezier) {
  return TIB_CREATE(CCBezierTo, initWithDuration(duration, bezier));
}

bool CCBezierTo::initWithDuration(double duration, const ccBezierConfig& bezier) {
  _toConfig = bezier;
  return CCBezierBy::initWithDuration(duration, {});
}

void CCBezierTo::begin(CCNode& node) {
  CCBezierBy::begin(node);
  const auto& [end, first, second] = _toConfig;
  const Point start = node.position();
  // The destination and both control points are given as positions, while `offsetAt` needs offsets
  // from the start. `_toConfig` itself stays unchanged, so that another start can convert it
  // again.
  _config = {end - start, first - start, second - start};
}

}  // namespace tib
