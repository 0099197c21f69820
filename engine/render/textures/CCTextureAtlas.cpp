/*
 * Keeps an array of textured quads in memory and draws a run of them with one GL call. Edits work
 * on the array, whose first `_totalQuads` entries are in use, and report failure instead of going
 * past its end. A draw sends the quads to the vertex buffer if it reaches beyond `_uploadedQuads`,
 * then picks its run through an index buffer that changes only with the capacity. While frame
 * damage is being noted, a digest and a bounding box of the run decide whether it is drawn.
 */
#include "engine/render/textures/CCTextureAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/director/CCDirector.h"
#include "engine/core/support/EngineLog.h"
#include "engine/render/gl/CCConfiguration.h"
#include "engine/render/shaders/FrameDamage.h"
#include "engine/render/shaders/GLStateCache.h"
#include "engine/render/textures/CCTextureCache.h"
#include "platform/base/RunLoop.h"
#include "platform/host/GL.h"

namespace tib {
namespace {

using Quad = CCTextureAtlas::Quad;

/// Two triangles: top left, bottom left, top right and bottom right, top right, bottom left.
constexpr std::array<uint16_t, 6> quadIndices = {0, 1, 2, 3, 2, 1};
/// Far beyond any use. A larger request is a count gone wrong, and would exhaust the memory.
constexpr size_t maxCapacity = 1 << 20;
/// Uploads come in multiples of this many quads: the driver keeps a buffer only while its size stays the
/// same.
constexpr size_t uploadStep = 128;

// Subtracts rather than adds, because `index + amount` could wrap round. With a limit of 10, index
// 8 has room for 2 but not for 3, and index 11 fails before the subtraction can go below zero.
bool liesWithin(size_t index, size_t amount, size_t limit) {
  return index <= limit && amount <= limit - index;
}

bool samePlace(const ccVertex3F& a, const ccVertex3F& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

bool isFoldedToAPoint(const Quad& quad) {
  return samePlace(quad.tl.vertices, quad.bl.vertices) && samePlace(quad.tl.vertices, quad.tr.vertices) &&
         samePlace(quad.tl.vertices, quad.br.vertices);
}

void moveQuads(std::vector<Quad>& quads, size_t from, size_t to, size_t amount) {
  // The ranges may overlap, which `memmove` allows. With nothing to move, an index may equal the
  // size, where there is no element to take the address of.
  if (amount > 0) std::memmove(&quads[to], &quads[from], amount * sizeof(Quad));
}

}  // namespace

CCTextureAtlas* CCTextureAtlas::textureAtlasWithFile(std::string_view file, size_t capacity) {
  return TIB_CREATE(CCTextureAtlas, initWithFile(file, capacity));
}

CCTextureAtlas* CCTextureAtlas::textureAtlasWithTexture(CCTexture2D* texture, size_t capacity) {
  return TIB_CREATE(CCTextureAtlas, initWithTexture(texture, capacity));
}

bool CCTextureAtlas::initWithFile(std::string_view file, size_t capacity) {
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file);
  return texture && initWithTexture(texture, capacity);
}

bool CCTextureAtlas::initWithTexture(CCTexture2D* texture, size_t capacity) {
  _texture = texture;
  if (!allocateQuads(capacity)) return false;
  // Elsewhere the main thread does the work and this one waits, so the atlas is ready on return.
  // The main thread must not be waiting for this one meanwhile.
  if (RunLoop::main().isCurrentThread() || CCConfiguration::sharedConfiguration()->supportsShareableVAO()) {
    setupVBOandVAO();
  } else {
    // A vertex array object belongs to the context that made it.
    RunLoop::main().postAndWait([this] { setupVBOandVAO(); });
  }
  return true;
}

CCTextureAtlas::~CCTextureAtlas() {
  // Zero means that the setup never ran, so there are no buffers either.
  if (_VAOname == 0) return;
  glDeleteBuffers(static_cast<GLsizei>(_buffersVBO.size()), _buffersVBO.data());
  glCacheDeleteVertexArray(_VAOname);
}

std::string CCTextureAtlas::description() const {
  return fmt::format("<{} | totalQuads =  {}>", classAndAddress(), _totalQuads);
}

bool CCTextureAtlas::resizeCapacity(size_t newCapacity) {
  if (newCapacity == capacity()) return true;
  if (!allocateQuads(newCapacity)) return false;
  // Only `mapBuffers` sends the indices. Without it, a grown atlas would draw with indices that GL
  // does not have.
  mapBuffers();
  return true;
}

// A capacity that is too large empties the atlas instead of keeping the old quads. Shrinking cuts
// the count in use: 50 quads in a new capacity of 30 become 30.
bool CCTextureAtlas::allocateQuads(size_t newCapacity) {
  const bool possible = newCapacity <= maxCapacity;
  _quads.resize(possible ? newCapacity : 0);
  _totalQuads = std::min(_totalQuads, capacity());
  setupIndices();
  markDirty();
  return possible;
}

void CCTextureAtlas::setupIndices() {
  // An index has 16 bits and each quad needs four of its values, so quads beyond `maxQuads` may be
  // stored but get no indices.
  _indices.resize(std::min(capacity(), maxQuads) * quadIndices.size());
  for (size_t i = 0; i < _indices.size(); ++i) {
    // Index 8 belongs to quad 1, whose vertices start at 4, and is third in the pattern: 4 + 2 =
    // 6, its top right.
    _indices[i] = static_cast<uint16_t>(i / quadIndices.size() * 4 + quadIndices[i % quadIndices.size()]);
  }
}

void CCTextureAtlas::setupVBOandVAO() {
  glGenVertexArraysOES(1, &_VAOname);
  glGenBuffers(static_cast<GLsizei>(_buffersVBO.size()), _buffersVBO.data());
  glCacheBindVertexArray(_VAOname);
  glBindBuffer(GL_ARRAY_BUFFER, _buffersVBO[0]);
  glEnableVertexAttribArray(kCCVertexAttrib_Position);
  glEnableVertexAttribArray(kCCVertexAttrib_Color);
  glEnableVertexAttribArray(kCCVertexAttrib_TexCoords);
  // Null is an offset here, the start of the vertex buffer bound above.
  setVertexPointers(nullptr);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffersVBO[1]);
  mapBuffers();
}

