#pragma once

// Vectors of three and four dimensions. A function writes into `out`, which may be one of its inputs, and
// answers it.

namespace tib {

struct kmMat4;

struct kmVec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const kmVec3&) const = default;
};

struct kmVec4 {
  float x = 0, y = 0, z = 0, w = 0;
  bool operator==(const kmVec4&) const = default;
};

inline kmVec3& vec3Fill(kmVec3& out, float x, float y, float z) { return out = {x, y, z}; }
inline kmVec3& vec3Assign(kmVec3& out, const kmVec3& v) { return out = v; }
float vec3Length(const kmVec3& v);
/// Any length above 0 will do, however small: a camera's eye is only 1.19e-7 from its centre.
kmVec3& vec3Normalize(kmVec3& out, const kmVec3& v);
kmVec3& vec3Cross(kmVec3& out, const kmVec3& a, const kmVec3& b);
kmVec3& vec3Subtract(kmVec3& out, const kmVec3& a, const kmVec3& b);
/// Transforms the point and divides it by the resulting w.
kmVec3& vec3TransformCoord(kmVec3& out, const kmVec3& v, const kmMat4& m);

inline kmVec4& vec4Fill(kmVec4& out, float x, float y, float z, float w) { return out = {x, y, z, w}; }
kmVec4& vec4Transform(kmVec4& out, const kmVec4& v, const kmMat4& m);

}  // namespace tib
