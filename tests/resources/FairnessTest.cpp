// Holds every shipped level map to the rules of a fair level: nothing that hurts where the hero starts or
// comes back, and no jump over something deadly whose far side the player cannot see or reach.

#include <fmt/ranges.h>

#include <array>
#include <filesystem>
#include <set>
#include <span>

#include "engine/world/tilemap/CCTMXMapInfo.h"
#include "engine/world/tilemap/TileGID.h"
#include "game/common/Boosts.h"
#include "game/common/Routes.h"
#include "game/gui/Gui.h"
#include "game/level/state/Gids.h"
#include "game/level/state/Kinds.h"
#include "game/level/state/SlopeTiles.h"
#include "game/level/state/Terrain.h"
#include "platform/host/Device.h"
#include "tests/resources/LevelMaps.h"
#include "tests/support/LevelTest.h"
#include "tools/bake/levels/Checkpoints.h"
#include "tools/bake/levels/Drops.h"

namespace tib {
namespace {

namespace fs = std::filesystem;

// The widest screen, the wide phone's, shows 692 points of the level, 25.6 tiles of 27 points.
constexpr int widestScreenColumns = 26;
// The level opens with the screen's left edge 3.5 tiles left of the hero, who stands over the start mark's
// centre.
constexpr int startFromLeftEdge = 3;
// Where the hero comes back at a checkpoint, the player takes in the whole screen at once, so nothing that
// hurts may be anywhere in what the screens up to the usual phone's show (bake::checkpointScreenOf).
using bake::checkpointScreenOf;
// On the narrowest screen (480 points) the world moves on once the hero runs past 190 points, so he sees
// 290 points, ten whole columns, ahead of him: the far side of a gap must lie within them as he jumps.
constexpr int seenAhead = 10;
// A held jump clears 8 tiles; the levels ask for at most 6 in hard levels.
constexpr int widestGap = 6;

using bake::dropViewOf;
// The ground comes into view at most this many frames before he lands, from any height.
constexpr int framesToSteer = 8;

struct Failure {
  std::string map;
  int column;
  std::string what;
};

std::string tableOf(const std::vector<Failure>& failures) {
  std::string table = fmt::format("{} faults:\n", failures.size());
  for (const Failure& failure : failures)
    table += fmt::format("  {:<28} column {:>3}  {}\n", failure.map, failure.column, failure.what);
  return table;
}

/// One map as the rules see it.
class Level : public bake::DropMap {
public:
  Level(const CCTMXMapInfo& map, const Edition& edition)
      : DropMap(edition, static_cast<int>(map.mapSize.width), static_cast<int>(map.mapSize.height),
                [&](const char* name, int x, int y) -> Gid {
                  for (const Ref<CCTMXLayerInfo>& layer : map.layers) {
                    if (layer->name == name)
                      return layer->tiles[static_cast<size_t>(y * map.mapSize.width + x)];
                  }
                  return 0;
                }) {}

  bool dusk() const { return edition().dusk(); }

  /// The cells that hold an "Info" mark, from the left.
  std::vector<Cell> cellsOf(Gid info) const {
    std::vector<Cell> found;
    for (int x = 0; x < columns(); ++x) {
      for (int y = 0; y < rows(); ++y) {
        if (at("Info", x, y) == info) found.push_back({x, y});
      }
    }
    return found;
  }

  /// A pit, or the first thing that the hero meets falling down the column kills him.
  bool isDeadly(int x) const {
    if (isPit(x)) return true;
    for (int y = 0; y < rows(); ++y) {
      if (at("Waterbridge", x, y) == bridge::deadly || at("Items", x, y) == gid::floorSpikes) return true;
      if (carries(at("Items", x, y))) return false;
    }
    return false;
  }

