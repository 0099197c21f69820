#include <benchmark/benchmark.h>

#include "engine/core/nodes/CCLayerColor.h"
#include "tools/bench/Stage.h"

namespace tib {
namespace {

/// With no layers this is what the host and the director cost by themselves; each layer adds one draw call.
void BM_FrameOfColorLayers(benchmark::State& state) {
  Stage stage;
  for (int64_t i = 0; i < state.range(0); ++i) {
    CCLayerColor* layer = CCLayerColor::layerWithColor({255, 140, 30, 128}, 16, 16);
    layer->setPosition(Point(i % 32, i / 32) * 17);
    stage.scene()->addChild(layer);
  }
  for ([[maybe_unused]] const auto iteration : state) stage.runFrame();
}
BENCHMARK(BM_FrameOfColorLayers)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tib
