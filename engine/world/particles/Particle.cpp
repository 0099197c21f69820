/*
 * Gives a newborn particle its life, position, looks and motion, each strayed at random from the
 * emitter's parameters. The life is drawn first, because the rates of change are differences
 * divided by it. All draws come from one Random in a fixed order, so adding, dropping or swapping
 * one alters the particles that a seed gives.
 */
#include "engine/world/particles/Particle.h"

#include "engine/core/math/Scalar.h"
#include "platform/base/Random.h"

// Each draw is a statement of its own, so that a seed gives the same particles with every compiler.

namespace tib {
namespace {

// This is also the order in which the channels draw their numbers.
constexpr float ccColor4F::*channels[] = {&ccColor4F::r, &ccColor4F::g, &ccColor4F::b, &ccColor4F::a};

template <class Number>
Number vary(Number value, Number variance, Random& random) {
  // For a 32-bit draw the shift leaves 31 bits, which scale to between 0 and 2 and then move to
  // between -1 and 1. A draw of 0x80000000 gives 0, the value itself.
  const float deviation = static_cast<float>(random.next() >> 1) * 0x1p-30f - 1;
  return value + variance * deviation;
}

ccColor4F varyColor(ccColor4F color, ccColor4F variance, Random& random) {
  for (const auto channel : channels)
    color.*channel = clampFloat(vary(color.*channel, variance.*channel, random), 0, 1);
  return color;
}

// Needs timeToLive to be set already. From size 54 to 0 over 3 seconds is -18 per second.
float changePerSecond(float from, float to, const sCCParticle& particle) {
  return static_cast<float>((to - from) / particle.timeToLive);
}

void chooseLooks(sCCParticle& particle, const ParticleEmitter& emitter, Random& random) {
  particle.color = varyColor(emitter.startColor, emitter.startColorVar, random);
  const ccColor4F endColor = varyColor(emitter.endColor, emitter.endColorVar, random);
  for (const auto channel : channels) {
    particle.deltaColor.*channel = changePerSecond(particle.color.*channel, endColor.*channel, particle);
  }

  particle.size = std::max(0.f, vary(emitter.startSize, emitter.startSizeVar, random));
  particle.deltaSize = 0;
  // Compares the emitter's value before any straying, and spends no draw when the size is to stay.
  if (emitter.endSize != kCCParticleSameSize) {
    const float endSize = std::max(0.f, vary(emitter.endSize, emitter.endSizeVar, random));
    particle.deltaSize = changePerSecond(particle.size, endSize, particle);
  }

  particle.rotation = vary(emitter.startSpin, emitter.startSpinVar, random);
  const float endSpin = vary(emitter.endSpin, emitter.endSpinVar, random);
  particle.deltaRotation = changePerSecond(particle.rotation, endSpin, particle);
}

void launch(sCCParticle& particle, ParticleEmitter::GravityMode mode, float angle, Random& random) {
  const float speed = vary(mode.speed, mode.speedVar, random);
  const float radialAccel = vary(mode.radialAccel, mode.radialAccelVar, random);
  const float tangentialAccel = vary(mode.tangentialAccel, mode.tangentialAccelVar, random);
  // The direction is a velocity and not a unit vector: 90 degrees at speed 60 gives about (0, 60).
  particle.mode.flight = {Point(std::cos(angle), std::sin(angle)) * speed, radialAccel, tangentialAccel};
}

void putInOrbit(sCCParticle& particle, ParticleEmitter::RadiusMode mode, float angle, Random& random) {
  const float radius = vary(mode.startRadius, mode.startRadiusVar, random);
  const float endRadius = vary(mode.endRadius, mode.endRadiusVar, random);
  const float degreesPerSecond = vary(mode.rotatePerSecond, mode.rotatePerSecondVar, random);
  // The end radius has been drawn even if it goes unused here, so both cases take the same number
  // of draws.
  const float deltaRadius =
      mode.endRadius == kCCParticleSameRadius ? 0 : changePerSecond(radius, endRadius, particle);
  particle.mode.orbit = {angle, degreesPerSecond * radiansPerDegree, radius, deltaRadius};
}

}  // namespace

void emitParticle(sCCParticle& particle, const ParticleEmitter& emitter, Random& random) {
  // The explicit double matches timeToLive and the 0.0 that keeps a widely strayed life from going
  // negative.
  particle.timeToLive = std::max(0.0, vary<double>(emitter.life, emitter.lifeVar, random));
  particle.position.x = vary(emitter.sourcePosition.x, emitter.posVar.x, random);
  particle.position.y = vary(emitter.sourcePosition.y, emitter.posVar.y, random);
  chooseLooks(particle, emitter, random);

  const float angle = vary(emitter.angle, emitter.angleVar, random) * radiansPerDegree;
  if (emitter.emitterMode == kCCParticleModeGravity) {
    launch(particle, emitter.mode.gravity, angle, random);
  } else {
    putInOrbit(particle, emitter.mode.radius, angle, random);
  }
}

}  // namespace tib
