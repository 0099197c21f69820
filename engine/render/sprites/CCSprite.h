#pragma once

#include <string_view>

#include "engine/core/nodes/CCNodeRGBA.h"
#include "engine/render/sprites/CCTextureProtocol.h"

namespace tib {

class CCSpriteBatchNode;
class CCSpriteFrame;
class CCTextureAtlas;
struct Image;

/// The atlas index of a sprite that is in no atlas.
inline constexpr uint64_t CCSpriteIndexNotInitialized = 0xFFFFFFFF;

/// One rectangle of a texture, as a node. It draws itself, or keeps its quad up to date in the atlas of
/// the batch that it belongs to. Rectangles are in points, from the texture's top left corner.
class CCSprite : public CCNodeRGBA, public CCTextureProtocol {
public:
  static CCSprite* node() { return create<CCSprite>(); }
  static CCSprite* spriteWithTexture(CCTexture2D* texture);
  static CCSprite* spriteWithTexture(CCTexture2D* texture, Rect rect);
  /// Null when the image does not load.
  static CCSprite* spriteWithFile(std::string_view file);
  static CCSprite* spriteWithFile(std::string_view file, Rect rect);
  static CCSprite* spriteWithSpriteFrame(CCSpriteFrame* frame);
  /// The cached frame of that name, or else the image file of that name, or else null.
  static CCSprite* spriteWithSpriteFrameName(std::string_view name);
  static CCSprite* spriteWithCGImage(const Image* image, std::string_view key);

  bool init() override;
  bool initWithTexture(CCTexture2D* texture);
  bool initWithTexture(CCTexture2D* texture, Rect rect, bool rotated = false);
  bool initWithFile(std::string_view file);
  bool initWithFile(std::string_view file, Rect rect);
  bool initWithSpriteFrame(CCSpriteFrame* frame);
  /// An unknown name gives an empty sprite.
  bool initWithSpriteFrameName(std::string_view name);
  bool initWithCGImage(const Image* image, std::string_view key);

  std::string description() const override;
  void setValueForKey(float value, std::string_view key) override;

  // The game's record of a world object. The engine only stores it; each kind of object gives the
  // fields its own meaning.

  float Type = 0;         ///< The kind of object.
  float Move = 0;         ///< Its state or direction of movement.
  float help = 0;         ///< A spare counter or second state.
  int goldtopf = 0;       ///< "Pot of gold": what it holds or belongs to.
  int animationVar = 0;   ///< The step of its frame animation.
  int itemVar = 0;        ///< Its variant, or a further counter.
  int taubenVar = 0;      ///< "Pigeon variable": the state of a flight.
  float xSpeed = 0;       ///< Speed to the right.
  float ySpeed = 0;       ///< Speed upwards.
  bool slopy = false;     ///< It is on a slope.
  bool aufPfad = false;   ///< "On a path": it follows one.
  bool kreisSaw = false;  ///< "Circle saw": it moves in a circle.
  Point savePoint;        ///< A place that it remembers.

  // The picture.

  CCTexture2D* texture() const override;
  /// Ignored while batched.
  void setTexture(CCTexture2D* texture) override;
  ccBlendFunc blendFunc() const override { return _blendFunc; }
  void setBlendFunc(ccBlendFunc blend) override { _blendFunc = blend; }

  Rect textureRect() const { return _rect; }
  bool textureRectRotated() const { return _rectRotated; }
  /// Both forms keep the trimming offset of the last frame shown.
  void setTextureRect(Rect rect) { setTextureRect(rect, false, rect.size); }
  void setTextureRect(Rect rect, bool rotated, Size untrimmedSize);
  void setVertexRect(Rect rect) { _rect = rect; }
  /// Where the quad's bottom left corner lies in the content.
  Point offsetPosition() const { return _offsetPosition; }

  bool flipX() const { return _flipX; }
  void setFlipX(bool flip);
  bool flipY() const { return _flipY; }
  void setFlipY(bool flip);

