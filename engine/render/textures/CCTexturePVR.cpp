/*
 * Turns a PVR file into a GL texture. The file is unwrapped according to its ending, parsed as
 * version 2 or else version 3, checked against what the device supports, and uploaded level by
 * level. Loading from a URL only extracts the path and then goes the same way. The object owns the
 * GL name until `setRetainName(true)` hands it over.
 */
#include "engine/render/textures/CCTexturePVR.h"

#include <charconv>

#include "engine/core/support/WholeFile.h"
#include "engine/render/gl/CCConfiguration.h"
#include "engine/render/shaders/GLStateCache.h"
#include "engine/render/textures/Inflate.h"
#include "engine/render/textures/TextureSupport.h"
#include "platform/host/GL.h"
#include "platform/storage/Paths.h"

namespace tib {
namespace {

std::optional<Bytes> readUnwrapped(const std::string& path) {
  if (endsWithIgnoringCase(path, ".ccz")) return inflateCczFileToBuffer(path);
  if (endsWithIgnoringCase(path, ".gz")) return inflateGzipFileToBuffer(path);
  return readWholeFile(path);
}

std::string withoutPercentEscapes(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* digits = text.data() + i + 1;
    uint8_t code = 0;
    // Both characters after the percent sign must be hex digits: "%20" becomes a space, while
    // "%2g" and a "%2" at the end stay as they are.
    const bool escaped = text[i] == '%' && i + 2 < text.size() &&
                         std::from_chars(digits, digits + 2, code, 16).ptr == digits + 2;
    plain += escaped ? static_cast<char>(code) : text[i];
    if (escaped) i += 2;
  }
  return plain;
}

}  // namespace

CCTexturePVR* CCTexturePVR::pvrTextureWithContentsOfFile(const std::string& path) {
  return TIB_CREATE(CCTexturePVR, initWithContentsOfFile(path));
}

CCTexturePVR* CCTexturePVR::pvrTextureWithContentsOfURL(std::string_view url) {
  return TIB_CREATE(CCTexturePVR, initWithContentsOfURL(url));
}

bool CCTexturePVR::initWithContentsOfFile(const std::string& path) {
  const std::optional<Bytes> file = readUnwrapped(path);
  if (!file) return false;
  // Each parser checks its own tag, so a file of the other version answers nothing here and falls
  // through.
  std::optional<PVRContainer> container = unpackPVRv2Data(*file);
  if (!container) container = unpackPVRv3Data(*file);
  if (!container) return false;

  // Must be set before `isSupported` and `createGLTexture`, which both read it.
  _header = container->header;
  _numberOfMipmaps = container->mipmaps.size();
  return container->mipmaps.empty() || (isSupported() && createGLTexture(container->mipmaps));
}

bool CCTexturePVR::initWithContentsOfURL(std::string_view url) {
  constexpr std::string_view scheme = "file://";
  const size_t pathStart = url.find('/', scheme.size());
  if (!url.starts_with(scheme) || pathStart == std::string_view::npos) return false;
  return initWithContentsOfFile(withoutPercentEscapes(url.substr(pathStart)));
}

CCTexturePVR::~CCTexturePVR() {
  if (_name != 0 && !_retainName) glCacheDeleteTexture(_name);
}

bool CCTexturePVR::isSupported() const {
  CCConfiguration* configuration = CCConfiguration::sharedConfiguration();
  if (textureSideFor(width()) != width() || textureSideFor(height()) != height()) return false;
  if (_header.format.compressed) return configuration->supportsPVRTC();
  // Among the uncompressed formats, only BGRA depends on an extension.
  return _header.format.format != GL_BGRA_EXT || configuration->supportsBGRA8888();
}

bool CCTexturePVR::createGLTexture(std::span<const CCPVRMipmap> mipmaps) {
  // Rows are packed without padding. An RGB row of 3 pixels has 9 bytes, where GL's default
  // alignment of 4 would expect 12.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // With a mipmap filter a texture of a single level would be incomplete and could not be sampled.
  _name = generateTexture(mipmaps.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  reportGLError("-[CCTexturePVR createGLTexture]");

  const ccPVRTexturePixelFormatInfo& format = _header.format;
  GLint level = 0;
  for (const CCPVRMipmap& mipmap : mipmaps) {
    const auto width = static_cast<GLsizei>(mipmap.width), height = static_cast<GLsizei>(mipmap.height);
    if (format.compressed) {
      glCompressedTexImage2D(GL_TEXTURE_2D, level++, format.internalFormat, width, height, 0,
                             static_cast<GLsizei>(mipmap.data.size()), mipmap.data.data());
    } else {
      glTexImage2D(GL_TEXTURE_2D, level++, static_cast<GLint>(format.internalFormat), width, height, 0,
                   format.format, format.type, mipmap.data.data());
    }
    // `_name` stays set on failure, and the destructor deletes the texture.
    if (glGetError() != GL_NO_ERROR) return false;
  }
  return true;
}

}  // namespace tib