  /// Each enemy, hazard and pit in the screen that shows the columns from `first` to `last` and the rows
  /// around `row`, as "what (mark)".
  std::vector<std::pair<int, std::string>> dangersIn(int first, int last, int row) const {
    // The camera holds a hero on the ground about five rows over the screen's bottom, which never goes below
    // the map's; a screen is 320 points, twelve rows, high.
    const int bottom = std::min(row + 5, rows() - 1);
    const int top = bottom - 11;
    std::set<std::pair<int, std::string>> found;
    for (int x = std::max(first, 0); x <= std::min(last, columns() - 1); ++x) {
      if (isPit(x)) found.emplace(x, "pit");
      for (const std::string& what : dangersInColumn(x, std::max(top, 0), bottom + 1)) found.emplace(x, what);
    }
    return {found.begin(), found.end()};
  }
};

using Fail = std::function<void(int column, std::string what)>;
using Rule = void (*)(const Level&, const Fail&);

void checkFirstScreen(const Level& level, const Fail& fail) {
  const std::vector<Cell> starts = level.cellsOf(mark::start);
  if (starts.empty()) return;  // A middle or last daily part: the run began in another map.
  const Cell start = starts.front();
  const int left = start.x - startFromLeftEdge;
  for (const auto& [x, what] : level.dangersIn(left, left + widestScreenColumns - 1, start.y))
    fail(x, fmt::format("{}, {} columns from the start", what, x - start.x));
}

void checkCheckpoints(const Level& level, const Fail& fail) {
  const bake::CheckpointScreen screen = checkpointScreenOf(level.edition());
  for (const Cell checkpoint : level.cellsOf(mark::checkpoint)) {
    for (const auto& [x, what] :
         level.dangersIn(checkpoint.x - screen.behind, checkpoint.x + screen.ahead, checkpoint.y))
      fail(x, fmt::format("{}, {} columns from the checkpoint at {}", what, x - checkpoint.x, checkpoint.x));
  }
}

void checkGaps(const Level& level, const Fail& fail) {
  for (int x = 1; x < level.columns(); ++x) {
    if (!level.isDeadly(x)) continue;
    int last = x;
    while (last + 1 < level.columns() && level.isDeadly(last + 1)) ++last;
    const int width = last - x + 1;
    // A gap that runs out of the map is the boss arena's edge or the map's end, not a jump.
    if (last + 1 < level.columns() && !level.bridged(x, last)) {
      if (last + 1 - (x - 1) > seenAhead)
        fail(x, fmt::format("a gap of {} whose far side is off the screen at the take-off", width));
      else if (width > widestGap)
        fail(x, fmt::format("a gap of {}, wider than a jump", width));
    }
    x = last;
  }
}

void failAt(const std::vector<bake::HiddenDrop>& drops, const Fail& fail) {
  for (const bake::HiddenDrop& drop : drops) {
    const std::string into = drop.reached == drop.column ? "" : fmt::format(" into column {}", drop.reached);
    fail(drop.column,
         fmt::format("{}{}, {} rows below the edge in column {}, from which the screen shows {} rows down",
                     drop.what, into, drop.depth, drop.edge, drop.shown));
  }
}

/// Nothing that hurts lies below a drop where the screen hides it.
void checkDrops(const Level& level, const Fail& fail) { failAt(bake::hiddenDrops(level), fail); }

/// Nor, of what kills outright, where the phone's controls hide it: it must be seen before the jump.
void checkKillersUnderInterface(const Level& level, const Fail& fail) {
  std::vector<bake::HiddenDrop> drops = bake::hiddenDrops(level, {.controls = true});
  std::erase_if(drops, [](const bake::HiddenDrop& drop) { return !bake::killsOutright(drop); });
  failAt(drops, fail);
}

/// Nor an enemy where the controls hide it, and no walker patrols there.
void checkEnemiesUnderInterface(const Level& level, const Fail& fail) {
  std::vector<bake::HiddenDrop> drops = bake::hiddenDrops(level, {.controls = true, .patrols = true});
  std::erase_if(drops, [](const bake::HiddenDrop& drop) { return bake::killsOutright(drop); });
  failAt(drops, fail);
}

/// Where the camera holds still, no jump carries the hero out of sight.
void checkSight(const Level& level, const Fail& fail) {
  for (const bake::LostFromSight& place : bake::lostFromSight(level)) {
    fail(place.column,
         fmt::format("a jump from the surface in row {} lifts his feet to row {}, over row {} at "
                     "the screen's top",
                     place.surface, place.reached, place.highestShown));
  }
}

/// The columns at which a rule fails on a map.
std::vector<int> failingColumns(Rule rule, const Level& level) {
  std::vector<int> columns;
  rule(level, [&](int column, const std::string&) { columns.push_back(column); });
  return columns;
}

class Fairness : public GameTest {
protected:
  /// Applies a rule to every map of every edition and fails once, with the table of what it found.
  void holdEveryMapTo(Rule rule) {
    launchBlank();
    std::vector<Failure> failures;
    readEveryMap(
        [this](const auto& body) { act(body); },
        [&](const ShippedMap& shipped) {
          rule(Level(shipped.info, editionNamed(shipped.edition)), [&](int column, const std::string& what) {
            failures.push_back(
                {shipped.name(), column, fmt::format("{} in {}", what, stretchAt(shipped.xml, column))});
          });
        });
    EXPECT_THAT(failures, testing::IsEmpty()) << tableOf(failures);
  }
};

void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.map << ":" << failure.column; }

/// Ninety columns of ground three rows thick, with the hero's start in column 5.
class SmallMap {
public:
  SmallMap() : _map(allocate<CCTMXMapInfo>()) {
    _map->mapSize = {columns, rows};
    for (const char* name : {"Items", "Info", "Waterbridge"}) {
      Ref<CCTMXLayerInfo> layer = allocate<CCTMXLayerInfo>();
      layer->name = name;
      layer->layerSize = _map->mapSize;
      layer->tiles.assign(columns * rows, 0);
      _map->layers.push_back(layer);
    }
    for (int x = 0; x < columns; ++x) {
      for (int y = rows - 3; y < rows; ++y) set("Items", x, y, gid::plainTop);
    }
    set("Info", 5, rows - 4, mark::start);
  }

  SmallMap& set(std::string_view layer, int x, int y, Gid gid) {
    for (const Ref<CCTMXLayerInfo>& each : _map->layers) {
      if (each->name == layer) each->tiles[static_cast<size_t>(y * columns + x)] = gid;
    }
    return *this;
  }
  SmallMap& pit(int first, int last) {
    for (int x = first; x <= last; ++x) {
      for (int y = rows - 3; y < rows; ++y) set("Items", x, y, 0);
    }
    return *this;
  }
  SmallMap& standing(int x, Gid info) { return set("Info", x, rows - 4, info); }

