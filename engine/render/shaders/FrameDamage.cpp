#include "engine/render/shaders/FrameDamage.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/math/MatrixStack.h"
#include "engine/render/shaders/CCGLProgram.h"
#include "engine/render/shaders/GLStateCache.h"
#include "platform/host/GL.h"

namespace tib {
namespace {

/// Textures are made and written in more than one thread.
std::atomic<uint64_t> textureGeneration{0};

constexpr uint64_t mixer = 0x9E3779B97F4A7C15ull;

uint64_t mix(uint64_t hash, uint64_t value) {
  hash = (hash ^ value) * mixer;
  return hash ^ (hash >> 31);
}

/// Beyond this share of the screen a partial frame saves too little to be worth its sketch.
constexpr long long mostOfTheScreen = 2;  // a half

/// Each box of a partial frame walks the scene and makes every draw once more, which costs about as much as
/// rasterising this share of the screen: two changes further apart are drawn in boxes of their own.
constexpr long long passWorth = 32;  // a thirty-second
/// Beyond this many, boxes are joined whatever they take in between.
constexpr size_t mostBoxes = 4;
/// Beyond this many changes, all share one box without a search for the best joins.
constexpr size_t mostChangesToSort = 64;

long long areaOf(std::span<const PixelBox> boxes) {
  long long area = 0;
  for (const PixelBox& box : boxes) area += box.area();
  return area;
}

/// Joins boxes in pairs, each time the two whose joined box takes in least besides them, for as long as
/// that is less than a pass or there are too many.
void joinNearBoxes(std::vector<PixelBox>& boxes, long long pass) {
  if (boxes.size() > mostChangesToSort) {
    PixelBox all;
    for (const PixelBox& box : boxes) all = all.unitedWith(box);
    boxes.assign(1, all);
    return;
  }
  while (boxes.size() > 1) {
    size_t first = 0, second = 1;
    long long leastWaste = std::numeric_limits<long long>::max();
    for (size_t i = 0; i < boxes.size(); ++i) {
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const long long waste = boxes[i].unitedWith(boxes[j]).area() - boxes[i].area() - boxes[j].area();
        if (waste < leastWaste) {
          leastWaste = waste;
          first = i;
          second = j;
        }
      }
    }
    if (leastWaste >= pass && boxes.size() <= mostBoxes) return;
    boxes[first] = boxes[first].unitedWith(boxes[second]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(second));
  }
}

/// Noting every draw costs a little; while much of the screen keeps changing, these frames in a row do
/// without.
constexpr int framesToRest = 15;

/// Rasterised pixels lie within a vertex box widened to whole pixels; one more on each side is for safety.
constexpr int margin = 1;

}  // namespace

uint64_t digestBytes(std::span<const std::byte> bytes, uint64_t seed) {
  uint64_t hash = mix(seed, bytes.size());
  size_t at = 0;
  for (; at + sizeof(uint64_t) <= bytes.size(); at += sizeof(uint64_t)) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    hash = mix(hash, word);
  }
  uint64_t tail = 0;
  if (at < bytes.size()) std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
  return mix(hash, tail);
}

FrameDamage& FrameDamage::current() {
  thread_local FrameDamage damage;
  return damage;
}

void FrameDamage::setEnabled(bool enabled) {
  _enabled = enabled;
  forgetPicture();
}

void FrameDamage::forgetPicture() {
  _pictureKept = false;
  _lastChangedLittle = false;
  _last.clear();
}

void FrameDamage::beginFrame(uint64_t settings) {
  _phase = Phase::idle;
  _settings = settings;
  // A draw that does not choose its program is not to digest one that may be gone.
  _program = nullptr;
  _screenFramebuffer = static_cast<unsigned>(glInteger(GL_FRAMEBUFFER_BINDING));
  glGetIntegerv(GL_VIEWPORT, _viewport);
  _screen = {_viewport[0], _viewport[1], _viewport[0] + _viewport[2], _viewport[1] + _viewport[3]};
  _pass = {.box = _screen};
  _frameChanges = {};
  _uncomparable = false;
  _sketched = false;
  _next.clear();
}

bool FrameDamage::worthSketching() const {
  return _enabled && _pictureKept && _lastChangedLittle && _settings == _lastSettings;
}

