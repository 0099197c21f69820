// Making a sprite, and what it shows. Its life as a node and in a batch is in CCSpriteTree.cpp.

#include "engine/render/sprites/CCSprite.h"

#include "engine/core/director/CCDirector.h"
#include "engine/render/shaders/FrameDamage.h"
#include "engine/render/shaders/NodeProgram.h"
#include "engine/render/sprites/CCAnimationCache.h"
#include "engine/render/sprites/CCSpriteFrameCache.h"
#include "engine/render/sprites/Quads.h"
#include "engine/render/textures/CCTextureAtlas.h"
#include "engine/render/textures/CCTextureCache.h"
#include "platform/base/Log.h"
#include "platform/host/GL.h"

namespace tib {
namespace {

// Answers 0 for no texture, the GL name that stands for no texture object, so draw can bind it and
// isFrameDisplayed finds two absent textures equal.
uint32_t glName(const CCTexture2D* texture) { return texture ? texture->name() : 0; }

}  // namespace

CCSprite* CCSprite::spriteWithTexture(CCTexture2D* texture) {
  return TIB_CREATE(CCSprite, initWithTexture(texture));
}

CCSprite* CCSprite::spriteWithTexture(CCTexture2D* texture, Rect rect) {
  return TIB_CREATE(CCSprite, initWithTexture(texture, rect));
}

CCSprite* CCSprite::spriteWithFile(std::string_view file) { return TIB_CREATE(CCSprite, initWithFile(file)); }

CCSprite* CCSprite::spriteWithFile(std::string_view file, Rect rect) {
  return TIB_CREATE(CCSprite, initWithFile(file, rect));
}

CCSprite* CCSprite::spriteWithSpriteFrame(CCSpriteFrame* frame) {
  return TIB_CREATE(CCSprite, initWithSpriteFrame(frame));
}

CCSprite* CCSprite::spriteWithSpriteFrameName(std::string_view name) {
  // findSpriteFrame may answer null here, and that is what selects the fallback to an image file.
  CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->findSpriteFrame(name);
  return frame ? spriteWithSpriteFrame(frame) : spriteWithFile(name);
}

CCSprite* CCSprite::spriteWithCGImage(const Image* image, std::string_view key) {
  return TIB_CREATE(CCSprite, initWithCGImage(image, key));
}

bool CCSprite::init() { return initWithTexture(nullptr); }

bool CCSprite::initWithTexture(CCTexture2D* texture) {
  // The rectangle spans the whole texture in points. Without a texture it is empty, and the call
  // still succeeds.
  return initWithTexture(texture, {{}, texture ? texture->contentSize() : Size()});
}

bool CCSprite::initWithTexture(CCTexture2D* texture, Rect rect, bool rotated) {
  if (!CCNodeRGBA::init()) return false;
  setBuiltinProgram(*this, kCCShader_PositionTextureColor);
  setAnchorPoint({0.5, 0.5});
  // The quad needs its white set here. setTexture recolours it only when _opacityModifyRGB
  // changes, and that flag starts out true, so a premultiplied texture or none at all would leave
  // the colours unset.
  setQuadColor(_quad, {255, 255, 255, 255});
  // The texture must be in place before the rectangle, because setTextureCoords gives up when it
  // finds no texture.
  setTexture(texture);
  setTextureRect(rect, rotated, rect.size);
  return true;
}

bool CCSprite::initWithFile(std::string_view file) {
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file);
  // A failed load fails the sprite, although initWithTexture itself would accept null and make an
  // empty one.
  return texture && initWithTexture(texture);
}

bool CCSprite::initWithFile(std::string_view file, Rect rect) {
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file);
  return texture && initWithTexture(texture, rect);
}

bool CCSprite::initWithSpriteFrame(CCSpriteFrame* frame) {
  // Starts from an empty sprite and lets setDisplayFrame bring in the texture, rectangle and
  // offset. A null frame therefore still answers true and shows nothing.
  if (!initWithTexture(nullptr)) return false;
  setDisplayFrame(frame);
  return true;
}

bool CCSprite::initWithSpriteFrameName(std::string_view name) {
  return initWithSpriteFrame(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name));
}

bool CCSprite::initWithCGImage(const Image* image, std::string_view key) {
  return initWithTexture(CCTextureCache::sharedTextureCache()->addCGImage(image, key));
}

std::string CCSprite::description() const {
  return fmt::format("<{} | Rect = ({:.2f},{:.2f},{:.2f},{:.2f}) | tag = {} | atlasIndex = {}>",
                     classAndAddress(), _rect.origin.x, _rect.origin.y, _rect.size.width, _rect.size.height,
                     tag(), _atlasIndex);
}

