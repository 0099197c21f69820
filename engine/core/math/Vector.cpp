/*
 * Computes lengths, products and transforms of vectors; a result is built in full before it is
 * assigned, which is what lets `out` be an input as well.
 */
#include "engine/core/math/Vector.h"

#include <cmath>

#include "engine/core/math/Matrix.h"
#include "engine/core/math/Scalar.h"

namespace tib {

float vec3Length(const Vec3& v) {
  return std::sqrt(ccMathSquare(v.x) + ccMathSquare(v.y) + ccMathSquare(v.z));
}

Vec3& vec3Normalize(Vec3& out, const Vec3& v) {
  // A zero vector makes the factor infinite, and 0 times infinity leaves NaN in the result.
  const float factor = 1 / vec3Length(v);
  return out = {v.x * factor, v.y * factor, v.z * factor};
}

Vec3& vec3Cross(Vec3& out, const Vec3& a, const Vec3& b) {
  return out = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3& vec3Subtract(Vec3& out, const Vec3& a, const Vec3& b) {
  return out = {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vec3& vec3TransformCoord(Vec3& out, const Vec3& v, const kmMat4& m) {
  Vec4 mapped;
  // The w of 1 brings in the matrix's translation column. With a bottom row of 0, 0, 0, 1 it stays
  // 1, and the division changes nothing.
  vec4Transform(mapped, {v.x, v.y, v.z, 1}, m);
  return out = {mapped.x / mapped.w, mapped.y / mapped.w, mapped.z / mapped.w};
}

Vec4& vec4Transform(Vec4& out, const Vec4& v, const kmMat4& m) {
  const auto row = [&](int r) {
    return v.x * m.at(r, 0) + v.y * m.at(r, 1) + v.z * m.at(r, 2) + v.w * m.at(r, 3);
  };
  return out = {row(0), row(1), row(2), row(3)};
}

}  // namespace tib
