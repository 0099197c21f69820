#pragma once

#include <cfloat>

#include "engine/core/math/Matrix.h"
#include "platform/base/Ref.h"

namespace tib {

/// A node's own point of view, multiplied onto the model-view matrix when the node draws.
class CCCamera : public Object {
public:
  /// The default distance of the eye from the centre.
  static constexpr float getZEye() { return FLT_EPSILON; }

  bool init();
  std::string description() const override;

  void restore();
  void locate();

  void setEye(float x, float y, float z);
  void setCenter(float x, float y, float z);
  void setUp(float x, float y, float z);
  kmVec3 eye() const { return _eye; }
  kmVec3 center() const { return _center; }
  kmVec3 up() const { return _up; }

  bool dirty() const { return _dirty; }
  void setDirty(bool dirty) { _dirty = dirty; }

private:
  kmVec3 _eye{};
  kmVec3 _center{};
  kmVec3 _up{};
  bool _dirty = false;
  kmMat4 _lookupMatrix{};
};

}  // namespace tib
