/*
 * Copies the drawable's frame into a texture, draws it as a square into the window or an
 * off-screen picture, and blends the overlays over it. Both drawToWindow and snapshot go through
 * compose, which has prepare make or renew the GL objects, copyFrame fetch the new pixels and
 * drawOverlays finish the picture. The texture keeps the frame between pictures, so a small change
 * costs only a small copy and a scissored draw. GL positions count from the bottom left, overlay
 * frames from the top left.
 */
#include "platform/host/Compositor.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Exception.h"
#include "platform/host/Device.h"
#include "platform/host/SavedGLState.h"

namespace tib {
namespace {

// `box` is the origin and size of the picture, in fractions of the viewport from its bottom left.
constexpr const char* vertexShader = R"(
  attribute vec2 corner;
  uniform vec4 box;
  varying vec2 coordinate;
  void main() {
    coordinate = corner;
    gl_Position = vec4((box.xy + corner * box.zw) * 2.0 - 1.0, 0.0, 1.0);
  })";

constexpr const char* fragmentShader = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D picture;
  varying vec2 coordinate;
  void main() { gl_FragColor = texture2D(picture, coordinate); })";

// A failed compile is not reported here but surfaces as a failed link in makeProgram. Deleting
// only marks the shader: GL keeps it while the program has it attached.
void attachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint makeProgram() {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, vertexShader);
  attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
  // Takes effect only at the next link, so it has to come before glLinkProgram. Location 0 is the
  // one that makeUnitSquare fills.
  glBindAttribLocation(program, 0, "corner");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw Exception("Host", "the OpenGL driver cannot build the simplest shader");
  return program;
}

GLuint makeUnitSquare() {
  constexpr GLfloat corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
  GLuint vertexArray = 0, buffer = 0;
  glGenVertexArraysOES(1, &vertexArray);
  glBindVertexArrayOES(vertexArray);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  return vertexArray;
}

GLuint makeTexture(GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels = nullptr) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // GL's default minifying filter wants mipmaps, and without them the texture would sample as
  // black. OpenGL ES 2 also needs the clamping for sizes that are not powers of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, type, pixels);
  return texture;
}

}  // namespace

// The smaller ratio keeps both sides within the area. A picture of 568 by 320 in 1024 by 768 is
// scaled by 1.803, comes to 1024 by 577 and starts at (0, 95), as half of the 191 spare units is
// rounded down. The picture's sides must not be zero.
Rect fitInside(Size picture, Size area) {
  const Size exact = picture * std::min(area.width / picture.width, area.height / picture.height);
  const Size size(std::round(exact.width), std::round(exact.height));
  return {{std::floor((area.width - size.width) / 2), std::floor((area.height - size.height) / 2)}, size};
}

void Compositor::setDrawable(const Drawable& drawable) {
  _drawable = drawable;
  _drawableChanged = true;
}

PixelBox windowBoxOf(const PixelBox& drawableBox, Size drawable, Rect viewport) {
  const double xScale = viewport.size.width / drawable.width;
  const double yScale = viewport.size.height / drawable.height;
  // A smooth scaling mixes in the drawable pixel beyond each edge, which spreads as far as the scale.
  const int spread =
      xScale == 1 && yScale == 1 ? 0 : static_cast<int>(std::ceil(std::max(xScale, yScale))) + 1;
  // Rounding outwards keeps pixels that are only partly covered. With a viewport at 0 and a scale
  // of 2, the spread is 3: drawable columns 10 to 20 become 20 to 40, then 17 to 43, cut to the
  // viewport.
  const PixelBox box{static_cast<int>(std::floor(viewport.origin.x + drawableBox.x0 * xScale)),
                     static_cast<int>(std::floor(viewport.origin.y + drawableBox.y0 * yScale)),
                     static_cast<int>(std::ceil(viewport.origin.x + drawableBox.x1 * xScale)),
                     static_cast<int>(std::ceil(viewport.origin.y + drawableBox.y1 * yScale))};
  const PixelBox inside{static_cast<int>(viewport.origin.x), static_cast<int>(viewport.origin.y),
                        static_cast<int>(viewport.origin.x + viewport.size.width),
                        static_cast<int>(viewport.origin.y + viewport.size.height)};
  return box.grownBy(spread).intersectedWith(inside);
}

