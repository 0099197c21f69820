#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/host/PixelBox.h"

// With a rasteriser in software, every pixel drawn is the processor's work, and most frames of a still screen
// differ from the last in a small part. Each draw notes what it draws and where; the next frame goes through
// the scene once without drawing, compares, and draws again only the boxes that hold the changes, each under
// a scissor, over the rest of the last picture. Inside a box the picture is what a full frame would draw;
// outside them, every draw is the same as before and so are its pixels.

namespace tib {

class CCGLProgram;

/// Where a draw's positions lie: `count` vertices of `components` floats (2 or 3), `stride` bytes apart.
struct VertexPositions {
  const void* first = nullptr;
  size_t count = 0;
  size_t stride = 0;
  int components = 2;
  /// Pixels beyond the vertices that the draw may touch, as a wide line does.
  float spread = 0;
};

/// Digests bytes, fast enough for every vertex of a frame.
uint64_t digestBytes(std::span<const std::byte> bytes, uint64_t seed = 0);
/// Of a span, or of anything that makes one.
template <class Items>
uint64_t digestOf(const Items& items, uint64_t seed = 0) {
  return digestBytes(std::as_bytes(std::span(items)), seed);
}

class FrameDamage {
public:
  /// Each thread has its own, as each has its own context.
  static FrameDamage& current();

  /// Whether the director looks for changes at all. Off, every frame is drawn whole and nothing is noted.
  void setEnabled(bool enabled);
  bool enabled() const { return _enabled; }

  /// Whether draws are to be noted and not made.
  bool sketching() const { return _phase == Phase::sketching; }
  /// Whether a draw's notes are wanted: a draw may skip working them out when they are not.
  bool noting() const { return _enabled && (_phase != Phase::drawing || _pass.noting || _pass.passingBy); }

  /// The director's side. `beginFrame` is called with the screen's framebuffer bound and its viewport set;
  /// `settings` digests what else decides every pixel (the clear colour, the screen's size).
  void beginFrame(uint64_t settings);
  /// Whether the frame should go through the scene once without drawing first: the last frame changed
  /// little, or nothing.
  bool worthSketching() const;
  void beginSketch();
  /// The boxes to draw again after a sketch, apart from each other: none when nothing changed, the whole
  /// screen when too much did.
  std::span<const PixelBox> endSketch();
  /// For a whole frame that notes its draws as it makes them.
  void beginDrawing(const PixelBox& box);
  void endDrawing();
  /// What has to be drawn in full: the picture beneath is not the last frame's.
  void forgetPicture();
  /// For drawing that the lists cannot follow: this frame is drawn whole.
  void cannotCompare() { _uncomparable = true; }
  const PixelBox& screen() const { return _screen; }
  /// What the frame has drawn so far, for the host to show: nothing, boxes, or all of the screen.
  const PictureChanges& frameChanges() const { return _frameChanges; }
  /// The box the frame now draws in, the whole screen unless the frame is partial.
  const PixelBox& drawingBox() const { return _pass.box; }

  /// The draw sites' side: what one draw reads besides the GL state that this reads itself. Returns whether
  /// the draw is to be made.
  bool noteDraw(uint64_t contents, const VertexPositions& positions);
  /// A draw whose pixels can't be placed: while it changes, or while it is there at all, the whole screen
  /// is drawn.
  bool noteDrawAnywhere(uint64_t contents);

  /// A clip inside the frame: scissors to `box` within the frame's own box, and notes it for the draws.
  void clipTo(const PixelBox& box);
  void endClip();

  void useProgram(const CCGLProgram* program) { _program = program; }
  /// Anything that writes into a texture, or gives a texture name to other pixels.
  static void textureChanged();

  /// How many frames were drawn in part, and how many not at all, since the start.
  uint64_t partialFrames() const { return _partialFrames; }
  uint64_t skippedFrames() const { return _skippedFrames; }

private:
  enum class Phase { idle, sketching, drawing };

  struct Draw {
    uint64_t signature = 0;
    /// Tells one draw from another cheaply: its program and texture.
    uint64_t identity = 0;
    PixelBox box;  ///< Empty for a draw that could lie anywhere.
    bool anywhere = false;
  };

  bool note(uint64_t contents, const VertexPositions* positions);
  uint64_t identity() const;
  /// In a box of a sketched frame: whether the draw that comes next reaches into it.
  bool reachesTheBox();
  uint64_t stateDigest(uint64_t contents) const;
  std::optional<PixelBox> boxOf(const VertexPositions& positions) const;
  /// Boxes that hold every difference between the lists, or the whole screen when they can't be matched.
  std::vector<PixelBox> differences() const;
  void applyScissor() const;

  bool _enabled = false;
  Phase _phase = Phase::idle;
  bool _pictureKept = false;
  bool _lastChangedLittle = false;
  uint64_t _settings = 0;
  uint64_t _lastSettings = 0;
  PixelBox _screen;
  std::optional<PixelBox> _clip;
  int _viewport[4] = {};
  unsigned _screenFramebuffer = 0;
  /// Something was drawn this frame that the lists cannot follow.
  bool _uncomparable = false;
  bool _sketched = false;
  /// The box that the frame draws in now, and how its draws are met.
  struct Pass {
    PixelBox box;
    /// Each draw is noted as it is made.
    bool noting = false;
    /// In a box of a sketched frame whose draws so far came in the sketch's order, those outside the box
    /// are passed by.
    bool passingBy = false;
    size_t drawIndex = 0;
  };
  Pass _pass;
  int _restingFrames = 0;
  std::vector<Draw> _last;
  std::vector<Draw> _next;
  std::vector<PixelBox> _changed;
  PictureChanges _frameChanges;
  const CCGLProgram* _program = nullptr;
  uint64_t _partialFrames = 0;
  uint64_t _skippedFrames = 0;
};

inline FrameDamage& frameDamage() { return FrameDamage::current(); }

}  // namespace tib
