/*
 * Turns a particle property list into a ParticleDescription. read refuses a list of the wrong kind
 * or with an impossible count, then gathers the emitter's parameters through the small readers,
 * each of which builds or names its keys. The embedded image stays as text until embeddedImageFile
 * is called, so a list whose texture file is found need not pay for unpacking it.
 */
#include "engine/world/particles/ParticleDescription.h"

#include "engine/core/support/Base64.h"
#include "engine/render/textures/Inflate.h"
#include "platform/storage/Paths.h"

namespace tib {
namespace {

// The numbers that lie directly in the emitter. Those of the two modes share a union, which needs
// the mode to be known first, and are read separately.
constexpr std::pair<std::string_view, float ParticleEmitter::*> numberKeys[] = {
    {"angle", &ParticleEmitter::angle},
    {"angleVariance", &ParticleEmitter::angleVar},
    {"duration", &ParticleEmitter::duration},
    {"startParticleSize", &ParticleEmitter::startSize},
    {"startParticleSizeVariance", &ParticleEmitter::startSizeVar},
    {"finishParticleSize", &ParticleEmitter::endSize},
    {"finishParticleSizeVariance", &ParticleEmitter::endSizeVar},
    {"rotationStart", &ParticleEmitter::startSpin},
    {"rotationStartVariance", &ParticleEmitter::startSpinVar},
    {"rotationEnd", &ParticleEmitter::endSpin},
    {"rotationEndVariance", &ParticleEmitter::endSpinVar},
    {"particleLifespan", &ParticleEmitter::life},
    {"particleLifespanVariance", &ParticleEmitter::lifeVar},
};

// The stem "startColor" reads startColorRed, startColorGreen and so on. Values are not limited
// here; emitParticle clamps the strayed channels to between 0 and 1.
ccColor4F readColor(const Value& list, const std::string& stem) {
  return {list[stem + "Red"].asFloat(), list[stem + "Green"].asFloat(), list[stem + "Blue"].asFloat(),
          list[stem + "Alpha"].asFloat()};
}

// The axis letter is lower case and follows directly: "gravity" reads gravityx and gravityy.
Point readPoint(const Value& list, const std::string& stem) {
  return {list[stem + "x"].asFloat(), list[stem + "y"].asFloat()};
}

// The keys shorten "Acceleration" to "Accel" in the variances alone. A key respelled for
// consistency would silently read as 0.
ParticleEmitter::GravityMode readGravityMode(const Value& list) {
  return {.gravity = readPoint(list, "gravity"),
          .speed = list["speed"].asFloat(),
          .speedVar = list["speedVariance"].asFloat(),
          .tangentialAccel = list["tangentialAcceleration"].asFloat(),
          .tangentialAccelVar = list["tangentialAccelVariance"].asFloat(),
          .radialAccel = list["radialAcceleration"].asFloat(),
          .radialAccelVar = list["radialAccelVariance"].asFloat()};
}

// Particles travel from maxRadius to minRadius, whichever is larger. The end radius is given no
// variance, so each particle heads for exactly minRadius.
ParticleEmitter::RadiusMode readRadiusMode(const Value& list) {
  return {.startRadius = list["maxRadius"].asFloat(),
          .startRadiusVar = list["maxRadiusVariance"].asFloat(),
          .endRadius = list["minRadius"].asFloat(),
          .endRadiusVar = 0,
          .rotatePerSecond = list["rotatePerSecond"].asFloat(),
          .rotatePerSecondVar = list["rotatePerSecondVariance"].asFloat()};
}

ParticleEmitter readEmitter(const Value& list, size_t totalParticles) {
  ParticleEmitter emitter;
  for (const auto& [key, field] : numberKeys) emitter.*field = list[key].asFloat();
  emitter.startColor = readColor(list, "startColor");
  emitter.startColorVar = readColor(list, "startColorVariance");
  emitter.endColor = readColor(list, "finishColor");
  emitter.endColorVar = readColor(list, "finishColorVariance");
  emitter.posVar = readPoint(list, "sourcePositionVariance");
  emitter.emitterMode = CCParticleEmitterMode{list["emitterType"].asInt()};
  // Only the chosen mode is read, as filling the other would overwrite it. An emitterType that is
  // neither leaves both unread.
  if (emitter.emitterMode == kCCParticleModeGravity) emitter.mode.gravity = readGravityMode(list);
  if (emitter.emitterMode == kCCParticleModeRadius) emitter.mode.radius = readRadiusMode(list);
  // The rate is derived and not looked up: 200 particles living 4 seconds give 50 per second,
  // enough to replace those that die.
  emitter.emissionRate = static_cast<float>(totalParticles) / emitter.life;
  return emitter;
}

// An empty name stays empty instead of turning into the directory's own path, and a file already
// in the directory is not prefixed twice.
std::string placedIn(std::string_view directory, const std::string& file) {
  return file.empty() || pathDirectory(file) == directory ? file : joinPaths(directory, file);
}

}  // namespace

std::optional<ParticleDescription> ParticleDescription::read(const Value& dictionary,
                                                             std::string_view directory) {
  const int64_t count = dictionary["maxParticles"].asInteger();
  // Checked while still signed, since -1 cast to size_t would be enormous. Counts of 0 and 16384
  // pass, 16385 does not.
  if (dictionary.kind() != Value::Kind::map || count < 0 || count > int64_t{maxParticles})
    return std::nullopt;
  // sourcePosition becomes the node's position, while the emitter's own field of that name stays
  // at the origin. Filling both would shift the particles twice.
  return ParticleDescription{.totalParticles = static_cast<size_t>(count),
                             .emitter = readEmitter(dictionary, static_cast<size_t>(count)),
                             .position = readPoint(dictionary, "sourcePosition"),
                             .blendFunc = {static_cast<uint32_t>(dictionary["blendFuncSource"].asInt()),
                                           static_cast<uint32_t>(dictionary["blendFuncDestination"].asInt())},
                             .textureFileName = placedIn(directory, dictionary["textureFileName"].asText()),
                             .textureImageData = dictionary["textureImageData"].asText()};
}

std::optional<Bytes> ParticleDescription::embeddedImageFile() const {
  const std::optional<Bytes> compressed = base64Decode(textureImageData);
  // Text that fails to decode, or decodes to no bytes, gives nothing without reaching the
  // inflater.
  return compressed && !compressed->empty() ? inflateBufferDefaultHint(*compressed) : std::nullopt;
}

}  // namespace tib
