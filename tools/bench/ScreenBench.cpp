// A player's tour of the screens on the default phone, and what a frame of each costs. Rasterised unless the
// environment has GALLIUM_NOOP=true. `fps` counts the pictures that the host shows a second at its pace of
// sixty refreshes; `cpu_percent` is the share of one core that the whole process takes at that pace, the
// rasteriser's threads included; `draws` are GL draw calls a refresh.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/director/CCDirector.h"
#include "platform/host/DisplayLink.h"
#include "platform/host/GL.h"
#include "tools/playtest/Playtest.h"

namespace tib {
namespace {

constexpr int measuredFrames = 180;

struct Figures {
  double meanMs = 0, worstMs = 0, cpuMs = 0, residentMb = 0, draws = 0;
  /// Pictures a second, when a refresh takes at least its sixtieth of a second.
  double framesPerSecond = 0;
};

double processCpuMs() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) * 1e-6;
}

/// VmRSS, in megabytes.
double residentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

Figures measure(Playtest& playtest) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> milliseconds;
  const unsigned long drawsBefore = ccNumberOfDraws;
  const double cpuBefore = processCpuMs();
  int pictures = 0;
  double pacedMs = 0;
  for (int frame = 0; frame < measuredFrames; ++frame) {
    const unsigned framesAtStart = CCDirector::sharedDirector()->totalFrames();
    const Clock::time_point start = Clock::now();
    playtest.host().refresh();
    glFinish();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    pictures += CCDirector::sharedDirector()->totalFrames() != framesAtStart ? 1 : 0;
    pacedMs += std::max(milliseconds.back(), 1000 * refreshPeriod);
  }
  return {.meanMs = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) / measuredFrames,
          .worstMs = std::ranges::max(milliseconds),
          .cpuMs = (processCpuMs() - cpuBefore) / measuredFrames,
          .residentMb = residentMb(),
          .draws = static_cast<double>(ccNumberOfDraws - drawsBefore) / measuredFrames,
          .framesPerSecond = pictures * 1000 / pacedMs};
}

/// Pot code 3 is all three pots: 19 levels' worth opens the tournament, whose notice has been seen, so that
/// the lobby can be reached.
const std::string everyPotOfTheFirstLevels = [] {
  std::string codes = "3";
  for (int level = 2; level < 20; ++level) codes += ",3";
  return codes;
}();

/// Each stop is reached from the one before, as a player would, and settles before it is measured.
const std::vector<std::pair<std::string, std::string>> stops = {
    {"title", "launch\nwait 6\ntap 284 100\nwait 2"},
    {"options", "press pushOption\nwait 2"},
    {"promotion",
     "press pushBack4\nwait 2\nset tutorialFinish bool true\nset tutorialVar int 0\nset 1tempLevel int 20\n"
     "set GoldtoepfeArray ints " +
         everyPotOfTheFirstLevels +
         "\nset potsUnlockedTournament int 25\nset coinStart int 100\npress pushPlay\nwait 9"},
    {"level_popup", "press pushClose\nwait 3"},
    {"map", "press pushClosePopupDelay\nwait 3"},
    {"coin_shop", "press pushCoin\nwait 2"},
    {"lives_shop", "press pushClosePopup\nwait 2\npress pushHeart\nwait 2"},
    {"lobby", "press pushClosePopup\nwait 2\npress pushChangeGameMode\nwait 5"},
    {"level", "level 20\nwait 1"},
    {"pause_menu", "key down pause\nkey up pause\nwait 2"},
    {"pause_menu_unfocused", "inactive\nwait 1"},
    {"minimised", "background\nwait 1"},
};

const std::vector<Figures>& tour() {
  static const std::vector<Figures> figures = [] {
    PlaytestOptions options;
    Playtest playtest(options);
    std::vector<Figures> measured;
    for (const auto& [name, script] : stops) {
      playtest.runScript(script);
      measured.push_back(measure(playtest));
    }
    return measured;
  }();
  return figures;
}

void BM_Screen(benchmark::State& state, size_t stop) {
  const Figures figures = tour().at(stop);
  for ([[maybe_unused]] const auto iteration : state) state.SetIterationTime(figures.meanMs / 1000);
  state.counters["fps"] = figures.framesPerSecond;
  state.counters["worst_ms"] = figures.worstMs;
  state.counters["cpu_percent"] = figures.cpuMs * refreshesPerSecond / 10;
  state.counters["resident_mb"] = figures.residentMb;
  state.counters["draws"] = figures.draws;
}

[[maybe_unused]] const bool registered = [] {
  for (size_t stop = 0; stop < stops.size(); ++stop) {
    benchmark::RegisterBenchmark(("BM_Screen/" + stops[stop].first).c_str(), BM_Screen, stop)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
  }
  return true;
}();

}  // namespace
}  // namespace tib
