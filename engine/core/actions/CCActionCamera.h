#pragma once

#include "engine/core/actions/CCActionInterval.h"
#include "engine/core/math/Vector.h"
#include "engine/core/nodes/CCNode.h"

namespace tib {

/// The base of actions that move a node's camera. It remembers how the camera stood at the start.
class CCActionCamera : public ActionOn<CCNode> {
public:
  CCActionInterval* reverse() const override;

protected:
  void begin(CCNode& node) override;

  Vec3 _centerOrig;
  Vec3 _eyeOrig;
  Vec3 _upOrig;
};

/// Moves the eye over a sphere around the camera's centre, so that the node seems to turn. The radius counts
/// standard eye distances. Angle Z is the zenith and angle X the azimuth, in degrees.
class CCOrbitCamera : public CCActionCamera {
public:
  static CCOrbitCamera* actionWithDuration(float duration, float radius, float deltaRadius, float angleZ,
                                           float deltaAngleZ, float angleX, float deltaAngleX);
  bool initWithDuration(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                        float angleX, float deltaAngleX);
  CCOrbitCamera* copy() const override;

  /// Where the running action's eye is now, with the angles in radians.
  void sphericalRadius(float& radius, float& zenith, float& azimuth) const;

private:
  void apply(CCNode& node, double progress) override;

  float _radius = 0;
  float _deltaRadius = 0;
  float _angleZ = 0;
  float _deltaAngleZ = 0;
  float _angleX = 0;
  float _deltaAngleX = 0;
};

}  // namespace tib
