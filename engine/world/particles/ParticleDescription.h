#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/world/particles/Particle.h"
#include "platform/base/Value.h"

namespace tib {

/// What a particle property list says. A key that is missing reads as 0.
struct ParticleDescription {
  /// Nothing for what is no dictionary, or asks for an impossible number of particles. The texture's
  /// file is taken to lie in `directory`.
  static std::optional<ParticleDescription> read(const Value& dictionary, std::string_view directory);

  /// The image file that stands in for a missing texture file, if there is one and it is intact.
  std::optional<Bytes> embeddedImageFile() const;

  size_t totalParticles = 0;
  ParticleEmitter emitter;
  /// Of the node.
  Point position;
  ccBlendFunc blendFunc;
  std::string textureFileName;
  /// Compressed, in base64.
  std::string textureImageData;
};

}  // namespace tib
