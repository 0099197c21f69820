/*
 * Turns an eye, a centre and an up vector into a look-at matrix and multiplies it onto the matrix
 * stack. The setters only mark the matrix as stale, so several changes cost one rebuild in the
 * next locate().
 */
#include "engine/render/gl/CCCamera.h"

#include <fmt/core.h>

#include "engine/core/math/MatrixStack.h"

namespace tib {

bool CCCamera::init() {
  restore();
  return true;
}

std::string CCCamera::description() const {
  return fmt::format("<{} | center = ({:.2f},{:.2f},{:.2f})>", classAndAddress(), _center.x, _center.y,
                     _center.z);
}

void CCCamera::restore() {
  _eye = {0, 0, getZEye()};
  _center = {0, 0, 0};
  _up = {0, 1, 0};
  // Stored directly and marked as current, so locate() multiplies by the identity until something
  // is changed.
  _lookupMatrix = identityMatrix;
  _dirty = false;
}

void CCCamera::locate() {
  if (_dirty) ccMat4MakeLookAt(_lookupMatrix, _eye, _center, _up);
  _dirty = false;
  ccMatrixStackMultiply(_lookupMatrix);
}

void CCCamera::setEye(float x, float y, float z) {
  _eye = {x, y, z};
  _dirty = true;
}

void CCCamera::setCenter(float x, float y, float z) {
  _center = {x, y, z};
  _dirty = true;
}

void CCCamera::setUp(float x, float y, float z) {
  _up = {x, y, z};
  _dirty = true;
}

}  // namespace tib