  /// The content size becomes the frame's untrimmed size. A null frame shows nothing.
  void setDisplayFrame(CCSpriteFrame* frame);
  /// The same, but the content size becomes the trimmed size.
  void setDisplayFrameUpdate(CCSpriteFrame* frame);
  /// Ignores an unknown animation and an index outside it.
  void setDisplayFrameWithAnimationName(std::string_view name, int index);
  bool isFrameDisplayed(const CCSpriteFrame* frame) const;
  /// A new frame of what is shown now.
  CCSpriteFrame* displayFrame() const;

  void setColor(ccColor3B color) override;
  void updateDisplayedColor(ccColor3B parentColor) override;
  void setOpacity(uint8_t opacity) override;
  void updateDisplayedOpacity(uint8_t parentOpacity) override;
  bool doesOpacityModifyRGB() const override { return _opacityModifyRGB; }
  void setOpacityModifyRGB(bool modify) override;

  void draw() override;

  // As a node. Everything below a batched sprite must be a sprite too.

  void setPosition(Point position) override;
  void setRotation(float degrees) override;
  void setRotationX(float degrees) override;
  void setRotationY(float degrees) override;
  void setSkewX(float degrees) override;
  void setSkewY(float degrees) override;
  void setScale(float scale) override;
  void setScaleX(float scale) override;
  void setScaleY(float scale) override;
  void setVertexZ(float depth) override;
  void setAnchorPoint(Point anchor) override;
  void setVisible(bool visible) override;

  using CCNode::addChild;
  using CCNode::removeChild;
  void addChild(CCNode* child, int64_t z, int64_t tag) override;
  void reorderChild(CCNode* child, int64_t z) override;
  void removeChild(CCNode* child, bool cleanup) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void sortAllChildren() override;

  // For batch nodes.

  CCSpriteBatchNode* batchNode() const { return _batchNode; }
  void setBatchNode(CCSpriteBatchNode* batch);
  CCTextureAtlas* textureAtlas() const { return _textureAtlas; }
  void setTextureAtlas(CCTextureAtlas* atlas) { _textureAtlas = atlas; }
  uint64_t atlasIndex() const { return _atlasIndex; }
  void setAtlasIndex(uint64_t index) { _atlasIndex = index; }
  const ccV3F_C4B_T2F_Quad& quad() const { return _quad; }
  virtual bool dirty() const { return _dirty; }
  void setDirty(bool dirty) { _dirty = dirty; }
  void setDirtyRecursively(bool dirty);
  void setReorderChildDirtyRecursively();
  /// Writes the quads of this sprite and those below it into the atlas, where they have changed.
  void updateTransform();

  // Old names.

  [[deprecated]] static CCSprite* spriteWithBatchNode(CCSpriteBatchNode* batch, Rect rect);
  [[deprecated]] bool initWithBatchNode(CCSpriteBatchNode* batch, Rect rect);
  [[deprecated]] CCSpriteFrame* displayedFrame() const { return displayFrame(); }

private:
  void showFrame(CCSpriteFrame* frame, Size untrimmedSize);
  void setTextureCoords(Rect rect);
  void placeQuadInBatch();
  void updateColor();
  void updateBlendFunc();
  void markDirty();

  CCTextureAtlas* _textureAtlas = nullptr;
  uint64_t _atlasIndex = CCSpriteIndexNotInitialized;
  CCSpriteBatchNode* _batchNode = nullptr;
  bool _dirty = false;
  bool _recursiveDirty = false;
  bool _hasChildren = false;
  bool _shouldBeHidden = false;
  bool _rectRotated = false;
  bool _opacityModifyRGB = true;
  bool _flipX = false;
  bool _flipY = false;
  Rect _rect;
  Point _offsetPosition;
  ccV3F_C4B_T2F_Quad _quad;
  /// Kept up to date only while there are children to need it.
  AffineTransform _transformToBatch;
  Point _unflippedOffsetPositionFromCenter;
  ccBlendFunc _blendFunc = blendPremultiplied;
  Ref<CCTexture2D> _texture;
};

}  // namespace tib
