/*
 * Lets nodes be drawn into a texture, which a sprite then shows. initWithWidth creates the
 * texture, then the framebuffer that draws into it, then the sprite. Drawing happens between
 * begin() and end(): begin() saves the framebuffer, viewport and matrices and redirects GL to the
 * texture, and end() puts them back. Clearing, reading back and automatic drawing of the children
 * are built on that pair. The saved state lives in members, so the calls have to be balanced.
 */
#include "engine/render/textures/CCRenderTexture.h"

#include <algorithm>

#include "engine/core/director/CCDirector.h"
#include "engine/core/math/MatrixStack.h"
#include "engine/render/shaders/FrameDamage.h"
#include "engine/render/shaders/GLStateCache.h"
#include "engine/render/sprites/CCSprite.h"
#include "engine/render/textures/TextureSupport.h"
#include "platform/base/Numbers.h"
#include "platform/host/GL.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

namespace tib {
namespace {

constexpr double jpegQuality = 0.9;

struct ClearValues {
  ccColor4F color{};
  float depth = 0;
  int stencil = 0;

  // Asks GL itself, so values set by other code are restored as well.
  static ClearValues current() {
    std::array<float, 4> rgba{};
    ClearValues values;
    glGetFloatv(GL_COLOR_CLEAR_VALUE, rgba.data());
    values.color = {rgba[0], rgba[1], rgba[2], rgba[3]};
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &values.depth);
    values.stencil = glInteger(GL_STENCIL_CLEAR_VALUE);
    return values;
  }

  void apply() const {
    glClearColor(color.r, color.g, color.b, color.a);
    glClearDepthf(depth);
    glClearStencil(stencil);
  }
};

/// Leaves GL's own clear values as they were.
void clearBuffers(GLbitfield flags, const ClearValues& values) {
  const ClearValues saved = ClearValues::current();
  values.apply();
  glClear(flags);
  saved.apply();
}

/// Leaves the model-view stack current.
void onBothStacks(void (*operation)()) {
  for (const MatrixMode mode : {MatrixMode::projection, MatrixMode::modelView}) {
    ccMatrixStackSelectMode(mode);
    operation();
  }
}

}  // namespace

CCRenderTexture* CCRenderTexture::renderTextureWithWidth(int width, int height, CCTexture2DPixelFormat format,
                                                         uint32_t depthStencilFormat) {
  return TIB_CREATE(CCRenderTexture, initWithWidth(width, height, format, depthStencilFormat));
}

bool CCRenderTexture::initWithWidth(int width, int height, CCTexture2DPixelFormat format,
                                    uint32_t depthStencilFormat) {
  // Negative sides are refused, but 0 is allowed: the content is then 0 pixels wide while the
  // texture still gets at least one.
  if (width < 0 || height < 0 || !CCNode::init()) return false;
  const auto inPixels = [](int points) {
    // Fractions are dropped: 33 points at a scale factor of 1.5 are 49.5 pixels, stored as 49.
    return truncated<uint32_t>(static_cast<float>(points) * ccContentScaleFactor);
  };
  // GL cannot draw into a texture without pixels.
  const size_t pixelsWide = textureSideFor(std::max(inPixels(width), 1u));
  const size_t pixelsHigh = textureSideFor(std::max(inPixels(height), 1u));
  // Checked before any GL object is made, so a failed init leaves nothing to delete.
  if (!isPossibleTextureSize(pixelsWide, pixelsHigh)) return false;

  // Cleared through the framebuffer below: uploading a side of zeros would cost far more.
  _texture = TIB_CREATE(CCTexture2D, initWithData(nullptr, format, pixelsWide, pixelsHigh,
                                                  Size(inPixels(width), inPixels(height))));
  _texture->setAliasTexParameters();
  createFramebuffer(depthStencilFormat);
  createSprite();
  return true;
}

