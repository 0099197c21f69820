#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "platform/host/GL.h"
#include "platform/host/Overlay.h"

namespace tib {

/// The renderbuffer that stands for the device's screen.
struct Drawable {
  GLuint renderbuffer = 0;
  GLsizei width = 0;
  GLsizei height = 0;
  bool isRGB565 = false;
};

/// The largest box of the picture's shape that fits the middle of `area`, on whole units.
Rect fitInside(Size picture, Size area);

/// Puts the engine's frame and the overlays together. It works in the drawable's context, which must be
/// current; it leaves that context's state alone, and its own GL objects go with it.
class Compositor {
public:
  using Overlays = std::span<const Ref<Overlay>>;

  void setDrawable(const Drawable& drawable);

  /// Scales the screen into the window, with black bars where the shapes differ.
  void drawToWindow(Size windowPixels, Overlays overlays);
  /// At the drawable's own size.
  Image snapshot(Overlays overlays);

private:
  void prepare();
  void copyFrame();
  void compose(GLuint framebuffer, Rect viewport, Overlays overlays);
  void drawOverlays(Overlays overlays);
  void drawBoundTexture(Rect box) const;

  Drawable _drawable;
  bool _drawableChanged = false;
  GLuint _program = 0;
  GLint _boxUniform = 0;
  GLuint _vertexArray = 0;
  GLuint _drawableFramebuffer = 0;
  GLuint _frameTexture = 0;
  std::map<uint64_t, GLuint> _texturesByPicture;
};

}  // namespace tib