void CCSprite::setValueForKey(float value, std::string_view key) {
  using Setter = void (*)(CCSprite&, float);
  // The lambdas capture nothing, so they convert to plain function pointers and the table is built
  // at compile time. The flips go through their setters because the quad has to be rebuilt, while
  // the game's own fields are written directly.
  static constexpr std::pair<std::string_view, Setter> setters[] = {
      {"flipX", [](CCSprite& sprite, float value) { sprite.setFlipX(value != 0); }},
      {"flipY", [](CCSprite& sprite, float value) { sprite.setFlipY(value != 0); }},
      {"dirty", [](CCSprite& sprite, float value) { sprite.setDirty(value != 0); }},
      {"atlasIndex", [](CCSprite& sprite, float value) { sprite.setAtlasIndex(truncated<uint64_t>(value)); }},
      {"Type", [](CCSprite& sprite, float value) { sprite.Type = value; }},
      {"Move", [](CCSprite& sprite, float value) { sprite.Move = value; }},
      {"help", [](CCSprite& sprite, float value) { sprite.help = value; }},
      {"goldtopf", [](CCSprite& sprite, float value) { sprite.goldtopf = truncated(value); }},
      {"animationVar", [](CCSprite& sprite, float value) { sprite.animationVar = truncated(value); }},
      {"itemVar", [](CCSprite& sprite, float value) { sprite.itemVar = truncated(value); }},
      {"taubenVar", [](CCSprite& sprite, float value) { sprite.taubenVar = truncated(value); }},
      {"xSpeed", [](CCSprite& sprite, float value) { sprite.xSpeed = value; }},
      {"ySpeed", [](CCSprite& sprite, float value) { sprite.ySpeed = value; }},
      {"slopy", [](CCSprite& sprite, float value) { sprite.slopy = value != 0; }},
      {"aufPfad", [](CCSprite& sprite, float value) { sprite.aufPfad = value != 0; }},
      {"kreisSaw", [](CCSprite& sprite, float value) { sprite.kreisSaw = value != 0; }},
  };
  for (const auto& [name, set] : setters) {
    // A key found here ends the search and does not reach the base class, which gets the remaining
    // keys.
    if (name == key) return set(*this, value);
  }
  CCNodeRGBA::setValueForKey(value, key);
}

CCTexture2D* CCSprite::texture() const { return _texture; }

void CCSprite::setTexture(CCTexture2D* texture) {
  // Setting the same texture again returns early, so a blend function chosen through setBlendFunc
  // survives it. A different texture replaces that choice. Texture coordinates are not recomputed
  // here, so a caller that changes the texture follows up with setTextureRect.
  if (_batchNode || texture == _texture) return;
  _texture = texture;
  updateBlendFunc();
}

void CCSprite::updateBlendFunc() {
  const bool premultiplied = isPremultiplied(_texture);
  _blendFunc = premultiplied ? blendPremultiplied : blendStraightAlpha;
  // Blending and vertex colour must agree: premultiplied texels need a colour already scaled by
  // alpha, straight ones need it unscaled.
  setOpacityModifyRGB(premultiplied);
}

void CCSprite::setTextureRect(Rect rect, bool rotated, Size untrimmedSize) {
  // The order matters: setTextureCoords reads _rectRotated, the margin below reads the new content
  // size, and the corners are built from _rect.
  _rectRotated = rotated;
  setContentSize(untrimmedSize);
  setVertexRect(rect);
  setTextureCoords(rect);

  const Point trim = _unflippedOffsetPositionFromCenter;
  const Size margin(contentSize().width - rect.size.width, contentSize().height - rect.size.height);
  // Centres the trimmed rectangle in the untrimmed size, then shifts it by the trimming offset,
  // mirrored along with the picture. For a 60 by 40 rectangle in 100 by 80 with an offset of (5,
  // -3), the margin is (40, 40) and the result (25, 17), or (15, 17) when flipped in x.
  _offsetPosition = Point(_flipX ? -trim.x : trim.x, _flipY ? -trim.y : trim.y) + margin.centre();

  if (_batchNode) {
    // The corners of a batched sprite also depend on its place in the batch, so they are left to
    // updateTransform.
    _dirty = true;
  } else {
    setQuadCorners(_quad, {_offsetPosition, _rect.size});
  }
}

void CCSprite::setTextureCoords(Rect rect) {
  // A batched sprite is drawn with the atlas texture, so its coordinates must be measured against
  // that one.
  const CCTexture2D* texture = _batchNode ? _textureAtlas->texture() : _texture.get();
  if (!texture) return;

  Rect pixels = rect * ccContentScaleFactor;
  // The rectangle has the size of the upright picture. A rotated frame lies on its side in the
  // texture, so 30 by 50 covers 50 by 30 there.
  if (_rectRotated) std::swap(pixels.size.width, pixels.size.height);
  TextureBounds bounds = insetBounds(pixels, *texture);
  // For a rotated frame the texture's horizontal axis is the picture's vertical one, so flipY
  // swaps left and right, and flipX swaps top and bottom.
  if (_rectRotated ? _flipY : _flipX) std::swap(bounds.left, bounds.right);
  if (_rectRotated ? _flipX : _flipY) std::swap(bounds.top, bounds.bottom);

  if (_rectRotated) {
    setQuadTextureRotated(_quad, bounds);
  } else {
    setQuadTexture(_quad, bounds);
  }
}

