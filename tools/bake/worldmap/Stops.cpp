// Levels, bonus levels, signs and landmarks: what the chart places by hand.
#include "tools/bake/worldmap/Canvas.h"

namespace tib::bake::worldmap {
namespace {

constexpr int lastCampaignLevel = 799;
constexpr int duskLevelsPerWorld = 10;

// Claims a cell and makes it a core of its island, around which raiseIslands later puts land.
void occupy(Canvas& canvas, const Island& island, Cell cell) {
  if (canvas.isTaken[cell]) {
    throw std::runtime_error("two things stand on [" + std::to_string(cell.x) + ", " +
                             std::to_string(cell.y) + "]");
  }
  canvas.isTaken.set(cell, true);
  canvas.cores[&island].push_back(cell);
}

// 0 to 2, rising through each world.
int difficultyOf(int level) {
  // The place within the world, from 1 to 10. Level 11 is place 1 and gives 0, level 14 is place 4
  // and gives 1, level 20 is place 10 and gives 2.
  const int place = (level - 1) % duskLevelsPerWorld + 1;
  return place <= 3 ? 0 : place <= 8 ? 1 : 2;
}

void drawLevel(const Chart& chart, Canvas& canvas, const Island& island, const Stop& level) {
  occupy(canvas, island, level.at);
  for (const Cell cell : around(level.at)) canvas.isKeptClear.set(cell, true);
  canvas.put(chart.stamp("level"), level.at);
  canvas.set("Information", level.at, level.number);
  // Lessons are numbered from 801, so they get no castle, cave or difficulty.
  if (level.number > lastCampaignLevel) return;
  // The first test also guards the division, since castleEvery is 0 when the map does not set it.
  // A castle takes precedence over a cave.
  if (chart.castleEvery > 0 && level.number % chart.castleEvery == 0) {
    canvas.put(chart.stamp("castleLevel"), level.at);
  } else if (island.hasCaves) {
    canvas.put(chart.stamp("caveLevel"), level.at);
  }
  if (chart.isDusk)
    canvas.set("GoldPot", level.at, chart.stamp("difficulty").gid + difficultyOf(level.number));
}

void drawBonus(const Chart& chart, Canvas& canvas, const Island& island, const Stop& bonus) {
  const Stamp& ground = chart.stamp(chart.isDusk ? "bonusBoard" : "bonusGround");
  // The ground starts one row above the bonus cell, while routeRoads leads the path to the cell
  // below it.
  const Cell topLeft = bonus.at + Cell{0, -1};
  canvas.put(ground, topLeft);
  canvas.put(chart.stamp("bonus"), bonus.at);
  canvas.set("Information", bonus.at, bonus.number);
  for (const Cell cell : ground.cellsAt(topLeft)) {
    occupy(canvas, island, cell);
    // Duskvale's button hangs below its board.
    if (chart.isDusk) canvas.isKeptClear.set(cell + Cell{0, 1}, true);
  }
}

// The sign stays in the fog until its island is reached.
void drawStory(const Chart& chart, Canvas& canvas, const Island& island, const Stop& story) {
  // The tile set is 32 tiles across, so the sign of each further comic lies one row lower. Comic 3
  // is 64 past the first.
  constexpr int signStep = 32;
  occupy(canvas, island, story.at);
  canvas.isKeptClear.set(story.at + Cell{0, -1}, true);
  canvas.set("Levels", story.at, chart.stamp("story").gid + signStep * (story.number - 1));
  // An island without levels, or one that begins with a lesson, shows its sign without a wisp.
  if (island.levels.empty() || island.levels.front().number > lastCampaignLevel) return;
  // Ties the sign to the island's first level.
  canvas.set("Information", story.at, island.levels.front().number);
  canvas.put(chart.stamp("wisp"), story.at);
}

}  // namespace

// Comes before the other steps, which build on the cores and taken cells left here. Since isTaken
// covers the whole map, a clash between two islands is found as well.
void drawStops(const Chart& chart, Canvas& canvas) {
  for (const Island& island : chart.islands) {
    // Sets the list that occupy appends to, so it has to come first. It also gives an island with
    // nothing on it an entry, without which raiseIslands would throw. The key is the island's
    // address, so all steps must get the same Chart.
    canvas.cores[&island] = island.land;
    for (const Stop& level : island.levels) drawLevel(chart, canvas, island, level);
    for (const Stop& level : island.alternatives) {
      // An alternative is drawn like any level, castle and difficulty included, and then gets its
      // own stamp as well.
      drawLevel(chart, canvas, island, level);
      canvas.put(chart.stamp("alternative"), level.at);
    }
    if (island.bonus) drawBonus(chart, canvas, island, *island.bonus);
    for (const Stop& story : island.stories) drawStory(chart, canvas, island, story);
    for (const auto& [stamp, at] : island.landmarks) {
      canvas.put(stamp, at);
      // A marker is only for the game to find, and shares its place with a picture.
      if (stamp.isMarker) continue;
      // Every cell of the picture becomes a core, so land will reach under all of it.
      for (const Cell cell : stamp.cellsAt(at)) occupy(canvas, island, cell);
    }
  }
}

}  // namespace tib::bake::worldmap
