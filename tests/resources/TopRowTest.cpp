// What the interface's top row hides over the map as the hero walks along the ground below, tied to the
// game's layout, and every shipped map held to it.

#include <fmt/core.h>

#include <map>

#include "game/gui/Gui.h"
#include "game/level/state/Gids.h"
#include "game/level/state/Kinds.h"
#include "platform/host/Device.h"
#include "tests/resources/DrawnMaps.h"
#include "tests/resources/LevelMaps.h"
#include "tests/support/LevelTest.h"
#include "tools/bake/levels/Drops.h"
#include "tools/bake/levels/TopRow.h"

namespace tib {
namespace {

/// A floor, or a ledge high over it with the camera following him up, and the hero walking right on it to
/// where the camera keeps him.
class TopRow : public LevelTest {
protected:
  static constexpr int drop = 20;

  void start(std::string_view edition, bool follows, bool isHigh, std::string_view device) {
    use(edition, device);
    const auto zone = [=](bake::TileMap& map) {
      const bool isLower = follows && edition == "duskvale";
      map.set("Info", 0, map.rows() - (isLower ? 2 : 1), follows ? mark::followingZone : mark::fixedZone);
    };
    Rows rows{".    @"};
    if (isHigh) {
      rows.assign(drop + 1, ".");
      rows[0] = ".    @";
      rows[1] = std::string(190, 'X');
    }
    play(onFloor(rows, 200), {.edit = zone,
                              .keys = {{key::tapToContinueEnabled, false}, {key::highestLevel, 40}},
                              .rows = isHigh ? drop + 8 : 0});
    frames(200);
    hold(Control::right);
    frames(120);
    release(Control::right);
    frames(400);
  }

  /// The things of the top row that show, under the names that `bake::topRowOf` gives them.
  static std::vector<std::pair<std::string, const CCNode*>> topRowNodes() {
    const Gui& state = gui().state();
    const Gui::Display& display = state.display;
    std::vector<std::pair<std::string, const CCNode*>> nodes = {{"pause sign", display.BreakLeiste},
                                                                {"lives", display.LifeAnimation},
                                                                {"lives", display.LifeLabel},
                                                                {"clock", display.TimeAnimation},
                                                                {"clock", display.TimeLabel},
                                                                {"clock", display.PunkteLabel},
                                                                {"cone counter", display.ZapfenAnimation},
                                                                {"cone counter", display.ZapfenLabel},
                                                                {"coin counter", display.CoinAnimation},
                                                                {"coin counter", display.CoinsLabel},
                                                                {"gem counter", display.GemAnimation},
                                                                {"gem counter", display.GemsLabel}};
    for (const CCNode* heart : display.Herz) nodes.emplace_back("lives", heart);
    for (const CCNode* mark : display.potMarks) nodes.emplace_back("pot slots", mark);
    for (const CCNode* button : state.boosts.ButtonBoost) nodes.emplace_back("boost buttons", button);
    std::erase_if(nodes, [&](const auto& node) {
      for (const CCNode* each = node.second; each; each = each->parent()) {
        if (!each->visible()) return true;
      }
      return bottomOf(*node.second) >= state.H();  // Kept above the screen.
    });
    return nodes;
  }

