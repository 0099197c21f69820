/*
 * Keeps one ParticleEmitter and offers its nested fields as flat getters and setters. The setters
 * store what they are given; limits such as a size of at least 0 are applied later, when
 * emitParticle draws a particle's own values. What is drawn at birth stays with that particle, so
 * changing it affects later births, whereas stepParticle reads the emitter mode and the gravity
 * from the emitter at every step.
 */
#pragma once

#include <string_view>

#include "engine/world/particles/Particle.h"

namespace tib {

/// The parameters of a `ParticleEmitter`, as properties of a particle system.
class EmitterProperties {
public:
  float duration() const { return _emitter.duration; }
  // In seconds, or kCCParticleForever for no end.
  void setDuration(float value) { _emitter.duration = value; }
  float emissionRate() const { return _emitter.emissionRate; }
  // In particles per second. Dividing the total by the life keeps the system about full: 200
  // particles living 4 seconds need 50.
  void setEmissionRate(float value) { _emitter.emissionRate = value; }
  float angle() const { return _emitter.angle; }
  // In degrees, anticlockwise. In gravity mode 0 flies to the right and 90 upwards; in radius mode
  // it is the starting angle on the circle, where 0 lies to the left of the emitter.
  void setAngle(float value) { _emitter.angle = value; }
  float angleVar() const { return _emitter.angleVar; }
  void setAngleVar(float value) { _emitter.angleVar = value; }
  float life() const { return _emitter.life; }
  // A life drawn at or below 0 ends at the particle's first step.
  void setLife(float value) { _emitter.life = value; }
  float lifeVar() const { return _emitter.lifeVar; }
  void setLifeVar(float value) { _emitter.lifeVar = value; }
  float startSize() const { return _emitter.startSize; }
  void setStartSize(float value) { _emitter.startSize = value; }
  float startSizeVar() const { return _emitter.startSizeVar; }
  void setStartSizeVar(float value) { _emitter.startSizeVar = value; }
  float endSize() const { return _emitter.endSize; }
  // kCCParticleSameSize keeps the size from birth, and the variance is then ignored.
  void setEndSize(float value) { _emitter.endSize = value; }
  float endSizeVar() const { return _emitter.endSizeVar; }
  void setEndSizeVar(float value) { _emitter.endSizeVar = value; }
  float startSpin() const { return _emitter.startSpin; }
  void setStartSpin(float value) { _emitter.startSpin = value; }
  float startSpinVar() const { return _emitter.startSpinVar; }
  void setStartSpinVar(float value) { _emitter.startSpinVar = value; }
  float endSpin() const { return _emitter.endSpin; }
  // No value here means "unchanged": a start of 45 with an end of 0 turns the particle back over
  // its life.
  void setEndSpin(float value) { _emitter.endSpin = value; }
  float endSpinVar() const { return _emitter.endSpinVar; }
  void setEndSpinVar(float value) { _emitter.endSpinVar = value; }
  Point sourcePosition() const { return _emitter.sourcePosition; }
  // Matters in gravity mode; in radius mode the first step replaces the position with one on the
  // circle.
  void setSourcePosition(Point value) { _emitter.sourcePosition = value; }
  Point posVar() const { return _emitter.posVar; }
  // Each axis strays on its own, so (40, 20) spreads births over a rectangle of 80 by 40 points.
  void setPosVar(Point value) { _emitter.posVar = value; }
  ccColor4F startColor() const { return _emitter.startColor; }
  void setStartColor(ccColor4F value) { _emitter.startColor = value; }
  ccColor4F startColorVar() const { return _emitter.startColorVar; }
  // The channels stray independently, so equal variances still change the hue and not just the
  // brightness.
  void setStartColorVar(ccColor4F value) { _emitter.startColorVar = value; }
  ccColor4F endColor() const { return _emitter.endColor; }
  void setEndColor(ccColor4F value) { _emitter.endColor = value; }
  ccColor4F endColorVar() const { return _emitter.endColorVar; }
  void setEndColorVar(ccColor4F value) { _emitter.endColorVar = value; }
  CCParticleEmitterMode emitterMode() const { return _emitter.emitterMode; }
  // To be set before the mode's parameters and before particles are born: neither the shared
  // storage here nor that in living particles is converted.
  void setEmitterMode(CCParticleEmitterMode value) { _emitter.emitterMode = value; }

  // The gravity mode's.

  Point gravity() const { return _emitter.mode.gravity.gravity; }
  // Acts on living particles too, as it is read at each step.
  void setGravity(Point value) { _emitter.mode.gravity.gravity = value; }
  float speed() const { return _emitter.mode.gravity.speed; }
  void setSpeed(float value) { _emitter.mode.gravity.speed = value; }
  float speedVar() const { return _emitter.mode.gravity.speedVar; }
  void setSpeedVar(float value) { _emitter.mode.gravity.speedVar = value; }
  float tangentialAccel() const { return _emitter.mode.gravity.tangentialAccel; }
  // Positive values push anticlockwise around the emitter.
  void setTangentialAccel(float value) { _emitter.mode.gravity.tangentialAccel = value; }
  float tangentialAccelVar() const { return _emitter.mode.gravity.tangentialAccelVar; }
  void setTangentialAccelVar(float value) { _emitter.mode.gravity.tangentialAccelVar = value; }
  float radialAccel() const { return _emitter.mode.gravity.radialAccel; }
  // Positive values push away from the emitter, negative ones pull towards it.
  void setRadialAccel(float value) { _emitter.mode.gravity.radialAccel = value; }
  float radialAccelVar() const { return _emitter.mode.gravity.radialAccelVar; }
  void setRadialAccelVar(float value) { _emitter.mode.gravity.radialAccelVar = value; }

  // The radius mode's, which share their storage with those.

  float startRadius() const { return _emitter.mode.radius.startRadius; }
  void setStartRadius(float value) { _emitter.mode.radius.startRadius = value; }
  float startRadiusVar() const { return _emitter.mode.radius.startRadiusVar; }
  void setStartRadiusVar(float value) { _emitter.mode.radius.startRadiusVar = value; }
  float endRadius() const { return _emitter.mode.radius.endRadius; }
  // kCCParticleSameRadius keeps each particle at the radius it was born with.
  void setEndRadius(float value) { _emitter.mode.radius.endRadius = value; }
  float endRadiusVar() const { return _emitter.mode.radius.endRadiusVar; }
  void setEndRadiusVar(float value) { _emitter.mode.radius.endRadiusVar = value; }
  float rotatePerSecond() const { return _emitter.mode.radius.rotatePerSecond; }
  // In degrees, positive being anticlockwise: 90 completes a circle in 4 seconds.
  void setRotatePerSecond(float value) { _emitter.mode.radius.rotatePerSecond = value; }
  float rotatePerSecondVar() const { return _emitter.mode.radius.rotatePerSecondVar; }
  void setRotatePerSecondVar(float value) { _emitter.mode.radius.rotatePerSecondVar = value; }

protected:
  /// False when no number has that name.
  bool setNumber(std::string_view key, float value);

  // Starts in gravity mode with every number 0. An end size left at 0 makes particles shrink to
  // nothing.
  ParticleEmitter _emitter;
};

}  // namespace tib
