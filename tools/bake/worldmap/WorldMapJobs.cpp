/*
 * Plans a job for each chart. The chart is read while planning but drawn only when the job runs,
 * and `draw` returns its two texts in the order of the job's two file names.
 */
#include "tools/bake/worldmap/WorldMapJobs.h"

#include "tools/bake/Support.h"
#include "tools/bake/worldmap/Canvas.h"

namespace tib::bake {
namespace {

using namespace worldmap;

std::vector<std::string> draw(const Chart& chart, const std::filesystem::path& file) {
  Canvas canvas;
  try {
    // The steps share one canvas and run in the order of this list.
    for (const auto step : {drawStops, routeRoads, raiseIslands, paveRoads, gatherFog, scatterScenery})
      step(chart, canvas);
  } catch (const std::runtime_error& error) {
    throw SourceError(file, 1, error.what());
  }
  return {canvas.tmx(1), canvas.tmx(2)};
}

}  // namespace

void planWorldMaps(Plan& plan) {
  for (const auto& file : filesBelow(plan.sources / "worldmap/charts", ".toml")) {
    const Chart chart = readChart(plan.sources, file);
    const std::string stem = editionFolder(chart.edition) + "/WorldMap";
    // The two shared tables are inputs too, so an edit to either changes the digest of every
    // chart.
    const std::string inputs = readFile(file) + readFile(plan.sources / "worldmap/looks.toml") +
                               readFile(plan.sources / "art/map/tiles.toml");
    plan.jobs.push_back(
        {{stem + ".tmx", stem + "-hd.tmx"}, digest(inputs), [chart, file] { return draw(chart, file); }});
  }
}

}  // namespace tib::bake