void CCTextureAtlas::mapBuffers() {
  const auto fill = [](GLenum target, GLuint buffer, const auto& elements, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::span(elements).size_bytes()), elements.data(), usage);
    // Others draw from plain memory, which needs no buffer bound.
    glBindBuffer(target, 0);
  };
  // A vertex array remembers its index buffer. Were the atlas's own still bound, unbinding the
  // index buffer in `fill` would strip it of its indices.
  glCacheBindVertexArray(0);
  fill(GL_ARRAY_BUFFER, _buffersVBO[0], _quads, GL_DYNAMIC_DRAW);
  fill(GL_ELEMENT_ARRAY_BUFFER, _buffersVBO[1], _indices, GL_STATIC_DRAW);
}

bool CCTextureAtlas::hasRoomFor(size_t index, size_t amount) const {
  if (!liesWithin(index, amount, capacity())) return false;
  if (index + amount <= maxQuads) return true;
  logEngine("CCTextureAtlas: no more than {} quads can be drawn", maxQuads);
  return false;
}

bool CCTextureAtlas::isInUse(size_t index, size_t amount) const {
  return liesWithin(index, amount, _totalQuads);
}

void CCTextureAtlas::setQuads(std::span<const Quad> newQuads) {
  // Quads beyond the capacity are dropped, and `_totalQuads` stays as it was.
  std::copy_n(newQuads.begin(), std::min(newQuads.size(), capacity()), quads());
}

bool CCTextureAtlas::updateQuad(const Quad& quad, size_t index) {
  if (index >= _totalQuads) {
    if (!hasRoomFor(index, 1)) return false;
    // An index past the end takes in the gap as well: with 3 in use, index 7 makes 8, and quads 3
    // to 6 count with whatever they hold.
    _totalQuads = index + 1;
  }
  quads()[index] = quad;
  return true;
}

bool CCTextureAtlas::insertQuads(const Quad* newQuads, size_t index, size_t amount) {
  if (index > _totalQuads || !hasRoomFor(_totalQuads, amount)) return false;
  // With 10 in use, inserting 2 at index 4 moves quads 4 to 9 up to 6 to 11. `newQuads` is read
  // only after that, so it must not point into this array.
  moveQuads(_quads, index, index + amount, _totalQuads - index);
  std::copy_n(newQuads, amount, quads() + index);
  _totalQuads += amount;
  return true;
}

// `newIndex` is where the block starts afterwards. Moving 2 quads from 1 to 4 slides quads 3 to 5
// down to 1 to 3 and puts the block at 4 and 5.
bool CCTextureAtlas::moveQuadsFromIndex(size_t oldIndex, size_t amount, size_t newIndex) {
  if (!isInUse(oldIndex, amount) || !isInUse(newIndex, amount)) return false;
  Quad* const first = quads();
  if (newIndex > oldIndex)
    std::rotate(first + oldIndex, first + oldIndex + amount, first + newIndex + amount);
  if (newIndex < oldIndex) std::rotate(first + newIndex, first + oldIndex, first + oldIndex + amount);
  return true;
}