  static std::pair<double, double> columnsOf(const CCNode& node) {
    const Rect box = node.boundingBox();
    const Point a = node.parent()->convertToWorldSpace(box.origin);
    const Point b = node.parent()->convertToWorldSpace(box.origin + Point(box.size.width, box.size.height));
    return {std::min(a.x, b.x), std::max(a.x, b.x)};
  }
  static double bottomOf(const CCNode& node) {
    const Rect box = node.boundingBox();
    const Point a = node.parent()->convertToWorldSpace(box.origin);
    const Point b = node.parent()->convertToWorldSpace(box.origin + Point(box.size.width, box.size.height));
    return std::min(a.y, b.y);
  }
};

TEST_F(TopRow, HidesTheRowsUnderItsCountersClockAndButtonsOverTheColumnsAroundTheHero) {
  for (const std::string_view name : everyEdition) {
    SCOPED_TRACE(name);
    const bake::DropView view = bake::dropViewOf(editionNamed(name));
    struct Seen {
      double first = 100;
      double last = -100;
      int overLowest = 100;
    };
    std::map<std::string, Seen> seen;
    for (const auto& [follows, isHigh] :
         {std::pair(true, true), std::pair(true, false), std::pair(false, false)}) {
      for (const Device& device : Device::all()) {
        SCOPED_TRACE(fmt::format("{} follows {} high {}", device.name, follows, isHigh));
        start(name, follows, isHigh, device.name);
        const CCNode& body = *hero().Player;
        const double middle = body.parent()->convertToWorldSpace(body.position()).x;
        const double tile = level().ts();
        const int rows = level().terrain.rows;
        const int row = static_cast<int>(std::round(rows - heroOnMap().y / tile)) - 1;
        // Where the rules reckon the camera's lowest row.
        const int lowest = isHigh ? row + view.shownBelow : rows - view.floorRows(follows);
        for (const auto& [what, node] : topRowNodes()) {
          const double bottom =
              rows -
              (level().layer.convertToNodeSpace({0, bottomOf(*node)}).y - level().terrain.scroll().y) / tile;
          // The lowest row of which half or more lies under it.
          const int hidden = static_cast<int>(std::ceil(bottom - 0.5)) - 1;
          const auto [left, right] = columnsOf(*node);
          Seen& item = seen[what];
          item.first = std::min(item.first, (left - middle) / tile);
          item.last = std::max(item.last, (right - middle) / tile);
          item.overLowest = std::min(item.overLowest, lowest - hidden);
        }
      }
    }
    std::map<std::string, std::array<int, 3>> measured, figures;
    for (const auto& [what, item] : seen) {
      // A column lies under it where half of the column does, a column to either side of where he stands.
      measured[what] = {static_cast<int>(std::ceil(item.first - 1)),
                        static_cast<int>(std::floor(item.last + 1)), item.overLowest};
    }
    for (const bake::TopItem& item : bake::topRowOf(editionNamed(name)))
      figures[item.what] = {item.first, item.last, item.overLowest};
    EXPECT_EQ(measured, figures);
  }
}

/// A map as the rules read it, from rows of characters: `X` ground, `=` a block, `b` a beetle, `V` a wasp,
/// `o` a pot, `^` ceiling spikes, `f` the mark of a camera zone that follows him and `h` of one that holds
/// still.
bake::DropMap mapOf(std::string_view edition, const std::vector<std::string>& rows) {
  return drawnMap(editionNamed(edition), rows, [](std::string_view layer, char cell) -> Gid {
    if (layer == "Items") {
      if (cell == 'X') return gid::plainTop;
      if (cell == '=') return gid::itemBlock;
      if (cell == '^') return gid::ceilingSpikes;
    }
    if (layer == "Info") {
      if (cell == 'b') return mark::beetle;
      if (cell == 'V') return mark::wasp;
      if (cell == 'o') return mark::pot;
      if (cell == 'f') return mark::followingZone;
      if (cell == 'h') return mark::fixedZone;
    }
    return 0;
  });
}

std::vector<std::string> hiddenIn(const bake::DropMap& map) {
  std::vector<std::string> found;
  for (const bake::HiddenAtTop& hidden : bake::hiddenAtTop(map))
    found.push_back(fmt::format("{},{} {} under the {}", hidden.column, hidden.row, hidden.what.substr(0, 5),
                                hidden.item));
  return found;
}

TEST(TopRowRule, FindsWhatItsItemsHideFromTheGroundBelowWhereTheCameraHoldsStillOrFollows) {
  // Eighteen rows, the ground's surface in row 15. Where the camera holds still, edition 2's screen shows
  // rows 6 to 17, of which the clock and the buttons hide the two highest, the cone counter three and the
  // gem counter four.
  std::vector<std::string> rows(18, std::string(60, ' '));
  for (int y = 15; y < 18; ++y) rows[y] = std::string(60, 'X');
  rows[7][20] = 'V';   // Under the clock's rows.
  rows[8][30] = 'o';   // Under the cone counter's only.
  rows[10][40] = 'b';  // Under none.
  rows[5][50] = 'V';   // Above the screen.
  for (int x = 44; x <= 48; ++x) rows[11][x] = 'X';
  rows[10][46] = 'b';  // On a shelf, in sight from the ground beside it.
  rows[6][10] = '^';   // Spikes hanging in the air are a hazard too.
  rows[17][0] = 'h';
  EXPECT_THAT(hiddenIn(mapOf("2", rows)),
              testing::ElementsAre("10,6 hazar under the boost buttons", "20,7 enemy under the boost buttons",
                                   "30,8 pot under the cone counter"));
  // Edition 1's camera stops a row higher over the map's bottom: what lies a row higher is hidden as far
  // down.
  EXPECT_THAT(hiddenIn(mapOf("1", rows)),
              testing::ElementsAre("10,6 hazar under the boost buttons", "20,7 enemy under the cone counter",
                                   "30,8 pot under the gem counter", "50,5 enemy under the boost buttons"));

  // Where the camera follows him, the shelf raises him and the screen with him: from its top, row 10, the
  // screen shows rows 4 to 15.
  rows[17][0] = 'f';
  rows[4][46] = 'o';
  const std::vector<std::string> fromTheShelf = {"46,4 pot under the boost buttons",
                                                 "50,5 enemy under the clock"};
  EXPECT_THAT(hiddenIn(mapOf("2", rows)), testing::IsSupersetOf(fromTheShelf));
  // The top of a block is no place to walk on.
  for (int x = 44; x <= 48; ++x) rows[11][x] = x == 46 ? '=' : ' ';
  rows[10][46] = ' ';
  EXPECT_THAT(hiddenIn(mapOf("2", rows)),
              testing::ElementsAre("10,6 hazar under the boost buttons", "20,7 enemy under the boost buttons",
                                   "30,8 pot under the cone counter"));
}

class TopRowOnEveryMap : public GameTest {};

// Thousands of places, most of them in the stretches themselves, wait for their mends.
TEST_F(TopRowOnEveryMap, DISABLED_NoEnemyHazardOrPotWhereTheTopRowHidesItFromTheGroundBelow) {
  launchBlank();
  const auto faults = [](const ShippedMap& shipped, const bake::DropMap& map) {
    std::vector<std::string> found;
    for (const bake::HiddenAtTop& hidden : bake::hiddenAtTop(map)) {
      found.push_back(fmt::format("column {:>3} row {:>2}  {} under the {}, from column {} row {}, in {}",
                                  hidden.column, hidden.row, hidden.what, hidden.item, hidden.heroColumn,
                                  hidden.heroRow, stretchAt(shipped.xml, hidden.column)));
    }
    return found;
  };
  const std::vector<std::string> found = faultsOnEveryMap([this](const auto& body) { act(body); }, faults);
  std::string table = fmt::format("{} faults:\n", found.size());
  for (const std::string& fault : found) table += "  " + fault + "\n";
  EXPECT_THAT(found, testing::IsEmpty()) << table;
}

}  // namespace
}  // namespace tib