void FrameDamage::beginSketch() { _phase = Phase::sketching; }

std::span<const PixelBox> FrameDamage::endSketch() {
  _phase = Phase::idle;
  _sketched = true;
  _changed = differences();
  if (areaOf(_changed) * mostOfTheScreen > _screen.area()) _changed.assign(1, _screen);
  _lastChangedLittle = _changed.empty() || _changed.front() != _screen;
  if (_changed.empty()) {
    ++_skippedFrames;
  } else if (_lastChangedLittle) {
    ++_partialFrames;
  }
  _last = std::move(_next);
  _next.clear();
  _lastSettings = _settings;
  return _changed;
}

void FrameDamage::beginDrawing(const PixelBox& box) {
  _frameChanges.add(box == _screen ? PictureChanges::everything()
                                   : PictureChanges{.all = false, .boxes = {box}});
  _phase = Phase::drawing;
  // A sketched frame has noted its draws already. After a busy frame a few go unnoted, and then the last
  // notes no longer tell what the picture beneath holds.
  _pass = {.box = box,
           .noting = _enabled && !_sketched && _restingFrames == 0,
           .passingBy = _enabled && _sketched && box != _screen};
  if (_restingFrames > 0) {
    --_restingFrames;
    _last.clear();
  }
}

void FrameDamage::endDrawing() {
  _phase = Phase::idle;
  const bool noted = _pass.noting;
  _pass = {.box = _screen};
  if (noted) {
    _lastChangedLittle = areaOf(differences()) * mostOfTheScreen <= _screen.area();
    // Two busy frames in a row: what moves is likely to go on moving.
    if (!_lastChangedLittle && !_last.empty()) _restingFrames = framesToRest;
    _last = std::move(_next);
    _next.clear();
    _lastSettings = _settings;
  }
  _pictureKept = _enabled;
}

bool FrameDamage::noteDraw(uint64_t contents, const VertexPositions& positions) {
  return note(contents, &positions);
}

bool FrameDamage::noteDrawAnywhere(uint64_t contents) { return note(contents, nullptr); }

bool FrameDamage::note(uint64_t contents, const VertexPositions* positions) {
  if (_phase == Phase::idle) {
    // Drawing outside a frame writes a texture, or else what a frame left on the screen.
    textureChanged();
    if (_enabled && glInteger(GL_FRAMEBUFFER_BINDING) == static_cast<int>(_screenFramebuffer))
      forgetPicture();
    return true;
  }
  const bool draws = _phase == Phase::drawing;
  if (draws && _pass.passingBy) return reachesTheBox();
  if (!_enabled || (draws && !_pass.noting)) return draws;
  // What another framebuffer gets is seen through a texture, and what a stencil lets through depends on
  // state that is not noted: such a frame is compared with nothing.
  if (glInteger(GL_FRAMEBUFFER_BINDING) != static_cast<int>(_screenFramebuffer) ||
      glIsEnabled(GL_STENCIL_TEST)) {
    _uncomparable = true;
    return draws;
  }
  Draw draw;
  draw.signature = stateDigest(contents);
  draw.identity = identity();
  const std::optional<PixelBox> box = positions ? boxOf(*positions) : std::nullopt;
  if (box) {
    draw.box = _clip ? box->intersectedWith(*_clip) : *box;
  } else {
    draw.anywhere = true;
  }
  _next.push_back(draw);
  return draws;
}

uint64_t FrameDamage::identity() const {
  return mix(reinterpret_cast<uintptr_t>(_program), glCacheBoundTexture(0));
}

bool FrameDamage::reachesTheBox() {
  // The scene has not changed since its sketch, so the draws come in the same order. Should one not match,
  // every draw from there on is made.
  if (_pass.drawIndex >= _last.size() || _last[_pass.drawIndex].identity != identity()) {
    _pass.passingBy = false;
    return true;
  }
  const Draw& sketched = _last[_pass.drawIndex++];
  return sketched.anywhere || !sketched.box.intersectedWith(_pass.box).empty();
}

