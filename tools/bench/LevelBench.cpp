#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <numeric>

#include "game/level/gameEngine.h"
#include "platform/host/GL.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/autoplay/Autoplay.h"

namespace tib {
namespace {

double processCpuMs() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

/// Late enough to be long and busy, and no fight in any edition.
constexpr int busyLevel = 77;

PlaytestOptions optionsFor(const char* edition) {
  PlaytestOptions options;
  options.edition = edition;
  return options;
}

void BM_LevelBuild(benchmark::State& state) {
  Playtest playtest(optionsFor("1"));
  playtest.runScript(fmt::format("launch\nlevel {}", busyLevel));
  for ([[maybe_unused]] const auto iteration : state) {
    RunLoop::main().runTurn([&] {
      routes().levelScene({.level = busyLevel});
      state.counters["columns"] = gameEngine::sharedInstance()->level().terrain.columns;
    });
  }
}
BENCHMARK(BM_LevelBuild)->Unit(benchmark::kMillisecond);

// The mean frame of a level that is played from its start to its finish.
void BM_LevelFrame(benchmark::State& state, const char* edition) {
  using Clock = std::chrono::steady_clock;
  Playtest playtest(optionsFor(edition));
  playtest.runScript(fmt::format("launch\nlevel {}", busyLevel));
  const Level& level = gameEngine::sharedInstance()->level();
  const std::vector<Input> way = findWay(playtest, level, false);
  Thumbs thumbs(playtest, level);
  std::vector<double> milliseconds, cpuMilliseconds;
  for (const Input input : way) {
    const Clock::time_point start = Clock::now();
    const double cpuAtStart = processCpuMs();
    thumbs.touch(input);
    playtest.host().refresh();
    glFinish();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    cpuMilliseconds.push_back(processCpuMs() - cpuAtStart);
  }

  // The last frame opens the panel, and is no frame of play.
  milliseconds.pop_back();
  cpuMilliseconds.pop_back();
  const auto mean = [](auto first, auto last) { return std::accumulate(first, last, 0.0) / (last - first); };
  const auto middle = milliseconds.begin() + std::ssize(milliseconds) / 2;
  for ([[maybe_unused]] const auto iteration : state)
    state.SetIterationTime(mean(milliseconds.begin(), milliseconds.end()) / 1000);
  state.counters["frames"] = static_cast<double>(milliseconds.size());
  const auto worst = std::ranges::max_element(milliseconds);
  state.counters["worst_ms"] = *worst;
  // Counted from the first frame of play, for whoever looks into it.
  state.counters["worst_frame"] = static_cast<double>(worst - milliseconds.begin());
  // What every thread of the process spent, the rasteriser's included: a busy machine inflates it less.
  state.counters["cpu_ms"] = mean(cpuMilliseconds.begin(), cpuMilliseconds.end());
  state.counters["worst_cpu_ms"] = std::ranges::max(cpuMilliseconds);
  state.counters["late_to_early"] = mean(middle, milliseconds.end()) / mean(milliseconds.begin(), middle);
}

#define TIB_LEVEL_FRAME(name, edition)            \
  BENCHMARK_CAPTURE(BM_LevelFrame, name, edition) \
      ->Unit(benchmark::kMicrosecond)             \
      ->UseManualTime()                           \
      ->Iterations(1)
TIB_LEVEL_FRAME(edition_1, "1");
TIB_LEVEL_FRAME(edition_2, "2");
TIB_LEVEL_FRAME(edition_3, "3");
TIB_LEVEL_FRAME(duskvale, "duskvale");

}  // namespace
}  // namespace tib
