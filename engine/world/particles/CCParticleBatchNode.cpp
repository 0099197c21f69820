/*
 * Keeps the quads of its child particle systems in one atlas and draws that atlas instead of
 * visiting the children. The children are sorted by z, and a system's range starts where the
 * ranges before it end, with one quad for each of its totalParticles. A change of children or of a
 * count must therefore both move the quads and run updateAllAtlasIndexes, and the order of the two
 * matters, because the moves rely on a system's old or new index. The systems reach their quads
 * through quadsOf.
 */
#include "engine/world/particles/CCParticleBatchNode.h"

#include "engine/core/containers/CCArray.h"
#include "engine/core/support/EngineLog.h"
#include "engine/render/shaders/NodeProgram.h"
#include "engine/render/sprites/Quads.h"
#include "engine/render/textures/CCTextureAtlas.h"
#include "engine/render/textures/CCTextureCache.h"
#include "engine/world/particles/CCParticleSystem.h"

namespace tib {

CCParticleBatchNode* CCParticleBatchNode::batchNodeWithTexture(CCTexture2D* texture, size_t capacity) {
  return TIB_CREATE(CCParticleBatchNode, initWithTexture(texture, capacity));
}

CCParticleBatchNode* CCParticleBatchNode::batchNodeWithFile(std::string_view file, size_t capacity) {
  return TIB_CREATE(CCParticleBatchNode, initWithFile(file, capacity));
}

bool CCParticleBatchNode::initWithFile(std::string_view file, size_t capacity) {
  CCTexture2D* image = CCTextureCache::sharedTextureCache()->addImage(file);
  // A missing image has to stop here, because initWithTexture does not refuse a null texture; init
  // passes one.
  return image && initWithTexture(image, capacity);
}

bool CCParticleBatchNode::initWithTexture(CCTexture2D* texture, size_t capacity) {
  _textureAtlas = CCTextureAtlas::textureAtlasWithTexture(texture, capacity);
  if (!_textureAtlas || !CCNode::init()) return false;
  childrenAlloc();
  setBuiltinProgram(*this, kCCShader_PositionTextureColor);
  return true;
}

CCParticleBatchNode::~CCParticleBatchNode() {
  // A system that somebody else holds must not be left pointing here.
  for (size_t i = 0; i < childCount(); ++i) {
    if (systemAt(i)->retainCount() > 1) systemAt(i)->setBatchNode(nullptr);
  }
}

void CCParticleBatchNode::visit() {
  if (!visible()) return;
  beginVisit(/*gridSeesAncestors=*/true);
  draw();
  endVisit();
}

void CCParticleBatchNode::draw() {
  if (_textureAtlas->totalQuads() == 0) return;
  useProgramOf(*this);
  glCacheBlendFunc(_blendFunc);
  _textureAtlas->drawQuads();
}

CCParticleSystem* CCParticleBatchNode::systemAt(size_t index) const {
  // The cast relies on addChild, which admits nothing but particle systems.
  return static_cast<CCParticleSystem*>(childAt(index));
}

void CCParticleBatchNode::addChild(CCNode* child, int64_t z, int64_t tag) {
  if (!child || child->parent()) return;
  const Ref<CCParticleSystem> system = dynamic_cast<CCParticleSystem*>(child);
  if (!system) return logEngine("CCParticleBatchNode: a {} is no particle system", child->className());
  if (system->totalParticles() > room())
    return logEngine("CCParticleBatchNode: no room for more than {} particles", maxParticles);

  // The first system decides the blending for the whole batch, as there is one draw call.
  if (childCount() == 0) _blendFunc = system->blendFunc();
  addChildHelper(system, z, tag);
  // Gives the new system its index, which insertRange then needs. If 5 particles go between
  // systems of 10 and 20, the indexes become 0, 10 and 15, and the last 20 quads move from 10 to
  // 15.
  updateAllAtlasIndexes();
  insertRange(system->atlasIndex(), system->totalParticles());
  system->setBatchNode(this);
  // A system that joins a running batch has missed the enter calls, so it gets them here.
  if (!isRunning()) return;
  system->onEnter();
  system->onEnterTransitionDidFinish();
}

void CCParticleBatchNode::addChildHelper(CCParticleSystem* system, int64_t z, int64_t tag) {
  children()->insertObject(system, searchNewPositionInChildrenForZ(z));
  system->setTag(tag);
  system->_setZOrder(z);
  system->setParent(this);
}

// Equal z goes behind those already there: among 0, 1, 1 and 3, a new 1 gets place 3.
size_t CCParticleBatchNode::searchNewPositionInChildrenForZ(int64_t z) const {
  size_t index = 0;
  while (index < childCount() && childAt(index)->zOrder() <= z) ++index;
  return index;
}

void CCParticleBatchNode::reorderChild(CCNode* child, int64_t z) {
  if (!child || child->parent() != this || child->zOrder() == z) return;
  const size_t oldPlace = children()->indexOfObject(child);
  const Ref<CCParticleSystem> system = systemAt(oldPlace);
  children()->removeObjectAtIndex(oldPlace);
  // Searched after the removal, so that it counts places in the same shortened list as oldPlace,
  // and equal places mean that no quads need to move.
  const size_t newPlace = searchNewPositionInChildrenForZ(z);
  children()->insertObject(system, newPlace);
  system->_setZOrder(z);
  if (newPlace == oldPlace) return;

  // Must be read before updateAllAtlasIndexes overwrites it, since it tells where the quads still
  // lie.
  const size_t oldAtlasIndex = system->atlasIndex();
  updateAllAtlasIndexes();
  _textureAtlas->moveQuadsFromIndex(oldAtlasIndex, system->totalParticles(), system->atlasIndex());
  system->updateWithNoTime();
}

void CCParticleBatchNode::removeChild(CCNode* child, bool cleanup) {
  if (!child || child->parent() != this) return;
  // The two references keep the batch and the system alive to the end of the method, even if the
  // removal drops the last other one.
  const Ref<CCParticleBatchNode> self = this;
  const Ref<CCParticleSystem> system = static_cast<CCParticleSystem*>(child);
  CCNode::removeChild(system, cleanup);
  _textureAtlas->removeQuadsAtIndex(system->atlasIndex(), system->totalParticles());
  // The quads behind the removed range have moved down, so stale copies past the new total are
  // blanked. The system's index is still the old one until the update below.
  _textureAtlas->fillWithEmptyQuadsFromIndex(_textureAtlas->totalQuads(), system->totalParticles());
  system->setBatchNode(nullptr);
  updateAllAtlasIndexes();
}

void CCParticleBatchNode::removeAllChildrenWithCleanup(bool cleanup) {
  for (size_t i = 0; i < childCount(); ++i) systemAt(i)->setBatchNode(nullptr);
  _textureAtlas->removeAllQuads();
  CCNode::removeAllChildrenWithCleanup(cleanup);
}

size_t CCParticleBatchNode::room() const { return maxParticles - _textureAtlas->totalQuads(); }

void CCParticleBatchNode::insertRange(size_t atlasIndex, size_t count) {
  const size_t needed = _textureAtlas->totalQuads() + count;
  // Room comes first, because the tail is about to move up by count. With 480 quads in use and a
  // capacity of 500, adding 50 grows the atlas to 530.
  if (needed > _textureAtlas->capacity()) increaseAtlasCapacityTo(needed);
  _textureAtlas->moveQuadsFromIndex(atlasIndex, atlasIndex + count);
  _textureAtlas->fillWithEmptyQuadsFromIndex(atlasIndex, count);
  _textureAtlas->increaseTotalQuadsWith(count);
}

// Reads the system's old count, so the caller must change its count only afterwards, and then
// update the indexes. The old quads go before room is asked: a system of 100 in a batch with 30 to
// spare can get up to 130.
size_t CCParticleBatchNode::resizeRange(const CCParticleSystem& system, size_t count) {
  _textureAtlas->removeQuadsAtIndex(system.atlasIndex(), system.totalParticles());
  count = std::min(count, room());
  insertRange(system.atlasIndex(), count);
  return count;
}

void CCParticleBatchNode::increaseAtlasCapacityTo(size_t capacity) {
  _textureAtlas->resizeCapacity(capacity);
}

void CCParticleBatchNode::updateAllAtlasIndexes() {
  size_t atlasIndex = 0;
  for (size_t i = 0; i < childCount(); ++i) {
    systemAt(i)->setAtlasIndex(atlasIndex);
    atlasIndex += systemAt(i)->totalParticles();
  }
}

std::span<ccV3F_C4B_T2F_Quad> CCParticleBatchNode::quadsOf(const CCParticleSystem& system) {
  const size_t first = system.atlasIndex(), capacity = _textureAtlas->capacity();
  // Subtracting avoids an overflowing sum. With a capacity of 100, a system of 20 at index 90
  // exceeds the 10 left and gets an empty span.
  if (first > capacity || system.totalParticles() > capacity - first) return {};
  return {_textureAtlas->quads() + first, system.totalParticles()};
}

// The index counts from the start of the atlas, not from that of a system's range.
void CCParticleBatchNode::disableParticle(size_t atlasIndex) {
  if (atlasIndex < _textureAtlas->capacity()) setQuadCorners(_textureAtlas->quads()[atlasIndex], {});
}

CCTexture2D* CCParticleBatchNode::texture() const { return _textureAtlas->texture(); }

void CCParticleBatchNode::setTexture(CCTexture2D* texture) {
  _textureAtlas->setTexture(texture);
  // Only premultiplied blending is adapted to the texture; a different choice stays as it was set.
  if (texture && _blendFunc == blendPremultiplied) updateBlendFunc();
}

void CCParticleBatchNode::updateBlendFunc() {
  if (!isPremultiplied(texture())) _blendFunc = blendStraightAlpha;
}

CCTextureAtlas* CCParticleBatchNode::textureAtlas() const { return _textureAtlas; }

void CCParticleBatchNode::setTextureAtlas(CCTextureAtlas* atlas) {
  if (atlas) _textureAtlas = atlas;
}

}  // namespace tib
