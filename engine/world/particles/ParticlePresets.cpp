/*
 * Keeps the built-in effects as a table of recipes and sets up a particle system from the one its
 * preset selects. init uses the recipe's own particle count, while initWithTotalParticles takes
 * any count and adapts the emission rate to it. Shares of the window are turned into points once,
 * at that moment, so a later change of window size does not move the effect. All presets run in
 * gravity mode, keep their particles' size and use the same picture.
 */
#include "engine/world/particles/ParticlePresets.h"

#include "engine/core/director/CCDirector.h"
#include "engine/render/textures/CCTextureCache.h"

namespace tib {
namespace {

/// A value, and the most by which it strays.
template <class Value>
struct Varied {
  Value value{};
  // Zero when left out: {150} is a speed of exactly 150.
  Value variance{};
};

/// A length that depends on the window: a share of its size, plus points.
struct Placement {
  Point inWindows{};
  Point inPoints{};

  // In a window of 480 by 320, the share {0.5, 0} plus {0, 60} points gives (240, 60).
  Point in(Size window) const {
    return Point(inWindows.x * window.width, inWindows.y * window.height) + inPoints;
  }
};

// The table's rows name only what differs from these defaults. Designated initialisers must follow
// the order of declaration, so reordering fields here breaks the rows.
struct Recipe {
  size_t count;
  float duration = kCCParticleForever;
  /// Without one, the particles are spread over the duration or else over their life.
  float emissionRate = 0;
  // The middle of the window.
  Placement position{{0.5, 0.5}};
  Placement posVar{};
  Point gravity{};
  Varied<float> speed;
  Varied<float> radialAccel{};
  Varied<float> tangentialAccel{};
  // Reaches from -270 to 450 degrees, two full turns, so every direction is equally likely.
  Varied<float> angle{90, 360};
  Varied<float> life;
  Varied<float> size;
  Varied<ccColor4F> startColor;
  // Opaque black. With additive blending black adds nothing, so such particles fade away although
  // their alpha stays 1.
  Varied<ccColor4F> endColor{{0, 0, 0, 1}};
  bool additive = false;
};

constexpr ccColor4F ember{0.76f, 0.25f, 0.12f, 1};
constexpr ccColor4F grey{0.5f, 0.5f, 0.5f, 1};
// Meant as a variance: around grey it lets each colour channel range from 0 to 1 and leaves alpha
// alone.
constexpr ccColor4F anyHue{0.5f, 0.5f, 0.5f, 0};
// As a variance around the middle it covers the full width: at 480 points, 240 either side of 240.
constexpr Placement acrossWindow{{0.5, 0}};

// clang-format off
/// In the order of `ParticlePreset`.
constexpr Recipe recipes[] = {
    // Fireworks
    {.count = 1500, .gravity = {0, -90}, .speed = {180, 50}, .angle = {90, 20}, .life = {3.5f, 1},
     .size = {8, 2}, .startColor = {grey, {0.5f, 0.5f, 0.5f, 0.1f}},
     .endColor = {{0.1f, 0.1f, 0.1f, 0.2f}, {0.1f, 0.1f, 0.1f, 0.2f}}},
    // Fire
    {.count = 250, .position = {{0.5, 0}, {0, 60}}, .posVar = {.inPoints = {40, 20}}, .speed = {60, 20},
     .angle = {90, 10}, .life = {3, 0.25f}, .size = {54, 10}, .startColor = {ember}, .additive = true},
    // Sun
    {.count = 350, .speed = {20, 5}, .life = {1, 0.5f}, .size = {30, 10}, .startColor = {ember},
     .additive = true},
    // Galaxy
    {.count = 200, .speed = {60, 10}, .radialAccel = {-80}, .tangentialAccel = {80}, .life = {4, 1},
     .size = {37, 10}, .startColor = {{0.12f, 0.25f, 0.76f, 1}}, .additive = true},
    // Flower
    {.count = 250, .speed = {80, 10}, .radialAccel = {-60}, .tangentialAccel = {15}, .life = {4, 1},
     .size = {30, 10}, .startColor = {grey, {0.5f, 0.5f, 0.5f, 0.5f}}, .additive = true},
    // Meteor
    {.count = 150, .gravity = {-200, 200}, .speed = {15, 5}, .life = {2, 1}, .size = {60, 10},
     .startColor = {{0.2f, 0.4f, 0.7f, 1}, {0, 0, 0.2f, 0.1f}}, .additive = true},
    // Spiral
    {.count = 500, .speed = {150}, .radialAccel = {-380}, .tangentialAccel = {45}, .angle = {90},
     .life = {12}, .size = {20}, .startColor = {grey, anyHue}, .endColor = {grey, anyHue}},
    // Explosion
    {.count = 700, .duration = 0.1f, .speed = {70, 40}, .life = {5, 2}, .size = {15, 10},
     .startColor = {{0.7f, 0.1f, 0.2f, 1}, anyHue}, .endColor = {{0.5f, 0.5f, 0.5f, 0}, anyHue}},
    // Smoke
    {.count = 200, .position = {{0.5, 0}}, .posVar = {.inPoints = {20, 0}}, .speed = {25, 10},
     .angle = {90, 5}, .life = {4, 1}, .size = {60, 10},
     .startColor = {{0.8f, 0.8f, 0.8f, 1}, {0.02f, 0.02f, 0.02f, 0}}},
    // Snow
    {.count = 700, .emissionRate = 10, .position = {{0.5, 1}, {0, 10}}, .posVar = acrossWindow,
     .gravity = {0, -1}, .speed = {5, 1}, .radialAccel = {0, 1}, .tangentialAccel = {0, 1}, .angle = {-90, 5},
     .life = {45, 15}, .size = {10, 5}, .startColor = {{1, 1, 1, 1}}, .endColor = {{1, 1, 1, 0}}},
    // Rain
    {.count = 1000, .emissionRate = 20, .position = {{0.5, 1}}, .posVar = acrossWindow, .gravity = {10, -10},
     .speed = {130, 30}, .radialAccel = {0, 1}, .tangentialAccel = {0, 1}, .angle = {-90, 5}, .life = {4.5f},
     .size = {4, 2}, .startColor = {{0.7f, 0.8f, 1, 1}}, .endColor = {{0.7f, 0.8f, 1, 0.5f}}},
};
// clang-format on

static_assert(std::size(recipes) == static_cast<size_t>(ParticlePreset::rain) + 1);

// The assertion above checks the number of rows but not their order, which has to be kept in step
// with the enumeration by hand.
const Recipe& recipeOf(ParticlePreset preset) { return recipes[static_cast<size_t>(preset)]; }

ParticleEmitter emitterOf(const Recipe& recipe, size_t count, Size window) {
  // kCCParticleForever is -1 and no length of time, so the life takes its place as divisor. Fire
  // gives 250 / 3, about 83 per second, and the explosion 700 / 0.1, or 7000.
  const float period = recipe.duration == kCCParticleForever ? recipe.life.value : recipe.duration;
  // The mode's values are given by position, with the tangential acceleration before the radial
  // one, the reverse of Recipe. Swapping them would still compile. The source position stays at
  // the origin, because the recipe's position goes to the node.
  return {.duration = recipe.duration,
          .emissionRate = recipe.emissionRate != 0 ? recipe.emissionRate : static_cast<float>(count) / period,
          .posVar = recipe.posVar.in(window),
          .angle = recipe.angle.value,
          .angleVar = recipe.angle.variance,
          .mode = {.gravity = {recipe.gravity, recipe.speed.value, recipe.speed.variance,
                               recipe.tangentialAccel.value, recipe.tangentialAccel.variance,
                               recipe.radialAccel.value, recipe.radialAccel.variance}},
          .life = recipe.life.value,
          .lifeVar = recipe.life.variance,
          .startSize = recipe.size.value,
          .startSizeVar = recipe.size.variance,
          .endSize = kCCParticleSameSize,
          .startColor = recipe.startColor.value,
          .startColorVar = recipe.startColor.variance,
          .endColor = recipe.endColor.value,
          .endColorVar = recipe.endColor.variance};
}

}  // namespace

// Goes through the override below, which applies the recipe.
bool PresetParticleSystem::init() { return initWithTotalParticles(recipeOf(preset()).count); }

// A different count changes the density and not the look: fire with 500 particles emits about 167
// per second. Snow and rain keep their fixed rates.
bool PresetParticleSystem::initWithTotalParticles(size_t count) {
  // The base class comes first, as it creates the atlas into which setTexture writes coordinates.
  if (!CCParticleSystemQuad::initWithTotalParticles(count)) return false;
  const Recipe& recipe = recipeOf(preset());
  const Size window = CCDirector::sharedDirector()->winSize();
  // Replaces the emitter as a whole, so parameters set before this call are lost.
  _emitter = emitterOf(recipe, count, window);
  setPosition(recipe.position.in(window));

  // The sun is additive before it has its texture, and so its colours are not multiplied by their alpha.
  if (preset() == ParticlePreset::sun) setBlendAdditive(true);
  setTexture(CCTextureCache::sharedTextureCache()->addImage("fire.png"));
  // Set after the texture, so that the recipe has the last word on blending.
  setBlendAdditive(recipe.additive);
  return true;
}

}  // namespace tib
