#pragma once

#include <string>
#include <string_view>

#include "engine/render/textures/PVRContainer.h"
#include "platform/base/Ref.h"

namespace tib {

/// Uploads a PVR file, plain or as ".gz" or ".ccz", for a `CCTexture2D` to take over.
class CCTexturePVR : public Object {
public:
  static CCTexturePVR* pvrTextureWithContentsOfFile(const std::string& path);
  /// Only a "file:" address loads.
  static CCTexturePVR* pvrTextureWithContentsOfURL(std::string_view url);
  bool initWithContentsOfFile(const std::string& path);
  bool initWithContentsOfURL(std::string_view url);
  ~CCTexturePVR() override;

  /// 0 for a file without levels.
  uint32_t name() const { return _name; }
  uint32_t width() const { return _header.width; }
  uint32_t height() const { return _header.height; }
  bool hasAlpha() const { return _header.hasAlpha; }
  bool hasPremultipliedAlpha() const { return _header.hasPremultipliedAlpha; }
  bool forcePremultipliedAlpha() const { return _header.forcePremultipliedAlpha; }
  size_t numberOfMipmaps() const { return _numberOfMipmaps; }
  CCTexture2DPixelFormat format() const { return _header.format.pixelFormat; }

  /// Whether the GL texture outlives this object.
  bool retainName() const { return _retainName; }
  void setRetainName(bool retain) { _retainName = retain; }

private:
  bool isSupported() const;
  bool createGLTexture(std::span<const CCPVRMipmap> mipmaps);

  PVRHeader _header;
  size_t _numberOfMipmaps = 0;
  uint32_t _name = 0;
  bool _retainName = false;
};

}  // namespace tib
