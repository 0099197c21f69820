/*
 * Reads a world map's TOML into a Chart, with faults reported at the place in the source. Reader
 * loads the map, the looks that islands refer to, and the tile set, whose stamps must be known
 * before anything asks for them by name. read then takes the islands in file order, and this order
 * numbers the levels and links each to the one before it.
 */
#include "tools/bake/worldmap/Chart.h"

#include "tools/bake/Toml.h"

namespace tib::bake::worldmap {
namespace {

constexpr int firstTutorialStep = 801;

using View = toml::node_view<const toml::node>;

// A missing list counts as an empty one, which makes every list in the sources optional. Anything
// else that is not an array is a fault.
void forEach(View list, const std::function<void(View)>& visit) {
  if (!list) return;
  if (!list.is_array()) throw faultAt(*list.node(), "expected a list");
  for (const toml::node& item : *list.as_array()) visit(View(item));
}

// Every picture of the tile set that has a `stamp` name, at any depth.
void collectStamps(View table, std::map<std::string, Stamp>& stamps) {
  if (const auto name = table["stamp"].value<std::string>()) {
    // A later picture of the same name replaces an earlier one, and an inner picture replaces the
    // one that holds it. Without a size it is a single tile.
    stamps[*name] = {table["gid"].value_or(0u), table["wide"].value_or(1), table["high"].value_or(1),
                     table["marker"].value_or(false), table["layer"].value_or("Deko")};
  }
  forEach(table["picture"], [&](View inner) { collectStamps(inner, stamps); });
}

class Reader {
public:
  Reader(const std::filesystem::path& sources, const std::filesystem::path& file)
      : _source(readToml(file)), _looks(readToml(sources / "worldmap/looks.toml")) {
    const toml::table tiles = readToml(sources / "art/map/tiles.toml");
    collectStamps(View(tiles), _chart.stamps);
  }

  // Works once per Reader: the counters run on and the islands are appended, so a second call
  // would add them all again under new numbers.
  Chart read() {
    _chart.edition = _source["edition"].value_or("");
    _chart.isDusk = _chart.edition == "duskvale";
    _chart.castleEvery = _source["castleEvery"].value_or(0);
    _chart.seaScatter = scatterOf(_looks["sea"]);
    _chart.fog = scatterOf(_looks["fog"]);
    forEach(_source["island"], [&](View island) { _chart.islands.push_back(readIsland(island)); });
    return _chart;
  }

private:
  static Cell cellOf(View pair, View owner) {
    // A missing pair or number becomes -1, which is off the map, so the one check below catches
    // absent, malformed and outlying places alike.
    const Cell cell{pair[0].value_or(-1), pair[1].value_or(-1)};
    if (!cell.isOnMap())
      throw faultAt(pair ? *pair.node() : *owner.node(), "expected a [column, row] on the map");
    return cell;
  }

  const Stamp& stampNamed(View name, View owner) const {
    const auto found = _chart.stamps.find(name.value_or(""));
    if (found == _chart.stamps.end()) throw faultAt(*owner.node(), "the tile set has no such stamp");
    return found->second;
  }

  // The map's `scatter` names groups, and the look says what each group holds. A group that this
  // look lacks adds nothing. An entry is [stamp, likelihood, most], and without `most` the limit
  // is the number of cells on the map.
  Scatter scatterOf(View look) const {
    Scatter scatter;
    forEach(_source["scatter"], [&](View list) {
      forEach(look[list.value_or("")], [&](View entry) {
        scatter.push_back(
            {stampNamed(entry[0], entry), entry[1].value_or(0.0), entry[2].value_or(columns * rows)});
      });
    });
    return scatter;
  }

  // Lessons count from 801 and levels from 1 across all islands. Lessons are read first, so on an
  // island with both, the first level's path starts at the last lesson.
  void readLevels(View source, Island& island) {
    int step = firstTutorialStep;
    forEach(source["lessons"], [&](View at) { addLevel(island, step++, cellOf(at, source)); });
    forEach(source["levels"], [&](View at) { addLevel(island, ++_levels, cellOf(at, source)); });
  }

  void addLevel(Island& island, int number, Cell at) {
    // Hands out the previous number and stores this one in a single step. The first stop gets 0
    // and so no path, and an island's first level is linked to the last stop of the island before.
    island.levels.push_back({number, at, std::exchange(_previous, number)});
  }

  Island readIsland(View source) {
    Island island;
    island.look = source["look"].value_or("");
    const View look = _looks[island.look];
    if (!look) throw faultAt(*source.node(), "unknown look '" + island.look + "'");
    island.hasCaves = look["caves"].value_or(false);
    island.scatter = scatterOf(look);
    readLevels(source, island);
    if (const View bonus = source["bonus"]) {
      // Bonus levels have a count of their own, and without `from` they get no path.
      island.bonus = {++_bonuses, cellOf(bonus["at"], bonus), bonus["from"].value_or(0)};
    }
    forEach(source["alternatives"], [&](View entry) {
      const int level = entry["level"].value_or(0);
      // Without `from`, an alternative to level 7 branches off at level 6.
      island.alternatives.push_back({level, cellOf(entry["at"], entry), entry["from"].value_or(level - 1)});
    });
    forEach(source["stories"], [&](View entry) {
      island.stories.push_back({entry["comic"].value_or(1), cellOf(entry["at"], entry)});
    });
    forEach(source["landmarks"], [&](View entry) {
      island.landmarks.push_back({stampNamed(entry["stamp"], entry), cellOf(entry["at"], entry)});
    });
    forEach(source["land"], [&](View at) { island.land.push_back(cellOf(at, source)); });
    return island;
  }

  const toml::table _source;
  const toml::table _looks;
  Chart _chart;
  int _levels = 0;
  int _bonuses = 0;
  int _previous = 0;
};

}  // namespace

std::vector<Cell> Stamp::cellsAt(Cell topLeft) const {
  std::vector<Cell> cells;
  // With a width of 3, i = 4 gives the step {1, 1}: second column, second row.
  for (int i = 0; i < wide * high; ++i) cells.push_back(topLeft + Cell{i % wide, i / wide});
  return cells;
}

const Stamp& Chart::stamp(const std::string& name) const {
  const auto found = stamps.find(name);
  if (found == stamps.end()) throw std::runtime_error("the tile set has no stamp '" + name + "'");
  return found->second;
}

Chart readChart(const std::filesystem::path& sources, const std::filesystem::path& file) {
  return Reader(sources, file).read();
}

}  // namespace tib::bake::worldmap
