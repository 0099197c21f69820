#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>

#include "platform/host/GL.h"
#include "platform/host/Overlay.h"
#include "platform/host/PixelBox.h"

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
/// The window pixels that show a box of the drawable when it is scaled into `viewport`, and those beside
/// them that a smooth scaling mixes in.
PixelBox windowBoxOf(const PixelBox& drawableBox, Size drawable, Rect viewport);

/// Puts the engine's frame and the overlays together. It works in the drawable's context, which must be
/// current; it leaves that context's state alone, and its own GL objects go with it.
class Compositor {
public:
  using Overlays = std::span<const Ref<Overlay>>;

  void setDrawable(const Drawable& drawable);

  /// Scales the screen into the window, with black bars where the shapes differ. Unless `changes` are all
  /// of it, the window still holds the last picture, and only they are drawn again.
  void drawToWindow(Size windowPixels, Overlays overlays,
                    const PictureChanges& changes = PictureChanges::everything());
  /// At the drawable's own size.
  Image snapshot(Overlays overlays);

private:
  void prepare();
  void copyFrame(const PixelBox& box);
  /// With a part, only that part of the frame is new.
  void compose(GLuint framebuffer, Rect viewport, Overlays overlays, std::optional<PixelBox> part = {});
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
  /// The window's size at the last picture drawn into it.
  Size _windowPixels;
};

}  // namespace tib
