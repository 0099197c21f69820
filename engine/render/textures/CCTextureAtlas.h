#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/support/Types.h"
#include "engine/render/textures/CCTexture2D.h"

namespace tib {

/// Quads that share a texture and are drawn in one call; the program and the blending are the caller's.
/// It never grows by itself: an edit that reaches outside it changes nothing and answers false.
class CCTextureAtlas : public Object {
public:
  using Quad = ccV3F_C4B_T2F_Quad;

  /// As many as 16-bit indices reach. The capacity may be larger, but no further quad is accepted.
  static constexpr size_t maxQuads = 16384;

  static CCTextureAtlas* textureAtlasWithFile(std::string_view file, size_t capacity);
  static CCTextureAtlas* textureAtlasWithTexture(CCTexture2D* texture, size_t capacity);
  bool initWithFile(std::string_view file, size_t capacity);
  /// The texture may be null.
  bool initWithTexture(CCTexture2D* texture, size_t capacity);
  ~CCTextureAtlas() override;
  std::string description() const override;

  size_t totalQuads() const { return _totalQuads; }
  size_t capacity() const { return _quads.size(); }
  /// After a failure the atlas is empty and has no capacity.
  bool resizeCapacity(size_t capacity);
  CCTexture2D* texture() const { return _texture; }
  void setTexture(CCTexture2D* texture) { _texture = texture; }

  /// All `capacity` of them, for writing: the next draw uploads them again.
  Quad* quads() {
    markDirty();
    return _quads.data();
  }
  const Quad& quadAt(size_t index) const { return _quads.at(index); }
  void setQuads(std::span<const Quad> quads);

  /// Raises the count to include `index`.
  bool updateQuad(const Quad& quad, size_t index);
  bool insertQuad(const Quad& quad, size_t index) { return insertQuads(&quad, index, 1); }
  bool insertQuads(const Quad* quads, size_t index, size_t amount);
  bool insertQuadFromIndex(size_t oldIndex, size_t newIndex) {
    return moveQuadsFromIndex(oldIndex, 1, newIndex);
  }
  /// The quads in between close the gap.
  bool moveQuadsFromIndex(size_t oldIndex, size_t amount, size_t newIndex);
  /// Copies everything from `index` on to `newIndex`, and leaves the count alone.
  bool moveQuadsFromIndex(size_t index, size_t newIndex);
  bool removeQuadAtIndex(size_t index) { return removeQuadsAtIndex(index, 1); }
  bool removeQuadsAtIndex(size_t index, size_t amount);
  void removeAllQuads() { _totalQuads = 0; }
  bool fillWithEmptyQuadsFromIndex(size_t index, size_t amount);
  bool increaseTotalQuadsWith(size_t amount);

  void drawQuads() { drawNumberOfQuads(_totalQuads); }
  void drawNumberOfQuads(size_t count, size_t start = 0);

private:
  bool allocateQuads(size_t capacity);
  void setupIndices();
  void setupVBOandVAO();
  void mapBuffers();
  void uploadQuads(size_t count);
  bool hasRoomFor(size_t index, size_t amount) const;
  bool isInUse(size_t index, size_t amount) const;
  void markDirty() {
    _uploadedQuads = 0;
    _sketch.reset();
  }

  size_t _totalQuads = 0;
  std::vector<Quad> _quads;
  std::vector<uint16_t> _indices;
  Ref<CCTexture2D> _texture;
  /// Vertices, then indices.
  std::array<uint32_t, 2> _buffersVBO{};
  /// How many leading quads the GPU has in their present state.
  size_t _uploadedQuads = 0;
  uint32_t _VAOname = 0;

  /// What a run of quads draws, worked out again only after they change.
  struct Sketch {
    size_t start = 0, count = 0;
    uint64_t digest = 0;
    /// Whether any of them covers a pixel at all.
    bool drawsAnything = false;
    /// The corners of the box around their vertices.
    std::array<ccVertex3F, 8> corners{};
  };
  const Sketch& sketchOf(size_t start, size_t count);
  std::optional<Sketch> _sketch;
};

}  // namespace tib