void CCRenderTexture::createFramebuffer(uint32_t depthStencilFormat) {
  // Both bindings are put back at the end, so a render texture can be created while something else
  // is being drawn into.
  const GLint oldFramebuffer = glInteger(GL_FRAMEBUFFER_BINDING);
  const GLint oldRenderbuffer = glInteger(GL_RENDERBUFFER_BINDING);
  glGenFramebuffers(1, &_FBO);
  glBindFramebuffer(GL_FRAMEBUFFER, _FBO);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->name(), 0);
  // A format of 0 means that there is no depth buffer.
  if (depthStencilFormat != 0) {
    glGenRenderbuffers(1, &_depthRenderBufffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthRenderBufffer);
    // As large as the texture with its padding, not as the content, so that both attachments have
    // the same size.
    glRenderbufferStorage(GL_RENDERBUFFER, depthStencilFormat, static_cast<GLsizei>(_texture->pixelsWide()),
                          static_cast<GLsizei>(_texture->pixelsHigh()));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthRenderBufffer);
    // This format packs depth and stencil together, so the same buffer serves as both attachments.
    if (depthStencilFormat == GL_DEPTH24_STENCIL8_OES) {
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthRenderBufffer);
    }
  }
  // A new texture is transparent, whatever part of the screen a scissor keeps.
  const bool scissors = glIsEnabled(GL_SCISSOR_TEST);
  if (scissors) glDisable(GL_SCISSOR_TEST);
  clearBuffers(GL_COLOR_BUFFER_BIT, {});
  if (scissors) glEnable(GL_SCISSOR_TEST);
  glBindRenderbuffer(GL_RENDERBUFFER, oldRenderbuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, oldFramebuffer);
}

void CCRenderTexture::createSprite() {
  _sprite = CCSprite::spriteWithTexture(_texture);
  // A framebuffer's first row is its lowest.
  _sprite->setScaleY(-1);
  _sprite->setBlendFunc(blendPremultiplied);
  _sprite->setOpacityModifyRGB(true);
  addChild(_sprite);
}

CCRenderTexture::~CCRenderTexture() {
  // 0 means not created: init may have failed early, and the depth buffer is optional.
  if (_FBO != 0) glDeleteFramebuffers(1, &_FBO);
  if (_depthRenderBufffer != 0) glDeleteRenderbuffers(1, &_depthRenderBufffer);
}

CCSprite* CCRenderTexture::sprite() const { return _sprite; }

// Changes which sprite visit() shows and draw() leaves out. The list of children stays as it is.
void CCRenderTexture::setSprite(CCSprite* sprite) { _sprite = sprite; }

// Must be followed by end() before the next begin() on the same object, or the saved framebuffer
// and viewport are overwritten. That includes clear(), clearDepth() and newCGImage(), which call
// begin() themselves. Different render textures may be nested, since each keeps its own saved
// state.
void CCRenderTexture::begin() {
  // Whatever is drawn or cleared from here on lands in the texture.
  FrameDamage::textureChanged();
  _oldFBO = glInteger(GL_FRAMEBUFFER_BINDING);
  glGetIntegerv(GL_VIEWPORT, _oldViewport.data());
  // Pushed before the projection is set again, so that end() can return to the caller's matrices.
  onBothStacks(ccMatrixStackPush);
  CCDirector* director = CCDirector::sharedDirector();
  director->setProjection(director->projection());

  const Size size = _texture->contentSizeInPixels();
  const Size window = director->winSizeInPixels();
  // Makes up for the viewport being smaller or larger than the window, so that nodes keep their
  // size in pixels. With a window 960 wide and a content 480 wide the ratio is 2; the bounds -0.5
  // to 0.5 enlarge twofold what the viewport halves. The lower limit of 1 avoids a division by
  // zero for empty content.
  const float widthRatio = static_cast<float>(window.width / std::max(size.width, 1.0));
  const float heightRatio = static_cast<float>(window.height / std::max(size.height, 1.0));
  glViewport(0, 0, truncated(size.width), truncated(size.height));
  kmMat4 scaling;
  ccMatrixStackMultiply(
      ccMat4MakeOrtho(scaling, -1 / widthRatio, 1 / widthRatio, -1 / heightRatio, 1 / heightRatio, -1, 1));
  glBindFramebuffer(GL_FRAMEBUFFER, _FBO);
}

