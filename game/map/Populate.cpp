/*
 * Builds the visible map in two steps. First the land is loaded and given its veil, the head and
 * the sprite batches; then its cells are walked twice. The first walk settles numbers, fog and
 * signs by rewriting tiles, and the second reads the result to place buttons, bags and friends and
 * to start the scenery.
 */
#include "game/map/Populate.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Nodes.h"
#include "game/hub/Portraits.h"
#include "game/map/Buttons.h"
#include "game/map/Friends.h"
#include "game/map/Gids.h"
#include "game/map/Head.h"
#include "game/map/Paths.h"
#include "game/map/Scenery.h"
#include "game/map/Signs.h"
#include "game/map/Treasure.h"

namespace tib::worldmap {
namespace {

void addVeil(MapScene& map) {
  const Layout& layout = map.layout;
  // The veil starts 1.5 screen heights before the map's corner, and taking twice that from the
  // width leaves the same margin beyond the far side. With a height of 320 and a map 2000 wide it
  // runs from -480 to 2480.
  const Point corner = Point(-1.5, -1.5) * layout.ScreenHeight;
  // Its edge would show as a line, so it reaches past the far side of the map.
  const auto width = static_cast<float>(map.land.WorldMap->contentSize().width - 2 * corner.x);
  auto* veil = CCLayerColor::layerWithColor({220, 220, 220, 10}, std::max(5 * layout.ScreenWidth, width),
                                            20 * layout.ScreenHeight);
  place(*map.land.WorldMap, veil, corner, 3)->setVisible(!map.edition.dusk());
}

void addBatches(MapScene& map) {
  const auto batch = [&](std::string_view file, int64_t z) {
    return place(*map.land.WorldMap, CCSpriteBatchNode::batchNodeWithFile(file), {}, z);
  };
  // In other editions `MapDekoSheet` stays null, so whoever adds sprites to it must check the
  // edition or the pointer first.
  if (map.edition.is(3)) {
    unloadSheet("MapDeko.plist");
    loadSheet("MapDeko.plist");
    map.markers.MapDekoSheet = batch("MapDeko.png", map.edition.dusk() ? 9 : 5);
  }
  map.markers.potMarks = batch("GoldKiste.png", 14);
  map.markers.levelButtonsOptimizedBN = batch("levelButtonsOptimized.png", 12);
}

// Fog sources and bonus paths share the layer with the levels but are no levels themselves. Story
// signs need no test here, because `addStorySign` has already cleared their markers.
bool holdsLevel(const Land& land, Point cell) {
  const uint32_t tile = land.Levels.gid(cell);
  return tile != 0 && tile != gid::fogSource && tile != gid::bonusPath && land.number(cell) != 0;
}

}  // namespace

std::string headPicture() {
  using enum Costume;
  static constexpr Costume order[] = {original, super, girl, kid, robot, angel, zombie};
  return fmt::format("Map-Head{}.png", hub::costumeLetter(wornCostume(order).value_or(pirate)));
}

void addLand(MapScene& map) {
  map.land = Land::load(map.layout);
  CCNode& world = *place(map, map.land.WorldMap.get(), map.layout.centre(), 1);
  world.setScale(map.tutorialVar != 0 ? 0.94f : 1);
  addVeil(map);
  // Never shown: it serves as a movable point on the land, and as a child of the map it scrolls
  // and zooms along.
  map.view.MapCenter = hub::addPicture(world, "Map-Head.png", map.scaled(130, 200), 1, 150);
  map.view.MapCenter->setVisible(false);
  map.markers.playersHead = hub::addPicture(world, headPicture(), map.scaled(130, 200), 0.7f, 15);
  map.markers.playersHead->runAction(
      forever(sequence(scaleTo(0.15, 0.75f), delay(0.15), scaleTo(0.15, 0.85f), delay(0.15))));
  addBatches(map);
}

void populate(MapScene& map) {
  const Land& land = map.land;
  // This walk must be finished before the next one starts, since `holdsLevel` and `showPath` read
  // the numbers and markers that it changes. Within it the secret routes get their numbers before
  // the fog looks at them, and the fog removes markers before signs are made from them.
  land.forEachCell([&](Point cell) {
    if (land.GoldPot.gid(cell) == gid::promotionSigns) addPromotionSigns(map, cell);
    if (map.edition.dusk()) numberSecretRoute(map, cell);
    spreadFog(map, cell);
    addStorySign(map, cell);
  });

  Friends friends;
  HeadPlacement head;
  land.forEachCell([&](Point cell) {
    if (land.isAlternative(cell)) land.City.hide(cell);
    if (land.GoldPot.gid(cell) == gid::bonus) addBonusButton(map, cell);
    if (holdsLevel(land, cell)) {
      addLevelButton(map, cell);
      head.consider(map, cell);
      addBag(map, cell);
      friends.addThoseOn(map, cell);
    }
    showPath(map, cell);
    enliven(map, cell);
  });
  // The labels are merged once, after the buttons of all cells have been added.
  mergeLabels(map);
}

}  // namespace tib::worldmap
