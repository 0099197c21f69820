/*
 * Sets an emitter's number by its name, looking the name up in a table of setters and calling the
 * match on this object.
 */
#include "engine/world/particles/EmitterProperties.h"

#include <utility>

namespace tib {
namespace {

// Covers the float properties alone: points, colours and the emitter mode have other types and are
// not reached by name. A new float property needs a row here as well as its setter. The rows of
// both modes are accepted whatever the current mode is, although they write to the same storage.
constexpr std::pair<std::string_view, void (EmitterProperties::*)(float)> numberSetters[] = {
    {"duration", &EmitterProperties::setDuration},
    {"emissionRate", &EmitterProperties::setEmissionRate},
    {"angle", &EmitterProperties::setAngle},
    {"angleVar", &EmitterProperties::setAngleVar},
    {"life", &EmitterProperties::setLife},
    {"lifeVar", &EmitterProperties::setLifeVar},
    {"startSize", &EmitterProperties::setStartSize},
    {"startSizeVar", &EmitterProperties::setStartSizeVar},
    {"endSize", &EmitterProperties::setEndSize},
    {"endSizeVar", &EmitterProperties::setEndSizeVar},
    {"startSpin", &EmitterProperties::setStartSpin},
    {"startSpinVar", &EmitterProperties::setStartSpinVar},
    {"endSpin", &EmitterProperties::setEndSpin},
    {"endSpinVar", &EmitterProperties::setEndSpinVar},
    {"speed", &EmitterProperties::setSpeed},
    {"speedVar", &EmitterProperties::setSpeedVar},
    {"tangentialAccel", &EmitterProperties::setTangentialAccel},
    {"tangentialAccelVar", &EmitterProperties::setTangentialAccelVar},
    {"radialAccel", &EmitterProperties::setRadialAccel},
    {"radialAccelVar", &EmitterProperties::setRadialAccelVar},
    {"startRadius", &EmitterProperties::setStartRadius},
    {"startRadiusVar", &EmitterProperties::setStartRadiusVar},
    {"endRadius", &EmitterProperties::setEndRadius},
    {"endRadiusVar", &EmitterProperties::setEndRadiusVar},
    {"rotatePerSecond", &EmitterProperties::setRotatePerSecond},
    {"rotatePerSecondVar", &EmitterProperties::setRotatePerSecondVar},
};

}  // namespace

// The match is exact, including case. An unknown name leaves the emitter as it was, and the value
// is stored without a range check.
bool EmitterProperties::setNumber(std::string_view key, float value) {
  for (const auto& [name, set] : numberSetters) {
    if (name != key) continue;
    (this->*set)(value);
    return true;
  }
  return false;
}

}  // namespace tib
