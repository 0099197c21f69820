// Needs: engine/core/support/Base64.cpp
// Needs: engine/render/textures/Inflate.cpp
// Needs: engine/world/particles/Particle.cpp
// Needs: engine/world/particles/ParticleDescription.cpp
// Needs: platform/storage/Files.cpp
// Needs: platform/storage/Paths.cpp
// Needs: platform/storage/PropertyList.cpp
// Needs: platform/storage/Xml.cpp

#include "engine/core/support/ColorBytes.h"
#include "engine/world/particles/ParticleDescription.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/storage/PropertyList.h"
#include "tests/fuzz/Fuzzing.h"

// Takes the input from property list to particle description, then emits one particle and moves it
// on. Input that gives no description ends the run early.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tib;
  const LogListener quiet([](LogKind, std::string_view) {});
  const auto description =
      ParticleDescription::read(parsePropertyList({reinterpret_cast<const char*>(data), size}), "sparks");
  if (!description) return 0;
  require(description->totalParticles <= maxParticles);
  description->embeddedImageFile();

  // Seeding with the input's size makes a run repeatable, so a crash comes back with the same
  // bytes.
  Random random(size);
  sCCParticle particle;
  emitParticle(particle, description->emitter, random);
  // At most eight quarter-second steps, two seconds in all, or fewer if stepParticle reports false
  // first.
  for (int step = 0; step < 8 && stepParticle(particle, description->emitter, 0.25); ++step) {
    require(particle.size >= 0);
    // The result is dropped; the conversion itself is being exercised.
    colorInBytes(particle.color);
  }
  return 0;
}
