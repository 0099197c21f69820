// Ten thousand live particles, which should cost no more than two frames of BM_SpriteFloor. Run with
// GALLIUM_NOOP=true to leave rasterising out.

#include <benchmark/benchmark.h>

#include "engine/world/particles/CCParticleSystemQuad.h"
#include "tools/bench/Stage.h"

namespace tib {
namespace {

constexpr size_t particleCount = 10000;

/// They spin, accelerate, die and are replaced, so that no short cut applies.
void BM_Particles(benchmark::State& state) {
  Stage stage;
  CCParticleSystemQuad* system = CCParticleSystemQuad::particleWithTotalParticles(particleCount);
  system->setDuration(kCCParticleForever);
  system->setEmissionRate(particleCount);
  system->setLife(4);
  system->setLifeVar(2);
  system->setAngleVar(180);
  system->setSpeed(60);
  system->setRadialAccel(-80);
  system->setTangentialAccel(40);
  system->setStartSize(8);
  system->setEndSpin(360);
  system->setStartColor({1, 0.8f, 0.2f, 1});
  system->setEndColor({0.5f, 0.1f, 0.1f, 0});
  system->setPosition(stage.scene()->contentSize().centre());
  stage.scene()->addChild(system);
  while (!system->isFull()) system->addParticle();

  for ([[maybe_unused]] const auto iteration : state) stage.runFrame();
  state.counters["particles"] = static_cast<double>(system->particleCount());
}
BENCHMARK(BM_Particles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tib
