#pragma once

#include <span>
#include <vector>

#include "engine/core/nodes/CCNode.h"
#include "engine/render/sprites/CCTextureProtocol.h"
#include "engine/world/particles/EmitterProperties.h"

namespace tib {

class CCParticleBatchNode;
class Value;

/// What live particles do when their emitter moves.
enum CCParticlePositionType : int32_t {
  kCCParticlePositionFree,      ///< They stay where they are in the world.
  kCCParticlePositionRelative,  ///< They stay where they are in the emitter's parent.
  kCCParticlePositionGrouped,   ///< They move along.
};

/// A node that emits, moves and ages particles. Drawing them is left to a subclass.
class CCParticleSystem : public CCNode, public CCTextureProtocol, public EmitterProperties {
public:
  static CCParticleSystem* node() { return create<CCParticleSystem>(); }
  static CCParticleSystem* particleWithFile(std::string_view file);
  static CCParticleSystem* particleWithTotalParticles(size_t count);

  bool init() override;
  /// These two fail for a `ParticleDescription` that cannot be read.
  bool initWithFile(std::string_view file);
  bool initWithDictionary(const Value& dictionary, std::string_view path = {});
  /// Fails for more than `maxParticles`.
  virtual bool initWithTotalParticles(size_t count);

  void update(double delta) override;
  void updateWithNoTime() { update(0); }
  void setValueForKey(float value, std::string_view key) override;

  // Emitting.

  bool active() const { return _active; }
  /// The live particles play out.
  void stopSystem();
  /// Emits anew. The live particles die at the next step.
  void resetSystem();
  /// False when the system is full.
  bool addParticle();
  void initParticle(sCCParticle& particle);

  std::span<const sCCParticle> particles() const { return {_particles.data(), _particleCount}; }
  size_t particleCount() const { return _particleCount; }
  bool isFull() const { return _particleCount >= _totalParticles; }
  size_t totalParticles() const { return _totalParticles; }
  /// As far as there is room. This class has no more than it was made with.
  virtual void setTotalParticles(size_t count);

  CCParticlePositionType positionType() const { return _positionType; }
  void setPositionType(CCParticlePositionType type) { _positionType = type; }
  /// Whether it leaves its parent once it has stopped and has no particle left.
  bool autoRemoveOnFinish() const { return _autoRemoveOnFinish; }
  void setAutoRemoveOnFinish(bool remove) { _autoRemoveOnFinish = remove; }

  // Looks.

  CCTexture2D* texture() const override;
  void setTexture(CCTexture2D* texture) override;
  ccBlendFunc blendFunc() const override { return _blendFunc; }
  void setBlendFunc(ccBlendFunc blend) override;
  bool blendAdditive() const { return _blendFunc == tib::blendAdditive; }
  void setBlendAdditive(bool additive);
  bool doesOpacityModifyRGB() const { return _opacityModifyRGB; }
  void setOpacityModifyRGB(bool modify) { _opacityModifyRGB = modify; }

  // For batch nodes.

  CCParticleBatchNode* batchNode() const { return _batchNode; }
  virtual void setBatchNode(CCParticleBatchNode* batch);
  /// Of its first quad in the batch's atlas.
  size_t atlasIndex() const { return _atlasIndex; }
  void setAtlasIndex(size_t index) { _atlasIndex = index; }

protected:
  /// A subclass calls `walkParticles` with its own way to show a particle.
  virtual void stepParticles(double delta);
  /// Steps every particle. `write(particle, index, place)` gets each that lives on, with its place in the
  /// node or the batch. A template, so that the writing is inlined into the loop.
  template <class Writer>
  void walkParticles(double delta, Writer write);
  /// Called after each step outside a batch.
  virtual void postStep() {}

  /// How many the last step has written.
  size_t particleIdx() const { return _particleIdx; }
  size_t allocatedParticles() const { return _particles.size(); }
  /// Makes room for `count` particles. The live ones are lost.
  void allocateParticles(size_t count);

private:
  void emit(double delta);
  void removeParticle(sCCParticle& particle);
  Point referencePosition() const;
  void numberParticles();
  void updateBlendFunc();

  bool _active = false;
  float _elapsed = 0;
  /// Seconds for which particles are still owed.
  float _emitCounter = 0;
  /// The live ones come first.
  std::vector<sCCParticle> _particles;
  size_t _totalParticles = 0;
  size_t _particleCount = 0;
  size_t _particleIdx = 0;
  Ref<CCTexture2D> _texture;
  ccBlendFunc _blendFunc = blendPremultiplied;
  bool _opacityModifyRGB = false;
  CCParticlePositionType _positionType = kCCParticlePositionFree;
  bool _autoRemoveOnFinish = false;
  CCParticleBatchNode* _batchNode = nullptr;
  size_t _atlasIndex = 0;
};

template <class Writer>
void CCParticleSystem::walkParticles(double delta, Writer write) {
  const ParticleEmitter emitter = _emitter;
  const bool staysBehind = _positionType != kCCParticlePositionGrouped;
  // A batch draws in its own space, without this node's transform.
  const Point offset = (_batchNode ? position() : Point()) - referencePosition();
  sCCParticle* const all = _particles.data();
  for (size_t index = 0; index < _particleCount;) {
    sCCParticle& particle = all[index];
    if (stepParticle(particle, emitter, delta)) {
      write(particle, index++, particle.position + (staysBehind ? offset + particle.startPosition : offset));
    } else {
      removeParticle(particle);
    }
  }
  _particleIdx = _particleCount;
}

/// Gives the class `Self`, derived from `Base`, factories of its own.
template <class Self, class Base>
class ParticleKind : public Base {
public:
  static Self* node() { return create<Self>(); }
  static Self* particleWithFile(std::string_view file) { return TIB_CREATE(Self, initWithFile(file)); }
  static Self* particleWithTotalParticles(size_t count) {
    return TIB_CREATE(Self, initWithTotalParticles(count));
  }
};

}  // namespace tib