void Compositor::drawToWindow(Size windowPixels, Overlays overlays, const PictureChanges& changes) {
  const SavedGLState saved;
  const Rect viewport = fitInside(Device::current().screenSize, windowPixels);
  // A new drawable gets a texture without contents in prepare, and a resized window moves the
  // picture, so a partial redraw would leave wrong pixels around it.
  if (changes.all || windowPixels != _windowPixels || _drawableChanged) {
    _windowPixels = windowPixels;
    compose(0, viewport, overlays);
    return;
  }
  const Size drawable(_drawable.width, _drawable.height);
  glEnable(GL_SCISSOR_TEST);
  for (const PixelBox& change : changes.boxes) {
    const PixelBox box = windowBoxOf(change, drawable, viewport);
    if (box.empty()) continue;
    // The scissor holds for the clear in compose as well as for the draws, so pixels outside the
    // box keep the last picture.
    glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
    compose(0, viewport, overlays, change.intersectedWith({0, 0, _drawable.width, _drawable.height}));
  }
}

Image Compositor::snapshot(Overlays overlays) {
  const SavedGLState saved;
  const GLuint texture = makeTexture(_drawable.width, _drawable.height, GL_RGBA, GL_UNSIGNED_BYTE);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  compose(framebuffer, Rect(0, 0, _drawable.width, _drawable.height), overlays);

  Image image = Image::blank(_drawable.width, _drawable.height);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // glReadPixels hands out the bottom row first. The alpha is 1 throughout, because everything is
  // blended over an opaque clear.
  image.flipVertically();
  image.hasAlpha = false;
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &texture);
  return image;
}

void Compositor::prepare() {
  if (!_program) {
    _program = makeProgram();
    _boxUniform = glGetUniformLocation(_program, "box");
    _vertexArray = makeUnitSquare();
    glGenFramebuffers(1, &_drawableFramebuffer);
  }
  // What follows depends on the drawable and is renewed only after setDrawable. The first time,
  // the old texture is 0, which glDeleteTextures ignores.
  if (!std::exchange(_drawableChanged, false)) return;
  glBindFramebuffer(GL_FRAMEBUFFER, _drawableFramebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _drawable.renderbuffer);
  glDeleteTextures(1, &_frameTexture);
  _frameTexture = makeTexture(_drawable.width, _drawable.height, GL_RGB,
                              _drawable.isRGB565 ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE);
}

void Compositor::copyFrame(const PixelBox& box) {
  glBindFramebuffer(GL_FRAMEBUFFER, _drawableFramebuffer);
  glBindTexture(GL_TEXTURE_2D, _frameTexture);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, box.x0, box.y0, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
}

void Compositor::compose(GLuint framebuffer, Rect viewport, Overlays overlays, std::optional<PixelBox> part) {
  prepare();
  copyFrame(part.value_or(PixelBox{0, 0, _drawable.width, _drawable.height}));
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glClearColor(0, 0, 0, 1);
  // Clearing ignores the viewport, which is how the bars beside the picture turn black.
  glClear(GL_COLOR_BUFFER_BIT);
  glViewport(viewport.origin.x, viewport.origin.y, viewport.size.width, viewport.size.height);
  glUseProgram(_program);
  glBindVertexArrayOES(_vertexArray);
  glBindTexture(GL_TEXTURE_2D, _frameTexture);
  const bool sameSize = viewport.size.width == _drawable.width && viewport.size.height == _drawable.height;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sameSize ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sameSize ? GL_NEAREST : GL_LINEAR);
  // The frame texture has no alpha channel and samples as opaque, so it covers the target even
  // when blending is still on from an earlier box's overlays.
  drawBoundTexture({0, 0, 1, 1});
  drawOverlays(overlays);
}

void Compositor::drawOverlays(Overlays overlays) {
  // What is left in `unused` at the end is deleted, the textures of hidden overlays included;
  // showing one again uploads it anew. A texture is found by its id alone, so changed pixels show
  // only under a new id.
  std::map<uint64_t, GLuint> unused = std::exchange(_texturesByPicture, {});
  const Size screen = Device::current().screenSize;
  for (const Overlay* overlay : overlays) {
    const Image& picture = overlay->picture();
    if (overlay->isHidden() || picture.pixels.empty()) continue;
    const auto kept = unused.extract(overlay->pictureId());
    const GLuint texture =
        kept ? kept.mapped()
             : makeTexture(picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    _texturesByPicture[overlay->pictureId()] = texture;

    glEnable(GL_BLEND);
    // GL_ONE takes the picture's colours as already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Frame and picture both run from the top down.
    const Rect frame = overlay->frame();
    // On a screen 320 high, a frame at y 20 with height 40 gives 0.9375 and -0.125: the square
    // hangs from 0.9375 down to 0.8125, with the picture's first row at the top.
    drawBoundTexture({frame.origin.x / screen.width, 1 - frame.origin.y / screen.height,
                      frame.size.width / screen.width, -frame.size.height / screen.height});
  }
  for (const auto& [id, texture] : unused) glDeleteTextures(1, &texture);
}

void Compositor::drawBoundTexture(Rect box) const {
  glUniform4f(_boxUniform, box.origin.x, box.origin.y, box.size.width, box.size.height);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace tib