void CCRenderTexture::end() {
  glBindFramebuffer(GL_FRAMEBUFFER, _oldFBO);
  // This is the director's viewport, unless another render texture is being drawn into.
  glViewport(_oldViewport[0], _oldViewport[1], _oldViewport[2], _oldViewport[3]);
  onBothStacks(ccMatrixStackPop);
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a) {
  beginWithClear(r, g, b, a, 0, 0, GL_COLOR_BUFFER_BIT);
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a, float depth) {
  beginWithClear(r, g, b, a, depth, 0, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil) {
  beginWithClear(r, g, b, a, depth, stencil,
                 GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void CCRenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil,
                                     uint32_t flags) {
  begin();
  // After begin(), so that the clear reaches the texture. With flags of 0 the earlier picture
  // stays and is drawn over.
  if (flags != 0) clearBuffers(flags, {{r, g, b, a}, depth, stencil});
}

void CCRenderTexture::clear(float r, float g, float b, float a) {
  beginWithClear(r, g, b, a);
  end();
}

void CCRenderTexture::clearDepth(float depth) {
  beginWithClear(0, 0, 0, 0, depth, 0, GL_DEPTH_BUFFER_BIT);
  end();
}

// Clears whichever framebuffer is bound, so it belongs between begin() and end(), unlike
// clearDepth(), which brings its own pair.
void CCRenderTexture::clearStencil(int stencil) { clearBuffers(GL_STENCIL_BUFFER_BIT, {.stencil = stencil}); }

// Visits the sprite and not the other children: those are drawn into the texture by draw(), and
// only with _autoDraw on.
void CCRenderTexture::visit() {
  if (!visible()) return;
  beginVisit(/*gridSeesAncestors=*/true);
  if (_sprite) _sprite->visit();
  draw();
  endVisit();
  setOrderOfArrival(0);
}

void CCRenderTexture::draw() {
  if (!_autoDraw) return;
  // Drawn into again, the texture would be cleared and left empty by a pass that only notes.
  if (frameDamage().sketching()) return frameDamage().cannotCompare();
  beginWithClear(_clearColor.r, _clearColor.g, _clearColor.b, _clearColor.a, _clearDepth, _clearStencil,
                 _clearFlags);
  sortAllChildren();
  for (size_t i = 0; i < childCount(); ++i) {
    // The sprite shows this very texture, and GL leaves the result undefined when a texture is
    // read while it is being drawn into.
    if (childAt(i) != _sprite) childAt(i)->visit();
  }
  end();
}

void CCRenderTexture::copyFromFramebuffer() {
  const Size size = _texture->contentSizeInPixels();
  glCacheBindTexture(_texture->name());
  FrameDamage::textureChanged();
  // Copies from the lower left corner of the framebuffer bound at the time, so it is meant to be
  // called outside begin() and end(). The texture's storage is reused.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, truncated(size.width), truncated(size.height));
}

Image CCRenderTexture::newCGImage() {
  const Size size = _texture->contentSizeInPixels();
  Image image = Image::blank(truncated(size.width), truncated(size.height));
  begin();
  // Four bytes per pixel keep each row a multiple of GL's default alignment of 4, so the rows
  // arrive without gaps: 3 pixels take 12 bytes.
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  end();
  // GL delivers the lowest row first, an image starts with its top row.
  image.flipVertically();
  return image;
}

Image CCRenderTexture::getUIImage() {
  Image image = newCGImage();
  // The pixels stay the same; 200 of them at a scale factor of 2 count as 100 points.
  image.scale = ccContentScaleFactor;
  return image;
}

bool CCRenderTexture::saveToFile(std::string_view name, tCCImageFormat format) {
  Bytes data;
  if (format == kCCImageFormatJPEG) data = encodeJPEG(getUIImage(), jpegQuality);
  if (format == kCCImageFormatPNG) data = encodePNG(getUIImage());
  // Any format other than these two leaves the data empty, and the answer is false without a file
  // being written.
  return !data.empty() && writeFileAtomically(joinPaths(documentsFolder(), name), data);
}

}  // namespace tib
