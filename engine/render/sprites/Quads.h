#pragma once

#include "engine/core/support/Types.h"
#include "engine/render/textures/CCTexture2D.h"

// Filling in textured quads.

namespace tib {

inline bool isPremultiplied(const CCTexture2D* texture) {
  return texture && texture->hasPremultipliedAlpha();
}

/// The edges of a part of a texture, in texture coordinates.
struct TextureBounds {
  float left = 0, right = 0, top = 0, bottom = 0;
};

/// Half a texel inside `pixels` on every side, so that filtering picks up nothing from the neighbours.
inline TextureBounds insetBounds(Rect pixels, const CCTexture2D& texture) {
  const double width = 2.0 * static_cast<double>(texture.pixelsWide());
  const double height = 2.0 * static_cast<double>(texture.pixelsHigh());
  const auto left = static_cast<float>((2 * pixels.origin.x + 1) / width);
  const auto top = static_cast<float>((2 * pixels.origin.y + 1) / height);
  return {left, static_cast<float>(left + (2 * pixels.size.width - 2) / width), top,
          static_cast<float>(top + (2 * pixels.size.height - 2) / height)};
}

inline void setQuadTexture(ccV3F_C4B_T2F_Quad& quad, TextureBounds bounds) {
  quad.tl.texCoords = {bounds.left, bounds.top};
  quad.bl.texCoords = {bounds.left, bounds.bottom};
  quad.tr.texCoords = {bounds.right, bounds.top};
  quad.br.texCoords = {bounds.right, bounds.bottom};
}

/// For a picture that is stored turned a quarter clockwise.
inline void setQuadTextureRotated(ccV3F_C4B_T2F_Quad& quad, TextureBounds bounds) {
  quad.tl.texCoords = {bounds.right, bounds.top};
  quad.bl.texCoords = {bounds.left, bounds.top};
  quad.tr.texCoords = {bounds.right, bounds.bottom};
  quad.br.texCoords = {bounds.left, bounds.bottom};
}

inline void setQuadColor(ccV3F_C4B_T2F_Quad& quad, ccColor4B color) {
  quad.tl.colors = quad.bl.colors = quad.tr.colors = quad.br.colors = color;
}

/// Puts the corners on those of `rect` as `transform` maps them, in single precision.
inline void setQuadCorners(ccV3F_C4B_T2F_Quad& quad, const Rect& rect, const AffineTransform& transform = {},
                           float depth = 0) {
  const auto a = static_cast<float>(transform.a), b = static_cast<float>(transform.b);
  const auto c = static_cast<float>(transform.c), d = static_cast<float>(transform.d);
  const auto tx = static_cast<float>(transform.tx), ty = static_cast<float>(transform.ty);
  const auto corner = [&](float x, float y) {
    return ccVertex3F{a * x + c * y + tx, b * x + d * y + ty, depth};
  };
  const auto x1 = static_cast<float>(rect.origin.x), x2 = static_cast<float>(x1 + rect.size.width);
  const auto y1 = static_cast<float>(rect.origin.y), y2 = static_cast<float>(y1 + rect.size.height);
  quad.tl.vertices = corner(x1, y2);
  quad.bl.vertices = corner(x1, y1);
  quad.tr.vertices = corner(x2, y2);
  quad.br.vertices = corner(x2, y1);
}

}  // namespace tib