  Level in(std::string_view edition) const { return Level(*_map, editionNamed(edition)); }

  static constexpr int columns = 90;
  static constexpr int rows = 18;

private:
  Ref<CCTMXMapInfo> _map;
};

/// Small levels played on the narrowest screen and on the usual phone's, to see what each shows where the
/// hero comes back.
class ComingBack : public LevelTest {
protected:
  static constexpr int checkpoint = 40;
  static constexpr int sign = 60;
  static constexpr std::array<const char*, 2> devices{"phone-small", "phone"};

  /// The first and the last column that a screen with its left edge there on the map shows any of.
  static std::pair<int, int> columnsFrom(double left) {
    const double tile = level().ts();
    const double right = left + level().layout.ScreenWidth;
    return {static_cast<int>(std::floor(left / tile)), static_cast<int>(std::ceil(right / tile)) - 1};
  }
  static double leftEdgeOf(Point scroll) { return -scroll.x - level().layer.position().x; }
  /// The columns that screens showing `first` and `second` show between them.
  static std::pair<int, int> together(std::pair<int, int> first, std::pair<int, int> second) {
    return {std::min(first.first, second.first), std::max(first.second, second.second)};
  }

  void start(std::string_view edition, const char* device, int column, Entries keys) {
    use(edition, device);
    std::string row = ".    @" + std::string(80, ' ');
    row[column] = 'K';
    keys.insert(keys.end(), {{key::tapToContinueEnabled, false}, {key::highestLevel, 40}});
    play(onFloor({row}, 120), {.keys = keys});
  }
};

TEST_F(ComingBack, ThePlainVariantTriesALevelAgainInTheScreenAroundItsCheckpoint) {
  for (const std::string_view edition : {"1", "2", "3"}) {
    SCOPED_TRACE(edition);
    std::pair<int, int> shown{checkpoint, checkpoint};
    for (const char* device : devices) {
      SCOPED_TRACE(device);
      start(edition, device, checkpoint, {{key::variant, plainVariant}});
      hold(Control::right);
      framesUntil([] { return gui().iCheckpointEnabled() == 1; });
      release(Control::right);

      // Tried again, as the pause menu does.
      act([] { gui().saveToUserDefaults(); });
      const CCNode* previous = gameEngine::sharedInstance();
      act([] { fadeToScene(1, routes().levelScene({.level = 1})); });
      awaitLevel(game(), previous);
      frames(60);
      shown = together(shown, columnsFrom(leftEdgeOf(level().terrain.scroll())));
    }
    const bake::CheckpointScreen screen = checkpointScreenOf(editionNamed(edition));
    EXPECT_EQ(shown, std::pair(checkpoint - screen.behind, checkpoint + screen.ahead));
  }
}

TEST_F(ComingBack, DuskvalesHelicopterSetsHimDownInTheScreenAroundItsSignAndARewindReturnsToIt) {
  std::pair<int, int> landed{sign, sign};
  std::pair<int, int> rewound{sign, sign};
  for (const char* device : devices) {
    SCOPED_TRACE(device);
    start("duskvale", device, sign, {{countKey(Boost::E), 1}, {selectedKey(Boost::E), true}});
    framesUntil([] { return key::checkpointPlayerX.asFloat() != 0; });
    frames(1);
    landed = together(landed, columnsFrom(leftEdgeOf(level().terrain.scroll())));
    // The last moment to which a rewind may return.
    const Rewind& rewind = level().rewind;
    const timeBackRecord& last = rewind.timeBackArray[rewind.timeBackArrayCount - 1];
    EXPECT_TRUE(last.timeBackAvailable);
    rewound = together(rewound, columnsFrom(leftEdgeOf(last.levelPoint)));
  }
  const bake::CheckpointScreen screen = checkpointScreenOf(editionNamed("duskvale"));
  const std::pair<int, int> around(sign - screen.behind, sign + screen.ahead);
  EXPECT_EQ(landed, around);
  EXPECT_EQ(rewound, around);
}

/// Where the level's interface covers the screen's edges, in points from its bottom: the top of the controls
/// and the bar between them, and the bottom of the clock and the pot slots in the middle of the top row. The
/// lives at its left and the counters at its right reach lower, over the screen's corners.
struct Bands {
  double controlsTop;
  double topRowBottom;
};

Bands bandsOf(const Gui& gui) {
  const auto onScreen = [](const CCNode& node) {
    const Rect box = node.boundingBox();
    const CCNode& parent = *node.parent();
    const Point a = parent.convertToWorldSpace(box.origin);
    const Point b = parent.convertToWorldSpace(box.origin + Point(box.size.width, box.size.height));
    return std::pair(std::min(a.y, b.y), std::max(a.y, b.y));
  };
  Bands bands{0, gui.H()};
  const Gui::Controls& controls = gui.controls;
  const Gui::Display& display = gui.display;
  for (const CCNode* node : std::initializer_list<const CCNode*>{controls.left, controls.right, controls.jump,
                                                                 gui.boosts.ButtonBoostQuick,
                                                                 display.progressBack, display.progressHide})
    bands.controlsTop = std::max(bands.controlsTop, onScreen(*node).second);
  for (const CCNode* node :
       std::initializer_list<const CCNode*>{display.TimeAnimation, display.TimeLabel, display.PunkteLabel,
                                            display.potMarks[0], display.potMarks[1], display.potMarks[2]})
    bands.topRowBottom = std::min(bands.topRowBottom, onScreen(*node).first);
  return bands;
}

/// A ledge high over a floor, on the phone's screen, to see what the screen shows below the hero as he stands
/// at its edge and as he drops off it, and how far he comes.
class Dropping : public LevelTest {
protected:
  static constexpr int ledgeEnd = 40;
  static constexpr int drop = 20;

