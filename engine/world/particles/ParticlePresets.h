#pragma once

#include "engine/world/particles/CCParticleSystemQuad.h"

// Ready-made particle systems, placed for the window as it is when they are made. All draw with "fire.png".

namespace tib {

enum class ParticlePreset {
  fireworks,
  fire,
  sun,
  galaxy,
  flower,
  meteor,
  spiral,
  explosion,
  smoke,
  snow,
  rain
};

/// A system that takes its parameters from the table of presets.
class PresetParticleSystem : public CCParticleSystemQuad {
public:
  /// With the preset's own number of particles.
  bool init() override;
  bool initWithTotalParticles(size_t count) override;

private:
  virtual ParticlePreset preset() const = 0;
};

template <class Self, ParticlePreset which>
class PresetKind : public ParticleKind<Self, PresetParticleSystem> {
  ParticlePreset preset() const override { return which; }
};

class CCParticleFireworks : public PresetKind<CCParticleFireworks, ParticlePreset::fireworks> {};
class CCParticleFire : public PresetKind<CCParticleFire, ParticlePreset::fire> {};
class CCParticleSun : public PresetKind<CCParticleSun, ParticlePreset::sun> {};
class CCParticleGalaxy : public PresetKind<CCParticleGalaxy, ParticlePreset::galaxy> {};
class CCParticleFlower : public PresetKind<CCParticleFlower, ParticlePreset::flower> {};
class CCParticleMeteor : public PresetKind<CCParticleMeteor, ParticlePreset::meteor> {};
class CCParticleSpiral : public PresetKind<CCParticleSpiral, ParticlePreset::spiral> {};
class CCParticleExplosion : public PresetKind<CCParticleExplosion, ParticlePreset::explosion> {};
class CCParticleSmoke : public PresetKind<CCParticleSmoke, ParticlePreset::smoke> {};
class CCParticleSnow : public PresetKind<CCParticleSnow, ParticlePreset::snow> {};
class CCParticleRain : public PresetKind<CCParticleRain, ParticlePreset::rain> {};

}  // namespace tib
