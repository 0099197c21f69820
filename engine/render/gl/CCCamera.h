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
  Vec3 eye() const { return _eye; }
  Vec3 center() const { return _center; }
  Vec3 up() const { return _up; }

  bool dirty() const { return _dirty; }
  void setDirty(bool dirty) { _dirty = dirty; }

private:
  Vec3 _eye{};
  Vec3 _center{};
  Vec3 _up{};
  bool _dirty = false;
  kmMat4 _lookupMatrix{};
};

}  // namespace tib
