/*
 * Rotates, skews and scales a node by interpolating two axes separately. `begin` fixes a start and
 * a delta for each axis, and `apply` writes start plus delta times progress, so a change made to
 * the same property meanwhile is overwritten.
 */
#include "engine/core/actions/CCActionTransform.h"

#include <cmath>

namespace tib {
namespace {

constexpr float fullTurn = 360;
constexpr float halfTurn = 180;

}  // namespace

bool AxisPairAction::initWithDuration(double duration, float x, float y) {
  _x.parameter = x;
  _y.parameter = y;
  return CCActionInterval::initWithDuration(duration);
}

// From 350 to 10 the raw delta is -340, which becomes 20, so the turn ends at 370. `fmod` keeps
// the sign of the angle, and a single full turn is the most that is added or taken away.
void AxisPairAction::Axis::beginTurn(float angle, float period) {
  start = std::fmod(angle, period);
  delta = parameter - start;
  if (delta > halfTurn) delta -= fullTurn;
  if (delta < -halfTurn) delta += fullTurn;
}

void AxisPairAction::Axis::beginChange(float from, float change) {
  start = from;
  delta = change;
}

void CCRotateTo::begin(CCNode& node) {
  _x.beginTurn(node.rotationX(), fullTurn);
  _y.beginTurn(node.rotationY(), fullTurn);
}

void CCRotateTo::apply(CCNode& node, double progress) {
  node.setRotationX(_x.at(progress));
  node.setRotationY(_y.at(progress));
}

void CCRotateBy::begin(CCNode& node) {
  _x.beginChange(node.rotationX(), _x.parameter);
  _y.beginChange(node.rotationY(), _y.parameter);
}

void CCRotateBy::apply(CCNode& node, double progress) {
  node.setRotationX(_x.at(progress));
  node.setRotationY(_y.at(progress));
}

void CCSkewTo::begin(CCNode& node) {
  _x.beginTurn(node.skewX(), halfTurn);
  _y.beginTurn(node.skewY(), fullTurn);
}

void CCSkewTo::apply(CCNode& node, double progress) {
  node.setSkewX(_x.at(progress));
  node.setSkewY(_y.at(progress));
}

void CCSkewBy::begin(CCNode& node) {
  CCSkewTo::begin(node);
  // The base has set the starts; only its short-way deltas are replaced, by the plain amounts.
  for (Axis* axis : {&_x, &_y}) axis->delta = axis->parameter;
}

void CCScaleTo::begin(CCNode& node) {
  _x.beginChange(node.scaleX(), _x.parameter - node.scaleX());
  _y.beginChange(node.scaleY(), _y.parameter - node.scaleY());
}

void CCScaleTo::apply(CCNode& node, double progress) {
  node.setScaleX(_x.at(progress));
  node.setScaleY(_y.at(progress));
}

void CCScaleBy::begin(CCNode& node) {
  CCScaleTo::begin(node);
  // A scale of 2 with a factor of 3 gets a delta of 4 and ends at 6.
  for (Axis* axis : {&_x, &_y}) axis->delta = axis->start * axis->parameter - axis->start;
}

}  // namespace tib
