/*
 * Runs a fixed pool of particles, of which the first _particleCount are live. Each update emits
 * what is due and then steps the live ones through walkParticles, where a dead particle is
 * replaced by the last live one. Each particle carries the number of its quad within the system's
 * range, and removal swaps these numbers, so that no two particles share a quad. In a batch, the
 * pool's usable size and the range must agree, which is why setTotalParticles goes through the
 * batch.
 */
#include "engine/world/particles/CCParticleSystem.h"

#include "engine/render/files/CCFileUtils.h"
#include "engine/render/sprites/Quads.h"
#include "engine/render/sprites/ResourceDictionary.h"
#include "engine/render/textures/CCTextureCache.h"
#include "engine/world/particles/CCParticleBatchNode.h"
#include "engine/world/particles/ParticleDescription.h"
#include "platform/base/Random.h"
#include "platform/media/Image.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

namespace tib {
namespace {

constexpr size_t defaultParticleCount = 150;
/// After the ordinary updates, which may move the emitter.
constexpr int64_t updatePriority = 1;

CCTexture2D* loadTexture(const ParticleDescription& description) {
  CCTextureCache* cache = CCTextureCache::sharedTextureCache();
  const std::string& name = description.textureFileName;
  if (CCTexture2D* cached = cache->textureForKey(name)) return cached;

  // A file that has a stand-in is not reported as missing.
  const bool hasStandIn = !description.textureImageData.empty();
  if (!name.empty() &&
      (!hasStandIn || fileExists(CCFileUtils::sharedFileUtils()->fullPathForFilename(name)))) {
    if (CCTexture2D* texture = cache->addImage(name)) return texture;
  }
  const std::optional<Bytes> file = description.embeddedImageFile();
  const std::optional<Image> image = file ? decodeImage(*file) : std::nullopt;
  // Cached under the file's name, so that the next system with this description finds it by the
  // lookup above.
  return image ? cache->addCGImage(&*image, name) : nullptr;
}

}  // namespace

CCParticleSystem* CCParticleSystem::particleWithFile(std::string_view file) {
  return TIB_CREATE(CCParticleSystem, initWithFile(file));
}

CCParticleSystem* CCParticleSystem::particleWithTotalParticles(size_t count) {
  return TIB_CREATE(CCParticleSystem, initWithTotalParticles(count));
}

bool CCParticleSystem::init() { return initWithTotalParticles(defaultParticleCount); }

bool CCParticleSystem::initWithFile(std::string_view file) {
  return initWithDictionary(readResourceDictionary(file), pathDirectory(file));
}

bool CCParticleSystem::initWithDictionary(const Value& dictionary, std::string_view path) {
  const std::optional<ParticleDescription> description = ParticleDescription::read(dictionary, path);
  if (!description || !initWithTotalParticles(description->totalParticles)) return false;
  _emitter = description->emitter;
  _blendFunc = description->blendFunc;
  setPosition(description->position);
  // A system in a batch is drawn with the batch's texture, so it loads none of its own.
  if (_batchNode) return true;

  _opacityModifyRGB = false;
  // setTexture adapts the blending to the texture, so _blendFunc has to be set before.
  if (CCTexture2D* texture = loadTexture(*description)) setTexture(texture);
  return true;
}

bool CCParticleSystem::initWithTotalParticles(size_t count) {
  if (count > maxParticles || !CCNode::init()) return false;
  allocateParticles(count);
  _totalParticles = count;
  _active = true;
  scheduleUpdateWithPriority(updatePriority);
  return true;
}

void CCParticleSystem::allocateParticles(size_t count) {
  _particles.assign(count, {});
  _particleCount = _particleIdx = 0;
  numberParticles();
}

void CCParticleSystem::numberParticles() {
  for (size_t i = 0; i < _particles.size(); ++i) _particles[i].atlasIndex = i;
}

void CCParticleSystem::setTotalParticles(size_t count) {
  count = std::min(count, allocatedParticles());
  // Must run before _totalParticles changes, because the batch removes the old range by the old
  // count. It may grant less than was asked.
  if (_batchNode) count = _batchNode->resizeRange(*this, count);
  _totalParticles = count;
  _particleCount = std::min(_particleCount, count);
  _particleIdx = std::min(_particleIdx, count);
  if (!_batchNode) return;
  // After removals a live particle may hold a high number: when 10 shrink to 5, one with quad 8
  // would write outside the range. The batch has just blanked the quads, so numbering can start
  // afresh.
  numberParticles();
  _batchNode->updateAllAtlasIndexes();
}

void CCParticleSystem::setBatchNode(CCParticleBatchNode* batch) {
  if (std::exchange(_batchNode, batch) != batch && batch) numberParticles();
}

void CCParticleSystem::setValueForKey(float value, std::string_view key) {
  if (!setNumber(key, value)) CCNode::setValueForKey(value, key);
}

void CCParticleSystem::stopSystem() {
  _active = false;
  _elapsed = duration();
  _emitCounter = 0;
}

void CCParticleSystem::resetSystem() {
  _active = true;
  _elapsed = 0;
  // The particles are only marked, so that the next step removes them in the usual way, which also
  // blanks their quads in a batch.
  for (_particleIdx = 0; _particleIdx < _particleCount; ++_particleIdx)
    _particles[_particleIdx].timeToLive = 0;
}

bool CCParticleSystem::addParticle() {
  if (isFull()) return false;
  // The first slot behind the live ones already holds the number of a free quad, left there by
  // numberParticles or removeParticle.
  initParticle(_particles[_particleCount++]);
  return true;
}

void CCParticleSystem::initParticle(sCCParticle& particle) {
  emitParticle(particle, _emitter, Random::shared());
  // walkParticles adds this and subtracts the current reference, which cancels the emitter's
  // movement. A relative emitter that has gone from x = 10 to x = 30 shows a particle with
  // position 1 at 1 + 10 - 30 = -19 in its own space, still 11 in the parent's.
  if (_positionType != kCCParticlePositionGrouped) particle.startPosition = referencePosition();
}

Point CCParticleSystem::referencePosition() const {
  if (_positionType == kCCParticlePositionFree) return convertToWorldSpace({0, 0});
  return _positionType == kCCParticlePositionRelative ? position() : Point();
}

void CCParticleSystem::update(double delta) {
  if (_active && emissionRate() != 0) emit(delta);
  _particleIdx = 0;
  // A hidden system goes on emitting, but its particles do not age, so it cannot finish while it
  // has any left.
  if (visible()) stepParticles(delta);

  if (_autoRemoveOnFinish && !_active && _particleCount == 0) {
    // The scheduler and the parent may be its only owners.
    const Ref<CCParticleSystem> self = this;
    unscheduleUpdate();
    removeFromParentAndCleanup(true);
  } else if (!_batchNode) {
    postStep();
  }
}

void CCParticleSystem::emit(double delta) {
  const float interval = 1 / emissionRate();
  if (!isFull()) _emitCounter = static_cast<float>(_emitCounter + delta);
  while (_emitCounter > interval && addParticle()) _emitCounter -= interval;
  _elapsed = static_cast<float>(_elapsed + delta);
  if (duration() != kCCParticleForever && duration() < _elapsed) stopSystem();
}

void CCParticleSystem::stepParticles(double delta) {
  walkParticles(delta, [](const sCCParticle&, size_t, Point) {});
}

// The last one takes its place, and leaves behind the number of the quad that has become free.
void CCParticleSystem::removeParticle(sCCParticle& particle) {
  // Read before the copy overwrites it. If the first of three particles with quads 0, 1 and 2
  // dies, slot 0 takes over the one with quad 2, and slot 2 keeps the number 0 for the next
  // particle. If the last one dies, it is copied onto itself and nothing changes.
  const size_t freeQuad = particle.atlasIndex;
  sCCParticle& last = _particles[--_particleCount];
  particle = last;
  last.atlasIndex = freeQuad;
  if (_batchNode) _batchNode->disableParticle(_atlasIndex + freeQuad);
}

CCTexture2D* CCParticleSystem::texture() const { return _texture; }

void CCParticleSystem::setTexture(CCTexture2D* texture) {
  if (texture == _texture) return;
  _texture = texture;
  updateBlendFunc();
}

void CCParticleSystem::setBlendFunc(ccBlendFunc blend) {
  if (std::exchange(_blendFunc, blend) != blend) updateBlendFunc();
}

void CCParticleSystem::setBlendAdditive(bool additive) {
  const bool straight = _texture && !isPremultiplied(_texture);
  // Without a texture, turning additive blending off gives the premultiplied kind, which
  // updateBlendFunc can still adapt when a texture arrives.
  _blendFunc = additive ? tib::blendAdditive : straight ? blendStraightAlpha : blendPremultiplied;
}

void CCParticleSystem::updateBlendFunc() {
  const bool followsTexture = _texture && _blendFunc == blendPremultiplied;
  // Stays true only for premultiplied blending with a premultiplied texture. For a texture that is
  // not premultiplied, the blending below becomes straight alpha instead.
  _opacityModifyRGB = followsTexture && isPremultiplied(_texture);
  if (followsTexture && !_opacityModifyRGB) _blendFunc = blendStraightAlpha;
}

}  // namespace tib