// Shifts everything from `index` to the end of the used quads and leaves `_totalQuads` for the
// caller to correct.
bool CCTextureAtlas::moveQuadsFromIndex(size_t index, size_t newIndex) {
  if (index > _totalQuads || !hasRoomFor(newIndex, _totalQuads - index)) return false;
  moveQuads(_quads, index, newIndex, _totalQuads - index);
  markDirty();
  return true;
}

bool CCTextureAtlas::removeQuadsAtIndex(size_t index, size_t amount) {
  if (!isInUse(index, amount)) return false;
  // The move needs the old count to know where the tail ends, so the count drops afterwards.
  moveQuadsFromIndex(index + amount, index);
  _totalQuads -= amount;
  return true;
}

bool CCTextureAtlas::fillWithEmptyQuadsFromIndex(size_t index, size_t amount) {
  if (!hasRoomFor(index, amount)) return false;
  // An empty quad has all corners in one place and draws nothing. The count in use does not
  // change.
  std::fill_n(quads() + index, amount, Quad{});
  return true;
}

bool CCTextureAtlas::increaseTotalQuadsWith(size_t amount) {
  if (!hasRoomFor(_totalQuads, amount)) return false;
  // The added quads keep what the array holds there, so they need filling before they are drawn.
  _totalQuads += amount;
  return true;
}

void CCTextureAtlas::uploadQuads(size_t count) {
  // A count of 130 becomes 256, or 200 if that is the capacity, so the upload never reads past the
  // array.
  count = std::min(capacity(), (count + uploadStep - 1) / uploadStep * uploadStep);
  glBindBuffer(GL_ARRAY_BUFFER, _buffersVBO[0]);
  // Replacing the whole content spares the driver a wait for the last frame. Orphaning and mapping would
  // too, but then Mesa takes fresh memory from the system for every frame.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Quad)), _quads.data(),
               GL_DYNAMIC_DRAW);
  _uploadedQuads = count;
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

const CCTextureAtlas::Sketch& CCTextureAtlas::sketchOf(size_t start, size_t count) {
  // Only the last run is remembered, which spares a run drawn again the walk over its quads.
  if (_sketch && _sketch->start == start && _sketch->count == count) return *_sketch;
  const std::span<const Quad> drawn = std::span(_quads).subspan(start, count);
  // Starting from the infinities, the first corner sets both bounds. If no quad draws anything
  // they stay infinite, and `drawNumberOfQuads` then passes no corners.
  ccVertex3F low{INFINITY, INFINITY, INFINITY}, high{-INFINITY, -INFINITY, -INFINITY};
  bool drawsAnything = false;
  for (const Quad& quad : drawn) {
    // A quad folded to one point, as a hidden sprite's is, draws nothing wherever that point lies.
    if (isFoldedToAPoint(quad)) continue;
    drawsAnything = true;
    for (const ccV3F_C4B_T2F* corner : {&quad.tl, &quad.bl, &quad.tr, &quad.br}) {
      low = {std::min(low.x, corner->vertices.x), std::min(low.y, corner->vertices.y),
             std::min(low.z, corner->vertices.z)};
      high = {std::max(high.x, corner->vertices.x), std::max(high.y, corner->vertices.y),
              std::max(high.z, corner->vertices.z)};
    }
  }
  Sketch& sketch = _sketch.emplace(Sketch{
      .start = start, .count = count, .digest = digestOf(drawn, start), .drawsAnything = drawsAnything});
  for (size_t i = 0; i < sketch.corners.size(); ++i) {
    // The bits of `i` choose low or high for x, y and z: corner 5 is high x, low y, high z.
    sketch.corners[i] = {i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z};
  }
  return sketch;
}

void CCTextureAtlas::drawNumberOfQuads(size_t count, size_t start) {
  // The limit is the capacity, not `_totalQuads`, so quads beyond the count in use can be drawn.
  if (count == 0 || !hasRoomFor(start, count)) return;
  glCacheBindTexture(_texture ? _texture->name() : 0);
  // An upload starts at quad 0, so it has to reach the end of the run, not just its length.
  if (start + count > _uploadedQuads) uploadQuads(start + count);
  glCacheBindVertexArray(_VAOname);
  FrameDamage& damage = frameDamage();
  if (damage.noting()) {
    const Sketch& sketch = sketchOf(start, count);
    const VertexPositions corners{sketch.corners.data(), sketch.drawsAnything ? sketch.corners.size() : 0,
                                  sizeof(ccVertex3F), 3};
    if (!damage.noteDraw(sketch.digest, corners)) return;
  }
  // The offset is in bytes: six indices of two bytes make 12 a quad, so a start of 3 gives 36.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * quadIndices.size()), GL_UNSIGNED_SHORT,
                 reinterpret_cast<const void*>(start * sizeof quadIndices));
  ++ccNumberOfDraws;
}

}  // namespace tib
