#pragma once

#include "engine/core/math/Vector.h"
#include "platform/base/Geometry.h"

// 4 by 4 matrices. A function writes into `out`, which may be one of its inputs, and answers it. Those that
// can fail answer null and leave `out` alone.

namespace tib {

/// Column-major, as GL reads it: the translation is in 12, 13 and 14.
struct kmMat4 {
  float mat[16] = {};

  bool operator==(const kmMat4&) const = default;
  float& at(int row, int column) { return mat[row + 4 * column]; }
  float at(int row, int column) const { return mat[row + 4 * column]; }
};

inline constexpr kmMat4 identityMatrix{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}};

inline kmMat4& ccMat4SetIdentity(kmMat4& out) { return out = identityMatrix; }
inline kmMat4& ccMat4Copy(kmMat4& out, const kmMat4& m) { return out = m; }
/// The product applies `b` first.
kmMat4& ccMat4Multiply(kmMat4& out, const kmMat4& a, const kmMat4& b);
kmMat4& ccMat4MakeTranslation(kmMat4& out, float x, float y, float z);
kmMat4& ccMat4MakeOrtho(kmMat4& out, float left, float right, float bottom, float top, float near, float far);
kmMat4* ccMat4MakePerspective(kmMat4& out, float fovYDegrees, float aspect, float near, float far);
kmMat4& ccMat4MakeLookAt(kmMat4& out, const Vec3& eye, const Vec3& centre, const Vec3& up);
kmMat4* ccMat4Invert(kmMat4& out, const kmMat4& m);
/// Inverts `a` in place and applies the same row operations to `b`. False when `a` is singular.
bool ccMat4GaussJordan(kmMat4& a, kmMat4& b);
kmMat4& ccAffineToMat4(const AffineTransform& affine, kmMat4& out);

}  // namespace tib
