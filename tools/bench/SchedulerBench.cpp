// One step of the scheduler, without drawing. Ten times the nodes should cost at most twelve times the time.

#include <benchmark/benchmark.h>

#include "engine/core/actions/Storyboard.h"
#include "engine/core/scheduler/CCScheduler.h"
#include "tools/bench/Stage.h"

namespace tib {
namespace {

class Ticker : public CCNode {
public:
  void tick() { setRotation(rotation() + 1); }
};

// Fills the running scene with as many tickers as the benchmark's argument says and lets `arrange`
// give each its work. The timed loop then calls the scheduler directly, so no frame is drawn in
// it.
void stepNodes(benchmark::State& state, void (*arrange)(Ticker*)) {
  Stage stage;
  for (int64_t i = 0; i < state.range(0); ++i) {
    Ticker* node = create<Ticker>();
    stage.scene()->addChild(node);
    arrange(node);
  }
  CCScheduler* scheduler = stage.scene()->scheduler();
  for ([[maybe_unused]] const auto iteration : state) scheduler->update(1.0 / 60);
  // Counts node steps, so the rates for 1000 and 10000 nodes compare directly.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RunningActions(benchmark::State& state) {
  stepNodes(state, [](Ticker* node) {
    // The two moves cancel out, so a node is back where it began after each second, or 60 steps.
    node->runAction(forever(sequence(easeInOut(moveBy(0.5, {0, 10}), 2), moveBy(0.5, {0, -10}))));
  });
}
BENCHMARK(BM_RunningActions)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RunningTimers(benchmark::State& state) {
  // Due about every fifth step of a sixtieth; in between a timer only adds up time.
  stepNodes(state, [](Ticker* node) { node->schedule(SELECTOR(Ticker, tick), 1.0 / 12); });
}
BENCHMARK(BM_RunningTimers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tib
