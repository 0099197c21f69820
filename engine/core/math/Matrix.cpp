/*
 * Builds, multiplies and inverts the 4 by 4 matrices behind projections, camera and node
 * transforms. They are stored column by column and act on column vectors, so the right factor of a
 * product applies first. The builders write to `out` and return it, which lets calls nest.
 * Inversion is a Gauss-Jordan elimination that works in place on copies.
 */
#include "engine/core/math/Matrix.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/math/Scalar.h"

namespace tib {
namespace {

struct Pivot {
  int row = 0;
  int column = 0;
};

// Every pivot is moved onto the diagonal, so one set of marks serves rows and columns.
Pivot largestUnused(const kmMat4& m, const std::array<bool, 4>& used) {
  Pivot pivot;
  float largest = 0;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // An equal value is accepted too. If just zeros are left, the pivot is still an unused cell,
      // and the caller finds the zero there.
      if (used[row] || used[column] || std::abs(m.at(row, column)) < largest) continue;
      largest = std::abs(m.at(row, column));
      pivot = {row, column};
    }
  }
  return pivot;
}

void swapRows(kmMat4& m, int a, int b) {
  for (int column = 0; column < 4; ++column) std::swap(m.at(a, column), m.at(b, column));
}

void swapColumns(kmMat4& m, int a, int b) {
  for (int row = 0; row < 4; ++row) std::swap(m.at(row, a), m.at(row, b));
}

void eliminate(kmMat4& a, kmMat4& b, int pivot) {
  // With 1 put in the pivot's place, the division leaves 1 / divisor there: a pivot of 4 turns
  // into 0.25. In this way the inverse grows inside `a` itself.
  const float divisor = std::exchange(a.at(pivot, pivot), 1);
  for (int column = 0; column < 4; ++column) {
    a.at(pivot, column) /= divisor;
    b.at(pivot, column) /= divisor;
  }
  for (int row = 0; row < 4; ++row) {
    if (row == pivot) continue;
    // The same trick for the other rows: the cell starts again from zero and receives its part of
    // the inverse.
    const float factor = std::exchange(a.at(row, pivot), 0);
    for (int column = 0; column < 4; ++column) {
      a.at(row, column) -= factor * a.at(pivot, column);
      b.at(row, column) -= factor * b.at(pivot, column);
    }
  }
}

}  // namespace

kmMat4& ccMat4Multiply(kmMat4& out, const kmMat4& a, const kmMat4& b) {
  // A separate product lets `out` be one of the factors, as in `ccMat4MakeLookAt`.
  kmMat4 product;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      product.at(row, column) = a.at(row, 0) * b.at(0, column) + a.at(row, 1) * b.at(1, column) +
                                a.at(row, 2) * b.at(2, column) + a.at(row, 3) * b.at(3, column);
    }
  }
  return out = product;
}

kmMat4& ccMat4MakeTranslation(kmMat4& out, float x, float y, float z) {
  return out = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1}};
}

kmMat4& ccMat4MakeOrtho(kmMat4& out, float left, float right, float bottom, float top, float near,
                        float far) {
  // This call resets the whole matrix, so it has to come before the diagonal. From 0 to 568, x =
  // 284 lands at 284 · 2 / 568 - 1 = 0.
  ccMat4MakeTranslation(out, -(right + left) / (right - left), -(top + bottom) / (top - bottom),
                        -(far + near) / (far - near));
  out.at(0, 0) = 2 / (right - left);
  out.at(1, 1) = 2 / (top - bottom);
  out.at(2, 2) = -2 / (far - near);
  return out;
}

kmMat4* ccMat4MakePerspective(kmMat4& out, float fovYDegrees, float aspect, float near, float far) {
  const double angle = ccMathDegreesToRadians(fovYDegrees / 2);
  const double sine = std::sin(angle);
  const float depth = far - near;
  // Checked before `out` is touched, so after a null result it still holds what it held.
  if (aspect == 0 || depth == 0 || sine == 0) return nullptr;

  const auto cotangent = static_cast<float>(std::cos(angle) / sine);
  out = {};
  out.at(0, 0) = cotangent / aspect;
  out.at(1, 1) = cotangent;
  out.at(2, 2) = -(far + near) / depth;
  // Makes w the distance in front of the eye, by which GL then divides.
  out.at(3, 2) = -1;
  out.at(2, 3) = -2 * near * far / depth;
  return &out;
}

kmMat4& ccMat4MakeLookAt(kmMat4& out, const Vec3& eye, const Vec3& centre, const Vec3& up) {
  Vec3 forward, side, upward;
  vec3Normalize(forward, vec3Subtract(forward, centre, eye));
  // `upward` is scratch space here. `up` need not be at a right angle to the view, but must not be
  // parallel to it, or the cross product is zero.
  vec3Normalize(side, vec3Cross(side, forward, vec3Normalize(upward, up)));
  vec3Cross(upward, side, forward);

  const kmMat4 rotation{{side.x, upward.x, -forward.x, 0,  //
                         side.y, upward.y, -forward.y, 0,  //
                         side.z, upward.z, -forward.z, 0,  //
                         0, 0, 0, 1}};
  // First moves the eye to the origin, then turns the axes. `out` carries the translation into the
  // product that overwrites it.
  return ccMat4Multiply(out, rotation, ccMat4MakeTranslation(out, -eye.x, -eye.y, -eye.z));
}

// On a singular matrix the result is null and `out` keeps its value.
kmMat4* ccMat4Invert(kmMat4& out, const kmMat4& m) {
  kmMat4 inverse = m;
  kmMat4 scratch = identityMatrix;
  return ccMat4GaussJordan(inverse, scratch) ? &(out = inverse) : nullptr;
}

// Turns `a` into its inverse and `b` into that inverse times `b`. If it returns false, both are
// left half changed.
bool ccMat4GaussJordan(kmMat4& a, kmMat4& b) {
  std::array<bool, 4> used{};
  std::array<Pivot, 4> pivots;
  for (Pivot& pivot : pivots) {
    pivot = largestUnused(a, used);
    used[pivot.column] = true;
    // Brings the pivot from its row onto the diagonal of its column; `b` must follow each swap.
    swapRows(a, pivot.row, pivot.column);
    swapRows(b, pivot.row, pivot.column);
    if (a.at(pivot.column, pivot.column) == 0) return false;
    eliminate(a, b, pivot.column);
  }
  // Swapped rows of a matrix mean swapped columns in its inverse, so the swaps are undone on
  // columns, the last one first.
  for (int step = 3; step >= 0; --step) swapColumns(a, pivots[step].row, pivots[step].column);
  return true;
}

// Gives x' = a·x + c·y + tx and y' = b·x + d·y + ty, and leaves z as it is.
kmMat4& ccAffineToMat4(const AffineTransform& affine, kmMat4& out) {
  ccMat4MakeTranslation(out, static_cast<float>(affine.tx), static_cast<float>(affine.ty), 0);
  out.at(0, 0) = static_cast<float>(affine.a);
  out.at(1, 0) = static_cast<float>(affine.b);
  out.at(0, 1) = static_cast<float>(affine.c);
  out.at(1, 1) = static_cast<float>(affine.d);
  return out;
}

}  // namespace tib
