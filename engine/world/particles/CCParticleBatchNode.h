#pragma once

#include <span>

#include "engine/core/nodes/CCNode.h"
#include "engine/render/sprites/CCTextureProtocol.h"

namespace tib {

class CCParticleSystem;
class CCTextureAtlas;

/// Draws its children, particle systems that share a texture, in one call. Each has a range of the atlas,
/// and the ranges follow each other in the children's order.
class CCParticleBatchNode : public CCNode, public CCTextureProtocol {
public:
  static constexpr size_t defaultCapacity = 500;

  /// The capacity is in particles, and grows as needed.
  static CCParticleBatchNode* batchNodeWithTexture(CCTexture2D* texture, size_t capacity = defaultCapacity);
  /// Null when the image does not load.
  static CCParticleBatchNode* batchNodeWithFile(std::string_view file, size_t capacity = defaultCapacity);
  bool init() override { return initWithTexture(nullptr, defaultCapacity); }
  bool initWithTexture(CCTexture2D* texture, size_t capacity);
  bool initWithFile(std::string_view file, size_t capacity);
  ~CCParticleBatchNode() override;

  void visit() override;
  void draw() override;

  using CCNode::addChild;
  using CCNode::removeChild;
  /// Refuses anything but a particle system, and one with which it would have over `maxParticles`.
  void addChild(CCNode* child, int64_t z, int64_t tag) override;
  void reorderChild(CCNode* child, int64_t z) override;
  void removeChild(CCNode* child, bool cleanup) override;
  void removeChildAtIndex(size_t index, bool cleanup) { removeChild(childAt(index), cleanup); }
  void removeAllChildrenWithCleanup(bool cleanup) override;

  CCTexture2D* texture() const override;
  void setTexture(CCTexture2D* texture) override;
  ccBlendFunc blendFunc() const override { return _blendFunc; }
  void setBlendFunc(ccBlendFunc blend) override { _blendFunc = blend; }
  void updateBlendFunc();
  CCTextureAtlas* textureAtlas() const;
  void setTextureAtlas(CCTextureAtlas* atlas);

  // For its systems.

  /// Empty when the atlas has no such range.
  std::span<ccV3F_C4B_T2F_Quad> quadsOf(const CCParticleSystem& system);
  void disableParticle(size_t atlasIndex);
  /// Replaces the system's quads by `count` empty ones, or by as many as fit, and answers how many.
  size_t resizeRange(const CCParticleSystem& system, size_t count);
  void updateAllAtlasIndexes();

private:
  CCParticleSystem* systemAt(size_t index) const;
  void addChildHelper(CCParticleSystem* system, int64_t z, int64_t tag);
  size_t searchNewPositionInChildrenForZ(int64_t z) const;
  size_t room() const;
  void insertRange(size_t atlasIndex, size_t count);
  void increaseAtlasCapacityTo(size_t capacity);

  Ref<CCTextureAtlas> _textureAtlas;
  ccBlendFunc _blendFunc = blendPremultiplied;
};

}  // namespace tib