void CCSprite::setFlipX(bool flip) {
  // exchange hands back the old value, so an unchanged flag costs nothing. Passing the current
  // content size keeps the untrimmed size, and the call mirrors both the texture coordinates and
  // the trimming offset.
  if (std::exchange(_flipX, flip) != flip) setTextureRect(_rect, _rectRotated, contentSize());
}

void CCSprite::setFlipY(bool flip) {
  if (std::exchange(_flipY, flip) != flip) setTextureRect(_rect, _rectRotated, contentSize());
}

void CCSprite::setDisplayFrame(CCSpriteFrame* frame) {
  showFrame(frame, frame ? frame->originalSize() : Size());
}

void CCSprite::setDisplayFrameUpdate(CCSpriteFrame* frame) {
  showFrame(frame, frame ? frame->rect().size : Size());
}

void CCSprite::showFrame(CCSpriteFrame* frame, Size untrimmedSize) {
  // Must precede setTextureRect, which works the offset into the quad's position.
  _unflippedOffsetPositionFromCenter = frame ? frame->offset() : Point();
  // A batched sprite cannot change its texture, so it need not look the frame's up.
  if (!_batchNode) setTexture(frame ? frame->texture() : nullptr);
  setTextureRect(frame ? frame->rect() : Rect(), frame && frame->rotated(), untrimmedSize);
}

void CCSprite::setDisplayFrameWithAnimationName(std::string_view name, int index) {
  const CCAnimation* animation = CCAnimationCache::sharedAnimationCache()->animationByName(name);
  if (!animation || index < 0 || index >= std::ssize(animation->frames())) return;
  setDisplayFrame(animation->frames()[static_cast<size_t>(index)]->spriteFrame());
}

bool CCSprite::isFrameDisplayed(const CCSpriteFrame* frame) const {
  // A null frame counts as displayed when the sprite has an empty rectangle, no texture and no
  // offset, the state that showing a null frame leaves outside a batch.
  if (!frame) return _rect == Rect() && !_texture && _unflippedOffsetPositionFromCenter == Point();
  // Textures are compared by GL name, not by object.
  return frame->rect() == _rect && glName(frame->texture()) == glName(_texture) &&
         frame->offset() == _unflippedOffsetPositionFromCenter;
}

CCSpriteFrame* CCSprite::displayFrame() const {
  // The sprite measures in points and the new frame is given pixels: at a scale of 2, a rectangle
  // of 10 by 20 at (5, 5) goes in as 20 by 40 at (10, 10).
  const double scale = ccContentScaleFactor;
  return CCSpriteFrame::frameWithTexture(_texture, _rect * scale, _rectRotated,
                                         _unflippedOffsetPositionFromCenter * scale, contentSize() * scale);
}

void CCSprite::setColor(ccColor3B color) {
  // The base class goes first here and in the three methods below, because updateColor reads the
  // displayed values that it works out.
  CCNodeRGBA::setColor(color);
  updateColor();
}

void CCSprite::updateDisplayedColor(ccColor3B parentColor) {
  CCNodeRGBA::updateDisplayedColor(parentColor);
  updateColor();
}

void CCSprite::setOpacity(uint8_t opacity) {
  CCNodeRGBA::setOpacity(opacity);
  updateColor();
}

void CCSprite::updateDisplayedOpacity(uint8_t parentOpacity) {
  CCNodeRGBA::updateDisplayedOpacity(parentOpacity);
  updateColor();
}

void CCSprite::setOpacityModifyRGB(bool modify) {
  if (std::exchange(_opacityModifyRGB, modify) != modify) updateColor();
}

void CCSprite::updateColor() {
  const ccColor3B color = displayedColor();
  const uint8_t alpha = displayedOpacity();
  const float factor = _opacityModifyRGB ? alpha / 255.0f : 1.0f;
  // The cast drops the fraction. With opacity 128 and modification on, (200, 100, 50) becomes
  // (100, 50, 25); at 255 the factor is exactly 1 and the colour is unchanged.
  const auto scaled = [factor](uint8_t channel) { return static_cast<uint8_t>(channel * factor); };
  setQuadColor(_quad, {scaled(color.r), scaled(color.g), scaled(color.b), alpha});

  if (!_batchNode) return;
  // Without a slot in the atlas there is nowhere to write, so the change waits as a dirty flag.
  // With one, the quad goes in at once, since a new colour needs no new corners.
  if (_atlasIndex == CCSpriteIndexNotInitialized) {
    _dirty = true;
  } else {
    _textureAtlas->updateQuad(_quad, _atlasIndex);
  }
}

void CCSprite::draw() {
  useProgramOf(*this);
  glCacheBlendFunc(_blendFunc);
  glCacheBindTexture(glName(_texture));
  glCacheEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
  setVertexPointers(&_quad.tl);
  // When noteDraw answers false, the GL call and the draw count are both skipped; the GL state set
  // above stays as it is.
  if (!frameDamage().noteDraw(digestOf(std::span(&_quad, 1)),
                              {&_quad.tl.vertices, 4, sizeof(ccV3F_C4B_T2F), 3}))
    return;
  // The strip reads four vertices in memory order from tl, so the layout of the quad decides the
  // two triangles.
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  ++ccNumberOfDraws;
}

}  // namespace tib
