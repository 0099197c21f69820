/*
 * Moves a camera's eye over a sphere. `begin` records how the camera stands, and `apply` then
 * turns the progress into a radius and two angles and places the eye relative to the recorded
 * centre. `sphericalRadius` goes the other way and reads the radius and angles back from the
 * camera.
 */
#include "engine/core/actions/CCActionCamera.h"

#include <cmath>
#include <numbers>

#include "engine/core/actions/CCActionComposite.h"
#include "engine/core/math/Scalar.h"
#include "engine/render/gl/CCCamera.h"

namespace tib {
namespace {

float changed(float start, float delta, double progress) {
  return static_cast<float>(start + delta * progress);
}

// Keeps the divisions in `sphericalRadius` defined when the eye is on the centre or on the z axis
// through it: 0 / FLT_EPSILON is 0, while 0 / 0 is not a number.
float awayFromZero(float length) { return length == 0 ? FLT_EPSILON : length; }

}  // namespace

// Wraps a copy, so that the reverse and this action do not share the state of a run.
CCActionInterval* CCActionCamera::reverse() const { return CCReverseTime::actionWithAction(copy()); }

void CCActionCamera::begin(CCNode& node) {
  const CCCamera* camera = node.camera();
  _centerOrig = camera->center();
  _eyeOrig = camera->eye();
  _upOrig = camera->up();
}

CCOrbitCamera* CCOrbitCamera::actionWithDuration(float duration, float radius, float deltaRadius,
                                                 float angleZ, float deltaAngleZ, float angleX,
                                                 float deltaAngleX) {
  return TIB_CREATE(CCOrbitCamera, initWithDuration(duration, radius, deltaRadius, angleZ, deltaAngleZ,
                                                    angleX, deltaAngleX));
}

bool CCOrbitCamera::initWithDuration(float duration, float radius, float deltaRadius, float angleZ,
                                     float deltaAngleZ, float angleX, float deltaAngleX) {
  _radius = radius;
  _deltaRadius = deltaRadius;
  _angleZ = angleZ;
  _deltaAngleZ = deltaAngleZ;
  _angleX = angleX;
  _deltaAngleX = deltaAngleX;
  return CCActionCamera::initWithDuration(duration);
}

CCOrbitCamera* CCOrbitCamera::copy() const {
  return actionWithDuration(static_cast<float>(duration()), _radius, _deltaRadius, _angleZ, _deltaAngleZ,
                            _angleX, _deltaAngleX);
}

void CCOrbitCamera::apply(CCNode& node, double progress) {
  const float radius = changed(_radius, _deltaRadius, progress) * CCCamera::getZEye();
  const float zenith = changed(_angleZ * radiansPerDegree, _deltaAngleZ * radiansPerDegree, progress);
  const float azimuth = changed(_angleX * radiansPerDegree, _deltaAngleX * radiansPerDegree, progress);
  // With zenith 0 the eye is on the z axis through the centre; with zenith 90 and azimuth 0 it is
  // on the x axis.
  node.camera()->setEye(std::sin(zenith) * std::cos(azimuth) * radius + _centerOrig.x,
                        std::sin(zenith) * std::sin(azimuth) * radius + _centerOrig.y,
                        std::cos(zenith) * radius + _centerOrig.z);
}

void CCOrbitCamera::sphericalRadius(float& radius, float& zenith, float& azimuth) const {
  Vec3 arm;
  if (auto* node = targetAs<CCNode>()) vec3Subtract(arm, node->camera()->eye(), node->camera()->center());
  const float length = awayFromZero(vec3Length(arm));
  const float elevation = std::asin(arm.y / awayFromZero(vec3Length({arm.x, arm.y, 0})));
  radius = length / CCCamera::getZEye();
  zenith = std::acos(arm.z / length);
  // `asin` only answers angles from -90 to 90 degrees, so the sign of x picks the half. An arm of
  // (-1, 1, 0) has an elevation of 45 degrees and so an azimuth of 135.
  azimuth = arm.x < 0 ? std::numbers::pi_v<float> - elevation : elevation;
}

}  // namespace tib
