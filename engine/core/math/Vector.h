#pragma once

// Vectors of three and four dimensions. A function writes into `out`, which may be one of its inputs, and
// answers it.

namespace tib {

struct kmMat4;

struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
  bool operator==(const Vec4&) const = default;
};

inline Vec3& vec3Fill(Vec3& out, float x, float y, float z) { return out = {x, y, z}; }
inline Vec3& vec3Assign(Vec3& out, const Vec3& v) { return out = v; }
float vec3Length(const Vec3& v);
/// Any length above 0 will do, however small: a camera's eye is only 1.19e-7 from its centre.
Vec3& vec3Normalize(Vec3& out, const Vec3& v);
Vec3& vec3Cross(Vec3& out, const Vec3& a, const Vec3& b);
Vec3& vec3Subtract(Vec3& out, const Vec3& a, const Vec3& b);
/// Transforms the point and divides it by the resulting w.
Vec3& vec3TransformCoord(Vec3& out, const Vec3& v, const kmMat4& m);

inline Vec4& vec4Fill(Vec4& out, float x, float y, float z, float w) { return out = {x, y, z, w}; }
Vec4& vec4Transform(Vec4& out, const Vec4& v, const kmMat4& m);

}  // namespace tib