uint64_t FrameDamage::stateDigest(uint64_t contents) const {
  uint64_t hash = mix(contents, textureGeneration.load(std::memory_order_relaxed));
  hash = mix(hash, reinterpret_cast<uintptr_t>(_program));
  if (_program) hash = mix(hash, _program->uniformsDigest());
  const ccBlendFunc blend = glCacheBlend();
  hash = mix(hash, (static_cast<uint64_t>(blend.src) << 32) | blend.dst);
  hash = mix(hash, glCacheBoundTexture(0));
  hash = mix(hash, glIsEnabled(GL_DEPTH_TEST) ? 1u : 0u);
  if (_clip) hash = mix(hash, digestOf(std::span(&*_clip, 1)));
  return hash;
}

std::optional<PixelBox> FrameDamage::boxOf(const VertexPositions& positions) const {
  if (positions.count == 0) return PixelBox{};
  kmMat4 projection, modelView, product;
  ccMatrixStackCopyTop(MatrixMode::projection, projection);
  ccMatrixStackCopyTop(MatrixMode::modelView, modelView);
  ccMat4Multiply(product, projection, modelView);
  const float* m = product.mat;
  float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
  const auto* bytes = static_cast<const std::byte*>(positions.first);
  for (size_t i = 0; i < positions.count; ++i) {
    float v[3] = {0, 0, 0};
    std::memcpy(v, bytes + i * positions.stride, sizeof(float) * static_cast<size_t>(positions.components));
    const float x = m[0] * v[0] + m[4] * v[1] + m[8] * v[2] + m[12];
    const float y = m[1] * v[0] + m[5] * v[1] + m[9] * v[2] + m[13];
    const float w = m[3] * v[0] + m[7] * v[1] + m[11] * v[2] + m[15];
    if (!(w > 1e-6f)) return std::nullopt;
    left = std::min(left, x / w);
    right = std::max(right, x / w);
    bottom = std::min(bottom, y / w);
    top = std::max(top, y / w);
  }
  if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(bottom) || !std::isfinite(top))
    return std::nullopt;
  const float spread = positions.spread + margin;
  const auto column = [&](float ndc) {
    return _viewport[0] + (ndc + 1) / 2 * static_cast<float>(_viewport[2]);
  };
  const auto row = [&](float ndc) { return _viewport[1] + (ndc + 1) / 2 * static_cast<float>(_viewport[3]); };
  const auto clamped = [](float value) { return static_cast<int>(std::clamp(value, -1e6f, 1e6f)); };
  const PixelBox box{clamped(std::floor(column(left) - spread)), clamped(std::floor(row(bottom) - spread)),
                     clamped(std::ceil(column(right) + spread)), clamped(std::ceil(row(top) + spread))};
  return box.intersectedWith(_screen);
}

std::vector<PixelBox> FrameDamage::differences() const {
  const std::vector<PixelBox> whole(1, _screen);
  if (!_pictureKept || _uncomparable || _settings != _lastSettings || _last.size() != _next.size())
    return whole;
  std::vector<PixelBox> boxes;
  for (size_t i = 0; i < _next.size(); ++i) {
    const Draw& before = _last[i];
    const Draw& now = _next[i];
    if (before.signature == now.signature && before.box == now.box && before.anywhere == now.anywhere)
      continue;
    if (before.anywhere || now.anywhere) return whole;
    // Where it was and where it is now.
    for (const PixelBox& box : {before.box.intersectedWith(_screen), now.box.intersectedWith(_screen)}) {
      if (!box.empty()) boxes.push_back(box);
    }
  }
  joinNearBoxes(boxes, _screen.area() / passWorth);
  return boxes;
}

void FrameDamage::clipTo(const PixelBox& box) {
  _clip = box;
  const PixelBox inside = box.intersectedWith(_pass.box);
  glEnable(GL_SCISSOR_TEST);
  glScissor(inside.x0, inside.y0, inside.x1 - inside.x0, inside.y1 - inside.y0);
}

void FrameDamage::endClip() {
  _clip.reset();
  if (_pass.box == _screen) {
    glDisable(GL_SCISSOR_TEST);
  } else {
    applyScissor();
  }
}

void FrameDamage::applyScissor() const {
  glScissor(_pass.box.x0, _pass.box.y0, _pass.box.x1 - _pass.box.x0, _pass.box.y1 - _pass.box.y0);
}

void FrameDamage::textureChanged() { textureGeneration.fetch_add(1, std::memory_order_relaxed); }

}  // namespace tib