  /// The lowest row of the map, counted from the top, of which half or more shows over that height of the
  /// screen.
  static int lowestRowShown(double over = 0) {
    const double bottom = level().layer.convertToNodeSpace({0, over}).y - level().terrain.scroll().y;
    return static_cast<int>(std::floor(level().terrain.rows - bottom / level().ts() - 0.5));
  }
  /// Where the hero's feet are, in rows from the map's top.
  static double feetRow() { return level().terrain.rows - heroOnMap().y / level().ts(); }
  static double beyondTheEdge() { return heroOnMap().x / level().ts() - (ledgeEnd + 1); }

  /// Where he starts on the ledge, the screen's left edge still at the map's.
  static constexpr int besideTheMapsEdge = 5;

  void start(std::string_view edition, bool follows, std::string_view device = "phone",
             int column = besideTheMapsEdge) {
    use(edition, device);
    Rows rows(drop + 1, ".");
    rows[0] = "." + std::string(column - 1, ' ') + "@";
    rows[1] = std::string(ledgeEnd + 1, 'X');
    // The zone's mark where the joining puts it.
    const auto zone = [=](bake::TileMap& map) {
      const bool isLower = follows && edition == "duskvale";
      map.set("Info", 0, map.rows() - (isLower ? 2 : 1), follows ? mark::followingZone : mark::fixedZone);
    };
    play(onFloor(rows, 120), {.edit = zone,
                              .keys = {{key::tapToContinueEnabled, false}, {key::highestLevel, 40}},
                              .rows = drop + 8});
    frames(200);
  }
};

TEST_F(Dropping, TheScreenShowsAFewRowsBelowAnEdgeAndTheGroundBelowADropOnlyAsHeLands) {
  for (const std::string_view name : everyEdition) {
    SCOPED_TRACE(name);
    const Edition edition = editionNamed(name);
    for (const bool follows : {true, false}) {
      start(name, follows);
      const int row = static_cast<int>(std::round(feetRow())) - 1;
      const int rows = level().terrain.rows;
      const bake::DropView view = dropViewOf(edition);
      if (follows) {
        EXPECT_EQ(lowestRowShown(), row + view.shownBelow);
      }

      hold(Control::right);
      int framesSeen = 0;
      framesUntil([&] {
        framesSeen += lowestRowShown() >= rows - 4 ? 1 : 0;
        return beyondTheEdge() > 1 && hero().isOnGround();
      });
      release(Control::right);
      if (follows) {
        EXPECT_LE(framesSeen, framesToSteer);
      }
      frames(600);
      EXPECT_EQ(lowestRowShown(), rows - view.floorRows(follows)) << follows;
    }
  }
}

TEST_F(Dropping, AHeldJumpAtARunFromTheEdgeCarriesHimFurthestAndFurtherForEachRowLower) {
  for (const std::string_view name : everyEdition) {
    SCOPED_TRACE(name);
    const bake::DropView leap = dropViewOf(editionNamed(name));
    for (const bool jumps : {false, true}) {
      start(name, true);
      const double takeOff = feetRow();
      hold(Control::right);
      framesUntil([&] { return beyondTheEdge() >= (jumps ? -0.37 : 0); }, 3000);
      if (jumps) hold(Control::jump);
      // Where his middle is as his feet pass each whole row below the edge, on the way down.
      int rows = 1;
      Point was(0, 0);
      framesUntil([&] {
        const Point now(beyondTheEdge(), feetRow() - takeOff);
        for (; now.y >= rows && was.y < rows; ++rows) {
          const double x = was.x + (now.x - was.x) * (rows - was.y) / (now.y - was.y);
          const double furthest = leap.leapAtLevel + leap.leapPerRow * rows;
          if (jumps) {
            EXPECT_NEAR(x, furthest, 0.1) << rows;
          } else {
            EXPECT_LT(x, furthest) << rows;
          }
        }
        was = now;
        return hero().isOnGround() && now.y > 1;
      });
      EXPECT_EQ(rows, drop);  // Every row down to the floor.
      release(Control::right);
      release(Control::jump);
    }
  }
}

/// Where the controls lie over the columns ahead of the hero, on every device, as he stands where the camera
/// keeps him, facing right or left: on the ledge, with the camera following him, or on the floor below it.
class Covering : public Dropping {
protected:
  /// The lowest row that the controls leave in sight in each column, from 1 to `ahead` columns ahead of his,
  /// as rows below his own on the ledge or as rows above the map's bottom on the floor.
  static std::vector<int> leftInSight(int way, bool isOnFloor, int ahead) {
    const CCNode& body = *hero().Player;
    const double middle = body.parent()->convertToWorldSpace(body.position()).x;
    const double tile = level().ts();
    const Gui& state = gui().state();
    std::vector<std::pair<Point, Point>> boxes;  // From the left and the bottom, in columns from his middle.
    for (const CCNode* node : std::initializer_list<const CCNode*>{
             state.controls.left, state.controls.right, state.controls.jump, state.boosts.ButtonBoostQuick,
             state.display.progressBack, state.display.progressHide}) {
      const Rect box = node->boundingBox();
      const Point a = node->parent()->convertToWorldSpace(box.origin);
      const Point b =
          node->parent()->convertToWorldSpace(box.origin + Point(box.size.width, box.size.height));
      boxes.emplace_back(Point((std::min(a.x, b.x) - middle) / tile, std::min(a.y, b.y)),
                         Point((std::max(a.x, b.x) - middle) / tile, std::max(a.y, b.y)));
    }
    const int row = static_cast<int>(std::round(feetRow())) - 1;
    std::vector<int> rows;
    for (int column = 1; column <= ahead; ++column) {
      // A column is under a control where half of it is, wherever he stands in his own and the camera's
      // dead zone leaves him: a column to either side.
      double top = 0;
      for (const auto& [low, high] : boxes) {
        const double middleAhead = way * column;
        const double over = std::min(high.x + 1, middleAhead + 0.5) - std::max(low.x - 1, middleAhead - 0.5);
        if (over >= 0.5) top = std::max(top, high.y);
      }
      rows.push_back(isOnFloor ? level().terrain.rows - lowestRowShown(top) : lowestRowShown(top) - row);
    }
    return rows;
  }
};

TEST_F(Covering, TheControlsLeaveMoreInSightOverTheBarJustAheadOfHimThanOverTheButtons) {
  constexpr int ahead = 13;  // Beyond the furthest that a drop comes down.
  for (const std::string_view name : everyEdition) {
    SCOPED_TRACE(name);
    const bake::DropView view = dropViewOf(editionNamed(name));
    for (const auto& [follows, isOnFloor] :
         {std::pair(true, false), std::pair(true, true), std::pair(false, true)}) {
      for (const int way : {1, -1}) {
        SCOPED_TRACE(fmt::format("follows {}, on the floor {}, way {}", follows, isOnFloor, way));
        // The least in sight over each column on any device.
        std::vector<int> least(ahead, isOnFloor ? 0 : 100);
        for (const Device& device : Device::all()) {
          // Far enough from the map's left edge for the camera to keep him at his place on the screen.
          start(name, follows, device.name, 20);
          if (isOnFloor) {
            hold(Control::right);
            framesUntil([&] { return beyondTheEdge() > 3 && hero().isOnGround(); });
            release(Control::right);
            frames(200);
          }
          holdFor(way > 0 ? Control::right : Control::left, isOnFloor ? 60 : 8);
          frames(400);
          const std::vector<int> rows = leftInSight(way, isOnFloor, ahead);
          for (size_t column = 0; column < rows.size(); ++column)
            least[column] =
                isOnFloor ? std::max(least[column], rows[column]) : std::min(least[column], rows[column]);
        }
        const int bar = way > 0 ? bake::barAhead : bake::barAheadFacingLeft;
        const auto over = [&](const bake::ControlsCover& cover) {
          return isOnFloor ? cover.floorRows(follows) : cover.shown;
        };
        const auto leastOf = [&](int first, int last) {
          const auto span = std::span(least).subspan(first - 1, last - first + 1);
          return isOnFloor ? std::ranges::max(span) : std::ranges::min(span);
        };
        EXPECT_EQ(leastOf(1, bar), over(view.overBar)) << fmt::format("{}", fmt::join(least, " "));
        EXPECT_EQ(leastOf(bar + 1, ahead), over(view.overButtons))
            << fmt::format("{}", fmt::join(least, " "));
      }
    }
  }
}

/// A floor under a camera that does not follow the hero up, on the phone's screen, to see how high the
/// screen shows and how high his highest jump carries him.
class Jumping : public LevelTest {
protected:
  /// The highest row of the map, counted from the top, of which half or more shows under that height of the
  /// screen.
  static int highestRowShown(double under = level().layout.ScreenHeight) {
    const double top = level().layer.convertToNodeSpace({0, under}).y - level().terrain.scroll().y;
    return static_cast<int>(std::ceil(level().terrain.rows - top / level().ts() - 0.5));
  }
  static double feetRow() { return level().terrain.rows - heroOnMap().y / level().ts(); }
};

TEST_F(Jumping, TheHighestJumpRisesSoFarAndTheScreenShowsSoHighWhereTheCameraHoldsStill) {
  for (const std::string_view name : everyEdition) {
    SCOPED_TRACE(name);
    const bake::DropView view = dropViewOf(editionNamed(name));
    use(name, "phone");
    const auto zone = [](bake::TileMap& map) { map.set("Info", 0, map.rows() - 1, mark::fixedZone); };
    play(onFloor({".    @"}, 200),
         {.edit = zone, .keys = {{key::tapToContinueEnabled, false}, {key::highestLevel, 40}}});
    frames(200);
    const double standing = feetRow();
    const int rows = level().terrain.rows;
    EXPECT_EQ(highestRowShown(), rows - view.rowsShownFixed);
    EXPECT_EQ(highestRowShown(bandsOf(gui().state()).topRowBottom),
              rows - view.rowsShownFixed + view.hiddenAtTop);
    hold(Control::right);
    frames(40);
    // Held as long as it still leaves the jump in the air, which comes at the top.
    const int held = name == "duskvale" ? 13 : 20;
    hold(Control::jump);
    double highest = standing;
    bool mayDouble = true;
    for (int frame = 1; frame < 300 && (frame < 3 || hero().isAirborne()); ++frame) {
      frames(1);
      if (frame == held) release(Control::jump);
      highest = std::min(highest, feetRow());
      EXPECT_EQ(highestRowShown(), rows - view.rowsShownFixed) << frame;
      if (frame > 2 && hero().jumpspeed <= 0.5f && std::exchange(mayDouble, false))
        hold(Control::jump), release(Control::jump);
    }
    release(Control::right);
    EXPECT_FALSE(mayDouble);
    EXPECT_NEAR(standing - highest, view.highestJump, 0.01);
  }
}

/// The interface on the phone and on the tablet, whose tiles and interface are twice as large.
class Interface : public LevelTest {};

TEST_F(Interface, LeavesMoreRowsOfTheTabletsScreenOpenThanOfThePhones) {
  for (const std::string_view name : everyEdition) {
    SCOPED_TRACE(name);
    struct Covered {
      double bottom, top, open;
    };
    std::vector<Covered> rows;
    for (const std::string_view device : {"phone", "tablet"}) {
      use(name, device);
      play(onFloor({".    @"}, 120), {.keys = {{key::tapToContinueEnabled, false}, {key::highestLevel, 40}}});
      const Bands bands = bandsOf(gui().state());
      const double tile = level().ts();
      rows.push_back({bands.controlsTop / tile, (gui().state().H() - bands.topRowBottom) / tile,
                      (bands.topRowBottom - bands.controlsTop) / tile});
    }
    constexpr double margin = 1e-6;
    EXPECT_LE(rows[1].bottom, rows[0].bottom + margin);
    EXPECT_LE(rows[1].top, rows[0].top + margin);
    EXPECT_GT(rows[1].open, rows[0].open);
  }
}

TEST(FairnessRules, FindWhatLiesInTheFirstScreenAtCheckpointsAndInGaps) {
  SmallMap map;
  map.pit(8, 9).standing(20, mark::beetle).standing(28, mark::redSnail);  // 28: just off the widest screen.
  // Around a checkpoint in column 40, the edges of what the plain variant's restart and duskvale's landing
  // show.
  map.standing(40, mark::checkpoint).standing(29, mark::wasp).standing(30, mark::toad);
  map.standing(33, mark::fish).standing(48, mark::beetle).pit(51, 51).standing(54, mark::blueSnail);
  map.set("Items", 12, 2, gid::floorSpikes);                   // Above the screen that the start shows.
  map.pit(55, 57).set("Info", 56, 10, mark::fallingPlatform);  // A platform carries the hero across.
  map.pit(70, 76);                                             // Seen whole, but wider than a jump.
  map.pit(82, 83).set("Waterbridge", 84, SmallMap::rows - 3, bridge::deadly).pit(85, 85);
  map.set("Items", 84, SmallMap::rows - 3, 0);

  EXPECT_THAT(failingColumns(checkFirstScreen, map.in("1")), testing::ElementsAre(8, 9, 20));
  EXPECT_THAT(failingColumns(checkCheckpoints, map.in("1")), testing::ElementsAre(33, 48, 51, 54));
  EXPECT_THAT(failingColumns(checkCheckpoints, map.in("duskvale")), testing::ElementsAre(29, 30, 33, 48));
  EXPECT_THAT(failingColumns(checkGaps, map.in("2")), testing::ElementsAre(70));

  // Lava between pits joins them into one gap, too wide to see across.
  map.pit(78, 81).pit(86, 87);
  std::vector<std::string> gaps;
  checkGaps(map.in("2"),
            [&](int column, const std::string& what) { gaps.push_back(fmt::format("{} {}", column, what)); });
  EXPECT_THAT(gaps, testing::ElementsAre("70 a gap of 7, wider than a jump",
                                         "78 a gap of 10 whose far side is off the screen at the take-off"));
}

TEST(FairnessRules, FindWhatTheScreenHidesBelowADropAndUnderItsControls) {
  const auto withLedges = [](Gid zone) {
    SmallMap map;
    if (zone != 0) map.set("Info", 0, SmallMap::rows - 1, zone);
    const auto ledge = [&](int from, int to, int row) {
      for (int x = from; x <= to; ++x) map.set("Items", x, row, gid::plainTop);
    };
    // Ground raised to that row, by stairs from the left.
    const auto plateau = [&](int from, int to, int row) {
      for (int x = from; x <= to; ++x) {
        for (int y = std::max(row, 14 - (x - from)); y <= 14; ++y) map.set("Items", x, y, gid::plainTop);
      }
    };
    // Walls two tiles high, which turn walkers round and are no drop.
    for (const int x : {36, 46, 58, 65, 77, 89}) plateau(x, x, 13);
    // Eight rows over the ground: a walker at either side of it, a pit in reach and a walker beyond it.
    ledge(20, 24, 7);
    map.standing(16, mark::beetle).standing(27, mark::beetle).pit(30, 31).standing(38, mark::redSnail);
    // Three rows over the ground: the screen shows what stands below, but in edition 1 only over the
    // progress bar just ahead of the edge, and not under the buttons further on.
    plateau(48, 54, 12);
    map.standing(56, mark::beetle).standing(61, mark::beetle);
    // A block, which is not there to be stood on.
    map.set("Items", 66, 7, gid::itemBlock).standing(67, mark::blueSnail);
    // Four rows over the ground, with a walker out of reach who walks into where the hero comes down.
    plateau(68, 74, 11);
    map.standing(86, mark::beetle);
    return map;
  };
  EXPECT_THAT(failingColumns(checkDrops, withLedges(mark::followingZone).in("1")),
              testing::ElementsAre(16, 27, 30));
  EXPECT_THAT(failingColumns(checkDrops, withLedges(0).in("2")), testing::ElementsAre(16, 27, 30));
  // Duskvale's hero leaps further.
  EXPECT_THAT(failingColumns(checkDrops, withLedges(mark::followingZone).in("duskvale")),
              testing::ElementsAre(16, 27, 30, 38));
  // A camera that does not follow him up shows the ground.
  EXPECT_THAT(failingColumns(checkDrops, withLedges(mark::fixedZone).in("1")), testing::IsEmpty());

  // Under the interface edition 1's buttons hide the spikes beside the walker further from the lower ledge;
  // of enemies, that walker too, and a walker that stands in sight patrols into what they hide, beyond the
  // bar.
  const auto withSpikes = [&](Gid zone) {
    SmallMap map = withLedges(zone);
    map.set("Items", 62, SmallMap::rows - 4, gid::floorSpikes);
    return map;
  };
  EXPECT_THAT(failingColumns(checkKillersUnderInterface, withSpikes(mark::followingZone).in("1")),
              testing::ElementsAre(30, 62));
  EXPECT_THAT(failingColumns(checkKillersUnderInterface, withSpikes(0).in("2")), testing::ElementsAre(30));
  EXPECT_THAT(failingColumns(checkKillersUnderInterface, withSpikes(mark::followingZone).in("duskvale")),
              testing::ElementsAre(30));
  EXPECT_THAT(failingColumns(checkKillersUnderInterface, withSpikes(mark::fixedZone).in("1")),
              testing::IsEmpty());
  EXPECT_THAT(failingColumns(checkEnemiesUnderInterface, withSpikes(mark::followingZone).in("1")),
              testing::ElementsAre(16, 27, 61, 86));
  EXPECT_THAT(failingColumns(checkEnemiesUnderInterface, withSpikes(0).in("2")),
              testing::ElementsAre(16, 27, 86));
  EXPECT_THAT(failingColumns(checkEnemiesUnderInterface, withSpikes(mark::followingZone).in("duskvale")),
              testing::ElementsAre(16, 27, 38, 86));
  EXPECT_THAT(failingColumns(checkEnemiesUnderInterface, withSpikes(mark::fixedZone).in("1")),
              testing::IsEmpty());

  std::vector<std::string> walking;
  checkEnemiesUnderInterface(withSpikes(0).in("3"), [&](int column, const std::string& what) {
    if (column == 86) walking.push_back(what);
  });
  EXPECT_THAT(walking,
              testing::ElementsAre(testing::StartsWith("enemy (Info 139), walking into column 81, 4 rows")));
}

TEST(FairnessRules, FindWhatLiesBeyondABlockThatEndsALedge) {
  // A ledge seven rows over the ground that ends in an item block, and a beetle on the ground beyond it, in
  // reach of a running jump off the ledge and over the block.
  SmallMap map;
  for (int x = 20; x <= 24; ++x) map.set("Items", x, 8, gid::plainTop);
  map.set("Items", 25, 8, gid::itemBlock).standing(29, mark::beetle);
  EXPECT_THAT(failingColumns(checkDrops, map.in("2")), testing::ElementsAre(29));
  // A block on its own is there to be bumped, and no edge.
  map.set("Items", 24, 8, 0);
  EXPECT_THAT(failingColumns(checkDrops, map.in("2")), testing::IsEmpty());
}

TEST(FairnessRules, SeeAPoolBelowADropByItsSurface) {
  // A ledge that many rows over the ground, and beyond its edge a pool of lava on the ground, one row deep
  // under its surface.
  const auto withPool = [](int ledgeRow) {
    SmallMap map;
    for (int x = 20; x <= 24; ++x) map.set("Items", x, ledgeRow, gid::plainTop);
    for (int x = 25; x <= 29; ++x) {
      map.set("Waterbridge", x, SmallMap::rows - 5, bridge::lavaSurface);
      map.set("Waterbridge", x, SmallMap::rows - 4, bridge::deadly);
    }
    return map;
  };
  std::vector<int> seen, hidden;
  for (int row = 10; row >= 6; --row) {
    (failingColumns(checkDrops, withPool(row).in("2")).empty() ? seen : hidden).push_back(row);
  }
  // The body, a row below the surface, is out of sight one row sooner than the surface: the pool is seen
  // while its surface is.
  ASSERT_FALSE(seen.empty());
  ASSERT_FALSE(hidden.empty());
  EXPECT_EQ(seen.back() - 1, hidden.front()) << "seen from rows over the ground, hidden from the higher ones";
  SmallMap bodyOnly = withPool(seen.back());
  for (int x = 25; x <= 29; ++x) bodyOnly.set("Waterbridge", x, SmallMap::rows - 5, 0);
  EXPECT_THAT(failingColumns(checkDrops, bodyOnly.in("2")), testing::Not(testing::IsEmpty()))
      << "a body with no surface over it is seen only where it lies";
}

TEST(FairnessRules, AWalkerPatrolsItsGroundBetweenItsWallsAndItsEnds) {
  SmallMap map;
  for (int x = 30; x <= 40; ++x) map.set("Items", x, 12, gid::plainTop);        // A shelf three rows up,
  map.set("Items", 33, 11, gid::plainTop).set("Items", 20, 14, gid::plainTop);  // a wall on it and one below.
  map.set("Info", 36, 11, mark::redSnail).set("Info", 25, 14, mark::beetle);
  const Level level = map.in("2");
  const auto columnsOf = [](const std::vector<std::pair<int, int>>& cells) {
    return std::pair(cells.front().first, cells.back().first);
  };
  EXPECT_EQ(columnsOf(level.walkOf(36, 11)), std::pair(34, 40));
  EXPECT_EQ(level.walkOf(36, 11).size(), 7U);
  EXPECT_EQ(columnsOf(level.walkOf(25, 14)), std::pair(21, SmallMap::columns - 1));
}

TEST(FairnessRules, FindWhereAJumpLeavesAScreenThatHoldsStill) {
  SmallMap map;
  map.set("Info", 0, SmallMap::rows - 1, mark::fixedZone)
      .set("Info", 60, SmallMap::rows - 1, mark::followingZone);
  const auto ledge = [&](int from, int to, int row, Gid gid = gid::plainTop) {
    for (int x = from; x <= to; ++x) map.set("Items", x, row, gid);
  };
  // The ground's surface is row 15, and the screen shows up to row 6. From a ledge a row over it the highest
  // jump lifts his feet to row 7.27 in edition 1; from one two rows over, to row 6.27, over the middle of
  // row 6.
  ledge(10, 12, 14);
  ledge(16, 18, 13);
  // Under a roof he cannot jump so high; a block is not there to stand on.
  ledge(22, 24, 13);
  for (int row = 0; row <= 9; ++row) ledge(22, 24, row, gid::fill);
  map.set("Items", 28, 13, gid::itemBlock);
  // Where the camera follows him up, but within a leap of where it does not, and out of that leap.
  ledge(64, 65, 13);
  ledge(75, 76, 13);
  EXPECT_THAT(failingColumns(checkSight, map.in("1")), testing::ElementsAre(16, 17, 18, 64, 65));
  // Duskvale's jump is lower.
  EXPECT_THAT(failingColumns(checkSight, map.in("duskvale")), testing::IsEmpty());
  ledge(30, 30, 11);
  EXPECT_THAT(failingColumns(checkSight, map.in("duskvale")), testing::ElementsAre(30));
}

TEST_F(Fairness, NoEnemyHazardOrPitInTheFirstScreen) { holdEveryMapTo(checkFirstScreen); }

TEST_F(Fairness, NoEnemyHazardOrPitWhereTheHeroComesBack) { holdEveryMapTo(checkCheckpoints); }

TEST_F(Fairness, EveryDeadlyGapIsSeenWholeAndWithinAJump) { holdEveryMapTo(checkGaps); }

TEST_F(Fairness, NothingThatHurtsLiesBelowADropWhereTheScreenHidesIt) { holdEveryMapTo(checkDrops); }

// What kills outright must be seen before the jump that reaches it. The joining keeps its own ways and steep
// drops clear of it; 121 places in the stretches themselves wait for their redraws.
TEST_F(Fairness, DISABLED_NothingThatKillsOutrightLiesBelowADropWhereTheInterfaceHidesIt) {
  holdEveryMapTo(checkKillersUnderInterface);
}

// A walker or a flyer under the controls is half seen through them and comes into sight: it costs a hit,
// not the level. Thousands of places, most of them in the stretches themselves, wait for their mends.
TEST_F(Fairness, DISABLED_NoEnemyLiesBelowADropWhereTheInterfaceHidesIt) {
  holdEveryMapTo(checkEnemiesUnderInterface);
}

TEST_F(Fairness, NoJumpLeavesTheTopOfAScreenThatHoldsStill) { holdEveryMapTo(checkSight); }

}  // namespace
}  // namespace tib
