#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/textures/PixelFormat.h"

// Versions 2 and 3 of the PVR file format. Nothing here calls GL.

namespace tib {

struct ccPVRTexturePixelFormatInfo {
  uint32_t internalFormat = 0;
  /// This and the type are 0 for a compressed format.
  uint32_t format = 0;
  uint32_t type = 0;
  uint32_t bitsPerPixel = 0;
  bool compressed = false;
  bool alpha = false;
  CCTexture2DPixelFormat pixelFormat = kCCTexture2DPixelFormat_RGBA8888;
};

struct CCPVRMipmap {
  uint32_t width = 0;
  uint32_t height = 0;
  /// Points into the file, and is always the whole level.
  std::span<const uint8_t> data;
};

struct PVRHeader {
  uint32_t width = 0;
  uint32_t height = 0;
  bool hasAlpha = false;
  bool hasPremultipliedAlpha = false;
  /// The file itself says whether it is premultiplied.
  bool forcePremultipliedAlpha = false;
  ccPVRTexturePixelFormatInfo format;
};

struct PVRContainer {
  PVRHeader header;
  std::vector<CCPVRMipmap> mipmaps;
};

/// Each answers nothing for the other version, for an unknown pixel format and for a damaged file.
std::optional<PVRContainer> unpackPVRv2Data(std::span<const uint8_t> file);
std::optional<PVRContainer> unpackPVRv3Data(std::span<const uint8_t> file);

}  // namespace tib
