/*
 * Brings the scenery of a cell to life, either by animating its tile in place or, in edition 3, by
 * hiding the tile and putting a free sprite on the decoration sheet. Lists of tile numbers decide
 * which motion a tile gets, and duskvale has its own choices. Most motions repeat for as long as
 * the node lives. Fog works differently: sources are collected while the cells are visited, and a
 * regular tick later lets puffs rise from them.
 */
#include "game/map/Scenery.h"

#include <algorithm>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Nodes.h"
#include "game/map/Gids.h"
#include "platform/base/Random.h"

namespace tib::worldmap {
namespace {

enum class Motion { treeSway, softSway, stretch, drift };

/// A tile of "Deko" that edition 3 replaces with a free sprite.
struct Decoration {
  uint32_t gid;
  std::string_view frame;
  Size cells;  ///< That it stands in for, to the right and upwards.
  Motion motion;
  // How many cells are hidden in duskvale, where a decoration takes up a single row.
  int duskColumns;
  Motion duskMotion;
};

constexpr uint32_t winterTree = 302;
constexpr uint32_t rainbow = 772;
constexpr uint32_t cloud = 804;

// Looked up by `gid`, and the first match wins, so a tile number should appear once.
constexpr Decoration decorations[] = {
    {winterTree, "Map_WinterTree.png", {2, 2}, Motion::treeSway, 2, Motion::stretch},
    {1020, "Map_SpookyTree.png", {2, 2}, Motion::treeSway, 1, Motion::softSway},
    {664, "Map_NormalTree.png", {2, 2}, Motion::treeSway, 1, Motion::softSway},
    {280, "Map_DesertKak.png", {1, 2}, Motion::stretch, 1, Motion::stretch},
    {314, "Map_DesertPalm.png", {1, 2}, Motion::stretch, 1, Motion::stretch},
    {1019, "Map_SpookySmallTree.png", {1, 2}, Motion::stretch, 1, Motion::softSway},
    {rainbow, "Map_Raidbow.png", {2, 1}, Motion::stretch, 2, Motion::softSway},
    {cloud, "Map_Cloud.png", {2, 1}, Motion::drift, 2, Motion::softSway},
};

constexpr uint32_t swayingTiles[] = {12,  13,  44,  45,  272, 273, 285,  286,  304, 305,
                                     317, 567, 605, 631, 636, 701, 1016, 1017, 1018};
// Sways in place in the earlier editions only.
constexpr uint32_t swaysBeforeEditionThree = 599;
// These are looked up in the layer "Main", unlike the other lists, which are for "Deko".
constexpr uint32_t swayingDuskGround[] = {122, 123, 433, 434, 500, 501, 586, 618};
constexpr uint32_t stretchingTiles[] = {76,  239, 318, 600, 805, 806, 807, 838,
                                        870, 893, 955, 956, 957, 985, 986};
constexpr uint32_t driftingTiles[] = {774, 776};

bool isAmong(uint32_t tile, const auto& list) { return std::ranges::find(list, tile) != std::end(list); }

/// Neighbours start at different times, so that they do not move in step.
void startLater(CCNode& node, double seconds, std::function<CCAction*()> motion) {
  if (seconds == 0) return void(node.runAction(motion()));
  // The delay stands outside the endless motion, so it is waited for once and not on every round.
  // The action itself is made when the delay is over, which is why `motion` is a function and is
  // captured by value.
  node.runAction(
      sequence(delay(seconds), callWithNode([motion](CCNode* late) { late->runAction(motion()); })));
}

// From 0 to 1.98 seconds, in steps of 0.02.
double randomLag() { return randomBelow(100) / 50.0; }

void sway(CCNode& node, float degrees, double seconds, double lag = 0) {
  // The tilt is set at once, so a node that is still waiting for its start already leans.
  node.setSkewX(-degrees / 2);
  startLater(node, lag, [=] {
    return forever(
        sequence(easeInOut(skewTo(seconds, degrees, 0), 2), easeInOut(skewTo(seconds, -degrees, 0), 2)));
  });
}

void swayTile(CCSprite* tile) {
  if (tile) sway(*tile, 10, 1.7, randomBelow(200) / 100.0);
}

// An empty cell has no tile, so null is accepted and ignored.
void animate(const MapScene& map, CCSprite* sprite, Motion motion) {
  if (!sprite) return;
  switch (motion) {
    case Motion::treeSway: return sway(*sprite, 4, 2);
    case Motion::softSway: return sway(*sprite, 2.5f, 2, randomLag());
    case Motion::stretch:
      // Outside duskvale there is no lag, and these sprites stretch in step.
      return startLater(*sprite, map.edition.dusk() ? randomLag() : 0,
                        [] { return forever(sequence(scaleTo(2, 1, 1.15f), scaleTo(2, 1, 1))); });
    case Motion::drift:
      // The two moves cancel out, so the sprite returns to its place each round. The sway runs
      // beside them as an action of its own.
      sprite->runAction(forever(sequence(moveBy(2, map.scaled(8, 0)), moveBy(2, map.scaled(-8, 0)))));
      return sway(*sprite, 6, 2);
  }
}

// Needs `MapDekoSheet`, which exists in edition 3 only; callers make sure of that. The anchor is
// the point of the picture that lands on `position`.
CCSprite* addToSheet(const MapScene& map, std::string_view frame, Point position, Point anchor,
                     int64_t z = 0) {
  CCSprite* sprite = frameSprite(frame);
  sprite->setAnchorPoint(anchor);
  return place(*map.markers.MapDekoSheet, sprite, position, z);
}

/// Every other row of a wood is set off by half a tree.
bool isStaggered(const Layer& deko, Point cell) {
  const auto isAlike = [&](Point step) { return deko.gid(cell + step) == deko.gid(cell); };
  // Only even rows move, and only next to a tile of the same kind, so a tree that stands alone
  // keeps its place.
  return static_cast<int>(cell.y) % 2 == 0 &&
         std::ranges::any_of(std::array{above, below, beside, -beside}, isAlike);
}

void addDecoration(const MapScene& map, Point cell, const Decoration& kind) {
  const Land& land = map.land;
  const bool dusk = map.edition.dusk();
  const Size cells = dusk ? Size(kind.duskColumns, 1) : kind.cells;
  // The sprite covers more than one cell, so all the tiles it replaces must go: a 2 by 2 tree
  // hides its own cell, the one to the right and the two above them.
  for (int x = 0; x < cells.width; ++x) {
    for (int y = 0; y < cells.height; ++y) land.Deko.hide(cell + beside * x + above * y);
  }
  const Motion motion = dusk ? kind.duskMotion : kind.motion;
  const bool spansTwo = !dusk && (kind.gid == rainbow || kind.gid == cloud);
  const Point offset((spansTwo ? land.WorldMap->tileSize().width : land.tileSide) / 2, 0);
  // Anchoring the picture at its right edge instead of its middle shifts it left by half its
  // width, which gives the stagger. The anchor at the bottom keeps the foot in place while the
  // sprite sways or stretches.
  const Point anchor(motion == Motion::softSway && isStaggered(land.Deko, cell) ? 1 : 0.5, 0);
  animate(map, addToSheet(map, kind.frame, land.Deko.position(cell) + offset, anchor), motion);
}

void addFogSource(MapScene& map, Point cell) {
  const Land& land = map.land;
  const Point offset(land.tileSide / 2, land.WorldMap->tileSize().height / 2 / land.systemScaleHD);
  CCSprite* source = addToSheet(map, "mapFog.png", land.Levels.position(cell) + offset, {0.5, 0.5}, 1);
  source->setScale(0.5f);
  // The number of ticks between two puffs, from 5 to 7, drawn per source so that they do not all
  // puff together.
  source->animationVar = 5 + randomBelow(3);
  map.markers.fogArray.emplace_back(source);
}

void addDuskScenery(MapScene& map, Point cell) {
  const Land& land = map.land;
  if (isAmong(land.Main.gid(cell), swayingDuskGround)) swayTile(land.Main.tile(cell));
  // What follows adds sprites to the sheet. The ground above sways without it.
  if (!map.markers.MapDekoSheet) return;
  if (land.Levels.gid(cell) == gid::fogSource) addFogSource(map, cell);
  if (land.Deko.gid(cell) != gid::lake) return;
  addToSheet(map, "lakeAnimation.png", land.Deko.position(cell) + Point(land.tileSide / 2, 0), {0.5, 0.3})
      ->runAction(forever(sequence(easeInOut(fadeIn(1.7), 2), easeInOut(fadeOut(1.7), 2))));
}

void enlivenDeko(const MapScene& map, Point cell, uint32_t tile) {
  const Layer& deko = map.land.Deko;
  const bool dusk = map.edition.dusk();
  const bool third = map.edition.is(3);
  if (!dusk && (isAmong(tile, swayingTiles) || (tile == swaysBeforeEditionThree && !third)))
    swayTile(deko.tile(cell));
  // Before edition 3 there are no free sprites, so one tile that would become a decoration there
  // stretches in place instead: the winter tree in duskvale, the cloud elsewhere.
  if (isAmong(tile, stretchingTiles) || (!third && tile == (dusk ? winterTree : cloud))) {
    animate(map, deko.tile(cell), Motion::stretch);
  }
  if (!third) return;
  if (isAmong(tile, driftingTiles)) animate(map, deko.tile(cell), Motion::drift);
  const auto kind = std::ranges::find(decorations, tile, &Decoration::gid);
  if (kind != std::end(decorations)) addDecoration(map, cell, *kind);
}

void releasePuff(const MapScene& map, Point position) {
  CCSprite* puff = addToSheet(map, "mapFog.png", position, {0.5, 0.5}, 1);
  puff->setOpacity(0);
  puff->setScale(0.5f);
  // Fading in, waiting and fading out take 0.5 + 1 + 1.5 = 3 seconds, as long as the flight below.
  // The two must stay equal, since the puff removes itself at the end of this sequence.
  puff->runAction(sequence(fadeIn(0.5), delay(1), fadeOut(1.5), removeSelf()));
  puff->runAction(
      spawn(jumpBy(3, map.scaled(10, 60), 10 * map.layout.iPadFactor), scaleTo(3, 1), rotateBy(3, 50)));
}

}  // namespace

void enliven(MapScene& map, Point cell) {
  const Land& land = map.land;
  // The overlap hides the seams that zooming would open.
  for (const Layer* ground : {&land.Main, &land.BG, &land.BG2}) {
    if (CCSprite* tile = ground->tile(cell)) tile->setScale(1.01f);
  }
  if (map.edition.dusk()) addDuskScenery(map, cell);
  if (const uint32_t tile = land.Deko.gid(cell)) enlivenDeko(map, cell, tile);
  if (CCSprite* glint = land.Water.tile(cell)) {
    glint->setOpacity(0);
    // The lag is drawn once and stays part of the loop, so each tile keeps a rhythm of its own,
    // between 4.5 and 6.48 seconds a round.
    glint->runAction(forever(sequence(delay(2 + randomLag()), fadeIn(0.5), delay(1.5), fadeOut(0.5))));
  }
}

void releaseFogPuffs(MapScene& map) {
  for (CCSprite* source : map.markers.fogArray) {
    source->setVisible(false);
    // `help` counts the ticks since the last puff. With `animationVar` at 5, four ticks pass and
    // the fifth releases one, which makes a puff every half second.
    if (++source->help < static_cast<float>(source->animationVar)) continue;
    source->help = 0;
    releasePuff(map, source->position());
  }
}

}  // namespace tib::worldmap
