#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/support/Types.h"
#include "platform/base/Geometry.h"

// A particle, the parameters from which it is born, and its motion. Nothing here knows nodes or GL.

namespace tib {

class Random;

/// As many quads as 16-bit indices reach.
inline constexpr size_t maxParticles = 16384;

/// As a duration, an end size and an end radius.
inline constexpr float kCCParticleForever = -1;
inline constexpr float kCCParticleSameSize = -1;
inline constexpr float kCCParticleSameRadius = -1;

/// Any other value behaves as the radius mode.
enum CCParticleEmitterMode : int64_t { kCCParticleModeGravity, kCCParticleModeRadius };

/// How particles start out. A field ending in Var is the most by which its partner strays either way.
/// Lengths are points, times seconds and angles degrees.
struct ParticleEmitter {
  /// Particles fly freely, pushed away from and around the emitter.
  struct GravityMode {
    Point gravity;
    float speed, speedVar;
    float tangentialAccel, tangentialAccelVar;
    float radialAccel, radialAccelVar;
  };
  /// Particles circle the emitter.
  struct RadiusMode {
    float startRadius, startRadiusVar;
    float endRadius, endRadiusVar;
    float rotatePerSecond, rotatePerSecondVar;
  };
  /// Setting one mode's parameters overwrites the other's.
  union Mode {
    GravityMode gravity{};
    RadiusMode radius;
  };

  float duration = 0;
  float emissionRate = 0;
  Point sourcePosition{}, posVar{};
  float angle = 0, angleVar = 0;
  CCParticleEmitterMode emitterMode = kCCParticleModeGravity;
  Mode mode{};
  float life = 0, lifeVar = 0;
  float startSize = 0, startSizeVar = 0;
  float endSize = 0, endSizeVar = 0;
  ccColor4F startColor{}, startColorVar{};
  ccColor4F endColor{}, endColorVar{};
  float startSpin = 0, startSpinVar = 0;
  float endSpin = 0, endSpinVar = 0;
};

/// Each delta is a change per second.
struct sCCParticle {
  struct Flight {
    Point direction;
    float radialAccel, tangentialAccel;
  };
  /// In radians.
  struct Orbit {
    float angle, angularSpeed;
    float radius, deltaRadius;
  };
  union Mode {
    Flight flight{};
    Orbit orbit;
  };

  /// From the emitter's origin.
  Point position;
  /// Where the emitter was at the particle's birth.
  Point startPosition;
  ccColor4F color, deltaColor;
  float size = 0, deltaSize = 0;
  float rotation = 0, deltaRotation = 0;
  double timeToLive = 0;
  /// Its quad among those of its system, in a batch.
  size_t atlasIndex = 0;
  Mode mode;
};

/// Sets everything but `startPosition` and `atlasIndex`.
void emitParticle(sCCParticle& particle, const ParticleEmitter& emitter, Random& random);

// What follows runs for every particle in every frame, and is here to be inlined.

inline void flyParticle(sCCParticle& particle, Point gravity, double delta) {
  sCCParticle::Flight& flight = particle.mode.flight;
  Point acceleration = gravity;
  if (flight.radialAccel != 0 || flight.tangentialAccel != 0) {
    const Point position = particle.position;
    const float length = std::sqrt(static_cast<float>(position.x * position.x + position.y * position.y));
    const Point radial = length > 0 ? position * (1 / length) : Point();
    acceleration += radial * flight.radialAccel + Point(-radial.y, radial.x) * flight.tangentialAccel;
  }
  flight.direction += acceleration * delta;
  particle.position += flight.direction * delta;
}

inline void orbitParticle(sCCParticle& particle, float delta) {
  sCCParticle::Orbit& orbit = particle.mode.orbit;
  orbit.angle += orbit.angularSpeed * delta;
  orbit.radius += orbit.deltaRadius * delta;
  particle.position = {-std::cos(orbit.angle) * orbit.radius, -std::sin(orbit.angle) * orbit.radius};
}

/// Moves and ages the particle. False when its life is over.
inline bool stepParticle(sCCParticle& particle, const ParticleEmitter& emitter, double delta) {
  particle.timeToLive -= delta;
  if (!(particle.timeToLive > 0)) return false;

  const auto seconds = static_cast<float>(delta);
  if (emitter.emitterMode == kCCParticleModeGravity) {
    flyParticle(particle, emitter.mode.gravity.gravity, delta);
  } else {
    orbitParticle(particle, seconds);
  }
  particle.color.r += particle.deltaColor.r * seconds;
  particle.color.g += particle.deltaColor.g * seconds;
  particle.color.b += particle.deltaColor.b * seconds;
  particle.color.a += particle.deltaColor.a * seconds;
  particle.size = std::max(0.f, particle.size + particle.deltaSize * seconds);
  particle.rotation += particle.deltaRotation * seconds;
  return true;
}

}  // namespace tib
