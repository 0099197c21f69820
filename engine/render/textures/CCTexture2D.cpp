/*
 * Turns raw pixels, decoded images and PVR files into GL textures, and draws one as a rectangle.
 * An image gets a format and a size, is repacked where its pixels do not already fit, and ends in
 * `initWithData`, which makes the GL texture. A PVR file skips that path and takes over the
 * texture that its loader holds. The default format and the PVR alpha flag are shared by all
 * threads and consulted while a texture is made, so changing them leaves existing textures alone.
 */
#include "engine/render/textures/CCTexture2D.h"

#include <fmt/core.h>

#include <atomic>

#include "engine/core/director/CCDirector.h"
#include "engine/render/files/CCFileUtils.h"
#include "engine/render/gl/CCConfiguration.h"
#include "engine/render/shaders/CCShaderCache.h"
#include "engine/render/shaders/FrameDamage.h"
#include "engine/render/shaders/GLStateCache.h"
#include "engine/render/textures/CCTexturePVR.h"
#include "engine/render/textures/TextureSupport.h"
#include "platform/base/Exception.h"
#include "platform/host/GL.h"

namespace tib {
namespace {

constexpr const char* inconsistency = "InternalInconsistencyException";

// Background loads read these too.
std::atomic<CCTexture2DPixelFormat> alphaFormat = kCCTexture2DPixelFormat_RGBA8888;
std::atomic<bool> pvrIsPremultiplied = false;

uint32_t systemVersion() { return CCConfiguration::sharedConfiguration()->majorOSVersion(); }

/// Version 4 of the system does not tell an unused alpha channel from a used one.
bool countsAsTranslucent(const Image& image) {
  // A mask never counts, so a texture made from one does not claim premultiplied alpha.
  return !image.isMask && (image.hasAlpha || systemVersion() == 4);
}

// With a default other than RGBA8888, a translucent image gets that default and an opaque one gets
// RGB565, which spends no bits on alpha. A mask ignores the default.
CCTexture2DPixelFormat formatFor(const Image& image) {
  if (image.isMask) return kCCTexture2DPixelFormat_A8;
  // Read once, so that the test and the result agree even if another thread sets the default in
  // between.
  const CCTexture2DPixelFormat preferred = alphaFormat;
  if (countsAsTranslucent(image) || preferred == kCCTexture2DPixelFormat_RGBA8888) return preferred;
  return kCCTexture2DPixelFormat_RGB565;
}

/// From version 5 of the system on, a row is a multiple of four bytes.
size_t paddedWidth(size_t width, const PixelFormatInfo& format) {
  // Five pixels of two bytes make 10 bytes, 2 too many for a multiple of four, so (4 - 2) / 2 adds
  // one pixel and the width becomes 6.
  const size_t pixelSize = format.bitsPerPixel / 8;
  const size_t excess = width * pixelSize % 4;
  return excess != 0 && systemVersion() >= 5 ? width + (4 - excess) / pixelSize : width;
}

}  // namespace

// The format is not checked here. One without a `packRow` throws later, in `initWithCGImage`.
void CCTexture2D::setDefaultAlphaPixelFormat(CCTexture2DPixelFormat format) { alphaFormat = format; }

CCTexture2DPixelFormat CCTexture2D::defaultAlphaPixelFormat() { return alphaFormat; }

uint64_t CCTexture2D::bitsPerPixelForFormat(CCTexture2DPixelFormat format) {
  return pixelFormatInfo(format).bitsPerPixel;
}

void CCTexture2D::PVRImagesHavePremultipliedAlpha(bool premultiplied) { pvrIsPremultiplied = premultiplied; }

bool CCTexture2D::initWithData(const void* data, CCTexture2DPixelFormat format, size_t pixelsWide,
                               size_t pixelsHigh, Size contentSize) {
  const PixelFormatInfo& info = pixelFormatInfo(format);
  // Thrown before any GL call, so a refused format leaves no texture behind.
  if (info.glFormat == 0) throw Exception(inconsistency, "");

  // GL expects each row to start at a multiple of the alignment. Three pixels of two bytes fill 6
  // bytes, which alignment 4 would stretch to 8: the picture would be skewed and the last rows
  // read past the data.
  glPixelStorei(GL_UNPACK_ALIGNMENT, pixelsWide * info.bytesPerPixel % 4 == 0 ? 4 : 1);
  _name = generateTexture(GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(info.glFormat), static_cast<GLsizei>(pixelsWide),
               static_cast<GLsizei>(pixelsHigh), 0, info.glFormat, info.glType, data);

  _size = contentSize;
  _width = pixelsWide;
  _height = pixelsHigh;
  _format = format;
  // A picture 100 pixels wide in a texture of 128 ends at 0.78125. An empty side gives 0 instead
  // of a division by zero.
  _maxS = _width ? static_cast<float>(_size.width) / static_cast<float>(_width) : 0;
  _maxT = _height ? static_cast<float>(_size.height) / static_cast<float>(_height) : 0;
  _shaderProgram = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture);
  return true;
}

