#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprites/CCSprite.h"

namespace tib {

/// Draws all the sprites below it, which share its texture, in one call. It keeps one quad for each in
/// its atlas, in the order in which the scene graph would draw them.
class CCSpriteBatchNode : public CCNode, public CCTextureProtocol {
public:
  static constexpr size_t defaultCapacity = 29;

  static CCSpriteBatchNode* node() { return create<CCSpriteBatchNode>(); }
  static CCSpriteBatchNode* batchNodeWithTexture(CCTexture2D* texture, size_t capacity = defaultCapacity);
  /// A missing image gives a batch without a texture.
  static CCSpriteBatchNode* batchNodeWithFile(std::string_view file, size_t capacity = defaultCapacity);

  bool init() override;
  bool initWithFile(std::string_view file, size_t capacity);
  bool initWithTexture(CCTexture2D* texture, size_t capacity);
  ~CCSpriteBatchNode() override;

  CCTexture2D* texture() const override;
  void setTexture(CCTexture2D* texture) override;
  ccBlendFunc blendFunc() const override { return _blendFunc; }
  void setBlendFunc(ccBlendFunc blend) override { _blendFunc = blend; }
  CCTextureAtlas* textureAtlas() const;
  void setTextureAtlas(CCTextureAtlas* atlas);
  /// In atlas order.
  const std::vector<Ref<CCSprite>>& descendants() const { return _descendants; }

  using CCNode::addChild;
  using CCNode::removeChild;
  /// Also refuses what `makeRoomFor` refuses.
  void addChild(CCNode* child, int64_t z, int64_t tag) override;
  void reorderChild(CCNode* child, int64_t z) override;
  void removeChild(CCNode* child, bool cleanup) override;
  void removeChildAtIndex(size_t index, bool cleanup);
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void sortAllChildren() override;

  void visit() override;
  void draw() override;

  // For the sprites in the batch.

  /// Grows the atlas for `node` and all below it. False, with a line in the log, when one of them is no
  /// sprite or the atlas cannot hold them.
  bool makeRoomFor(const CCNode& node);
  bool increaseAtlasCapacity();
  void appendChild(CCSprite* sprite);
  void insertChild(CCSprite* sprite, size_t atlasIndex);
  void removeSpriteFromAtlas(CCSprite* sprite);
  void reorderBatch(bool reorder) { setReorderChildDirty(reorder); }

  /// Numbers `node` and all below it in drawing order from `index`, and answers the next free one.
  size_t rebuildIndexInOrder(CCNode* node, size_t index);
  size_t highestAtlasIndexInChild(const CCSprite* sprite) const;
  size_t lowestAtlasIndexInChild(const CCSprite* sprite) const;
  /// Where the quad of `sprite`, which has its parent already, belongs.
  size_t atlasIndexForChild(const CCSprite* sprite, int64_t z) const;

  // For subclasses that keep quads without sprites. The first two answer false when the atlas is full.

  bool insertQuadFromSprite(CCSprite* sprite, size_t index);
  bool updateQuadFromSprite(CCSprite* sprite, size_t index);
  /// Makes `sprite` a child that draws into the existing quad at index `z`.
  CCSpriteBatchNode* addSpriteWithoutQuad(CCSprite* sprite, size_t z, int64_t tag);

private:
  bool reserveQuads(size_t count);
  bool adopt(CCSprite& sprite, size_t index);
  void updateAtlasIndex(CCSprite& sprite, size_t& currentIndex);
  void swap(size_t oldIndex, size_t newIndex);
  void detachDescendants();
  void updateBlendFunc();

  Ref<CCTextureAtlas> _textureAtlas;
  ccBlendFunc _blendFunc = blendPremultiplied;
  std::vector<Ref<CCSprite>> _descendants;
};

}  // namespace tib