bool CCTexture2D::initWithCGImage(const Image* image, int resolutionType) {
  if (!image || image->pixels.empty()) return false;
  const CCTexture2DPixelFormat format = formatFor(*image);
  const PixelFormatInfo& info = pixelFormatInfo(format);
  if (!info.packRow) throw Exception(inconsistency, "Invalid pixel format");

  const size_t width = paddedWidth(textureSideFor(image->width), info);
  const size_t height = textureSideFor(image->height);
  // The padded width is tested, as that is the one GL gets.
  if (!isPossibleTextureSize(width, height)) return false;

  const Size contentSize(image->width, image->height);
  const bool usableAsItIs = format == kCCTexture2DPixelFormat_RGBA8888 && Size(width, height) == contentSize;
  // The packed pixels are a temporary that lives until this statement ends. That is long enough,
  // because `glTexImage2D` copies them before it returns.
  initWithData(usableAsItIs ? image->pixels.data() : packImage(*image, info, width, height).data(), format,
               width, height, contentSize);
  _hasPremultipliedAlpha = countsAsTranslucent(*image);
  _resolutionType = resolutionType;
  return true;
}

bool CCTexture2D::initWithPVRFile(const std::string& file) {
  ccResolutionType resolutionType = kCCResolutionUnknown;
  const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(file, &resolutionType);
  const Ref<CCTexturePVR> pvr = allocate<CCTexturePVR>();
  if (!pvr->initWithContentsOfFile(path)) return false;

  // The name is kept here and deleted by this object's destructor, so the loader, which goes away
  // with this function, must not delete it too.
  pvr->setRetainName(true);
  _name = pvr->name();
  // The picture fills the whole texture, without any padding.
  _maxS = _maxT = 1;
  _width = pvr->width();
  _height = pvr->height();
  _size = Size(pvr->width(), pvr->height());
  _hasPremultipliedAlpha =
      pvr->forcePremultipliedAlpha() ? pvr->hasPremultipliedAlpha() : pvrIsPremultiplied.load();
  _format = pvr->format();
  _hasMipmaps = pvr->numberOfMipmaps() > 1;
  _resolutionType = resolutionType;
  return true;
}

CCTexture2D::~CCTexture2D() {
  // Zero means that no initialiser got as far as a texture.
  if (_name != 0) glCacheDeleteTexture(_name);
}

std::string CCTexture2D::description() const {
  return fmt::format(
      "<{} | Name = {} | Dimensions = {}x{} | Pixel format = {} | Coordinates = ({:.2f}, {:.2f})>",
      classAndAddress(), _name, _width, _height, stringForFormat(), _maxS, _maxT);
}

Size CCTexture2D::contentSize() const { return _size / ccContentScaleFactor; }

void CCTexture2D::generateMipmap() {
  glCacheEditTexture(_name);
  glGenerateMipmap(GL_TEXTURE_2D);
  // The alias and anti-alias setters pick a mipmap filter from now on. The filter in force stays
  // until it is set again.
  _hasMipmaps = true;
}

void CCTexture2D::setTexParameters(const ccTexParams& parameters) {
  // This comes first because it also selects the texture that the wrap calls below act on.
  setFilters(parameters.minFilter, parameters.magFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(parameters.wrapS));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(parameters.wrapT));
}

void CCTexture2D::setAliasTexParameters() {
  // A mipmap filter on a texture without mipmaps makes it incomplete, and GL then samples it as
  // black.
  setFilters(_hasMipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST, GL_NEAREST);
}

void CCTexture2D::setAntiAliasTexParameters() {
  setFilters(_hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, GL_LINEAR);
}

void CCTexture2D::setFilters(uint32_t minification, uint32_t magnification) {
  glCacheEditTexture(_name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minification));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magnification));
}

CCGLProgram* CCTexture2D::shaderProgram() const { return _shaderProgram; }

void CCTexture2D::setShaderProgram(CCGLProgram* program) { _shaderProgram = program; }

void CCTexture2D::drawAtPoint(Point point) {
  // Undoes the division in `initWithData`: 0.78125 of 128 is 100 again. A changed `maxS` or `maxT`
  // changes the drawn size too.
  drawInRect({point, Size(_maxS * static_cast<float>(_width), _maxT * static_cast<float>(_height))});
}

void CCTexture2D::drawInRect(Rect rect) {
  const float left = float(rect.origin.x), right = float(rect.origin.x + rect.size.width);
  const float bottom = float(rect.origin.y), top = float(rect.origin.y + rect.size.height);
  const ccVertex2F vertices[] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
  // The first row of the pixels is the top of the picture, while y grows upwards, so the bottom
  // corners take `_maxT`.
  const ccTex2F coordinates[] = {{0, _maxT}, {_maxS, _maxT}, {0, 0}, {_maxS, 0}};

  // A PVR texture starts without a program, and must not draw with whichever was used last.
  CCGLProgram* program = _shaderProgram;
  if (!program) program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTexture);

  glCacheEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords);
  program->use();
  program->setUniformsForBuiltins();
  glCacheBindTexture(_name);
  // The arrays are on the stack. With a buffer bound, GL would take these pointers for offsets
  // into it.
  glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, vertices);
  glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, coordinates);
  if (!frameDamage().noteDraw(digestOf(std::span(coordinates), digestOf(std::span(vertices))),
                              {vertices, 4, sizeof vertices[0], 2}))
    return;
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  ++ccNumberOfDraws;
}

}  // namespace tib
