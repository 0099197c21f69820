/*
 * placeHazard picks a builder by the mark of the cell, and the builder makes its sprites, turns or
 * shifts them by what it finds in the cells around, and hands them to the site. Cell offsets count
 * downwards, so (0, 1) is the cell below, while the places given to Site::at count upwards.
 * Several builders lend general sprite fields such as ySpeed, help and taubenVar a meaning of
 * their own, so a field has to be read together with the type. Rocks and leaping fish are placed
 * in Duskvale alone.
 */
#include "engine/core/nodes/CCLayerColor.h"
#include "game/common/Nodes.h"
#include "game/level/build/Steps.h"
#include "platform/base/Log.h"

// The enemies that fit themselves to the terrain around them, or are made of several nodes.

namespace tib {
namespace {

bool isTrunk(Gid gid) { return isOneOf(gid, gid::trunk, gid::slantedTrunk); }

// Offsets are in points at tile size 27.
void turnBowlBeetleToItsTrunk(const Site& site, CCSprite& beetle) {
  constexpr double tile = 27;
  // The trunk is looked for on the left, then above, then on the right, and the first one found
  // wins. With none of them the beetle keeps the upright stance and the ySpeed of 1 from
  // placeBowlBeetle.
  constexpr struct {
    Cell trunk;
    float degrees;
    Point offset;
    Point duskOffset;
    Point slantOffset;  ///< In tiles.
  } sides[] = {{{-1, 0}, 90, {-tile - 5, -tile}, {-tile - 25, 2 * tile}, {0.1, -0.6}},
               {{0, -1}, 180, {-tile, 1.1 * tile}, {-0.22 * tile, 1.1 * tile + 52}, {-0.5, -0.25}},
               {{1, 0}, 270, {1, tile}, {25, 2 * tile}, {-0.23, -0.5}}};

  if (site.dusk()) {
    // A slanted trunk below sets the flag before the sides are searched, so the slant offset
    // further down applies even if the trunk at the side is straight.
    beetle.slopy = site.itemAt(0, 1) == gid::slantedTrunk;
    shiftBy(beetle, Point(4, -25) * site.tf() + (beetle.slopy ? Point(-0.6, 0.1) * site.ts() : Point()));
  }
  for (const auto& side : sides) {
    const Gid tileGid = site.itemAt(side.trunk.x, side.trunk.y);
    if (!isTrunk(tileGid)) continue;
    if (tileGid == gid::slantedTrunk) beetle.slopy = true;
    beetle.setRotation(side.degrees);
    // The speed points away from the trunk: one on the left gives xSpeed 1, and one above gives
    // ySpeed -1, which is down. The minus on x alone comes from cells counting y downwards.
    beetle.xSpeed = static_cast<float>(-side.trunk.x);
    beetle.ySpeed = static_cast<float>(side.trunk.y);
    shiftBy(beetle, (site.dusk() ? side.duskOffset : side.offset) * site.tf());
    if (site.dusk() && beetle.slopy) shiftBy(beetle, side.slantOffset * site.ts());
    return;
  }
}

void placeBowlBeetle(const Site& site) {
  CCSprite* beetle = site.make("TreeBeetle_0001.png", kind::bowlBeetle, site.at(0, -1.05));
  beetle->setAnchorPoint({0.5, 0});
  beetle->Move = (site.dusk() ? 1.45f : 1.25f) * site.tf();
  beetle->help = 200;
  beetle->ySpeed = 1;
  // Has to run before the slopy test below, because this call is what sets the flag.
  if (site.edition.is(3)) turnBowlBeetleToItsTrunk(site, *beetle);
  if (site.dusk() && beetle->slopy) {
    beetle->setScaleX(0.5f);
    beetle->setScaleY(0.7f);
  }
  site.addItem(beetle, 0);
}

void placeWallSaw(const Site& site) {
  // In a corner with walls on the left and above, the left one wins, and the saw gets 90 degrees.
  constexpr struct Mounting {
    Cell wall;
    int degrees;
    Point place;
    Point duskPlace;
  } walls[] = {{{-1, 0}, 90, {-1.5, -0.5}, {-1, 0}},
               {{0, -1}, 180, {-0.5, 0.5}, {-0.1, 0}},
               {{1, 0}, -90, {0.5, -0.5}, {0.05, 0}},
               {{0, 1}, 0, {-0.5, -1.5}, {-0.1, -1}}};
  // The floor is last, and is taken whether it is there or not.
  const Mounting& mounting =
      *std::find_if(std::begin(walls), std::end(walls) - 1, [&](const Mounting& candidate) {
        return site.terrain.isSolid(site.cell.offset(candidate.wall.x, candidate.wall.y));
      });

  const Point place = site.dusk() ? mounting.duskPlace : mounting.place;
  CCSprite* saw = site.make(site.dusk() ? "Rusty_Saw.png" : "SpikeBeetle_0001.png", kind::crawler,
                            site.at(place.x, place.y));
  // Kept for both looks. The Duskvale saw is not turned, so this field is the only trace of which
  // wall it sits on.
  saw->taubenVar = mounting.degrees;
  if (site.dusk()) {
    saw->setScale(0.75f);
    addSawBolt(*saw);
  } else {
    saw->setAnchorPoint({0.5, 0.14});
    saw->setRotation(static_cast<float>(mounting.degrees));
  }
  site.addBatchedItem(saw, 2);
}

// The plant hangs at its mark, and its puddle lies on the first ground under it. The search covers
// 99 cells; if it finds nothing, there is a plant without a puddle.
void placeDrippingPlant(const Site& site) {
  CCSprite* plant = site.make(site.edition.picture("DrippingPlant_0001"), kind::drippingPlant,
                              site.at(-0.5, site.dusk() ? -1.8 : -1.5));
  plant->setAnchorPoint({0.5, 0.1});
  plant->Move = 170;
  if (site.dusk()) plant->setScale(0.75f);
  site.addBatchedItem(plant, 2);

  for (int down = 1; down < 100; ++down) {
    const Gid floor = site.itemAt(0, down);
    // A ledge is accepted by name, beside the tiles that collide. With ground 4 cells down, the
    // puddle is placed at -4.6 tiles, or -4.33 in Duskvale.
    if (!site.terrain.gidCollision(floor) && floor != gid::ledge) continue;
    CCSprite* puddle = site.make(site.edition.picture("DrippingPlant_Puddle"), kind::puddle,
                                 site.at(-0.5, -down - (site.dusk() ? 0.33 : 0.6)));
    puddle->setAnchorPoint({0.5, 0.1});
    return site.addItem(puddle, 2);
  }
}

// The floor is preferred to the ceiling, and both to the sides, so a plant in a corner stands
// upright.
void placeSpikePlant(const Site& site) {
  CCSprite* plant = site.make(site.edition.picture("spikeplant"), kind::spikePlant, site.at(-0.5, -1));
  plant->setAnchorPoint({0.5, 0.1});
  plant->setScale(0.85f);
  if (site.isWalled(0, 1)) {
    shiftBy(*plant, {0, site.ts() / 15});
  } else if (site.isWalled(0, -1)) {
    shiftBy(*plant, {0, -site.ts() / 15});
    plant->setRotation(180);
  } else {
    // Here a tile of whatever kind on the right is enough, and without one the wall is taken to be
    // on the left. A wall on the right turns the plant by -90 degrees, its top pointing left, and
    // moves it towards the wall.
    const float side = site.itemAt(1, 0) != 0 ? 1 : -1;
    plant->setRotation(-90 * side);
    shiftBy(*plant, Point(side * (site.dusk() ? 0.43 : 0.68), 1 / 2.5) * site.ts());
  }
  site.addItem(plant, 2);
}

/// The thread has no length until its owner drops. `ySpeed` remembers the height that it drops from.
CCLayerColor* hangOnThread(const Site& site, CCSprite& owner, ccColor4B colour, float unit, Point tiles) {
  owner.ySpeed = static_cast<float>(owner.position().y);
  // The thread is made one unit long so that its scaleY counts units: at tile size 27 and a unit
  // of 1.165, a scale of 100 is 116.5 points. With the anchor at its lower end it grows upwards
  // from the owner, and the tag lets it be found among the owner's children.
  CCLayerColor* thread = CCLayerColor::layerWithColor(colour, site.tf(), unit * site.tf());
  thread->setAnchorPoint({0.5, 0});
  thread->setScaleY(0);
  thread->setTag(childTag::thread);
  return place(owner, thread, tiles * site.ts(), -1);
}

CCLayerColor* hangOnWhiteThread(const Site& site, CCSprite& owner) {
  return hangOnThread(site, owner, {255, 255, 255, 255}, 1.165f, {1.7, 2});
}

void placeSpider(const Site& site) {
  CCSprite* spider = site.make("Spider_0001.png", kind::spider, site.at(-0.5, -1.1));
  spider->setAnchorPoint({0.5, site.dusk() ? 0.3 : 0.1});
  spider->Move = (site.dusk() ? 3 : 2.5f) * site.tf();
  spider->setScaleX(site.dusk() ? 0.8f : 0.85f);
  spider->setScaleY(site.dusk() ? 0.73f : 0.85f);
  spider->goldtopf = site.dusk() ? 1 : 0;
  // The thread has to be hung before ySpeed is corrected below, because hanging sets that field
  // from the spider's position. In an open cell with 30-point tiles, a height of 600 becomes 630,
  // or 639 in Duskvale.
  site.dusk() ? hangOnThread(site, *spider, {169, 226, 230, 255}, 1.75f, {2.345, 3.6})
              : hangOnWhiteThread(site, *spider);
  // From a mark under the ceiling, and not in it, the thread would end a tile short.
  if (!site.terrain.isSolid(site.cell)) spider->ySpeed += (site.dusk() ? 1.3f : 1) * site.ts();
  site.addItem(spider, 2);
}

void placeRock(const Site& site) {
  constexpr struct {
    const char* frame;
    Point place;
  } sizes[] = {
      {"rockEnemy_1.png", {0, -2}}, {"rockEnemySmall_1.png", {-0.5, -1}}, {"rockEnemyBig_1.png", {1.5, -5}}};
  // Relies on the three rock marks being consecutive and in the order of the table. The caller
  // lets no other mark through, which keeps the index at 0 to 2.
  const Gid size = site.info - mark::rock;
  CCSprite* rock =
      site.make(sizes[size].frame, kind::rock, site.at(sizes[size].place.x, sizes[size].place.y));
  rock->itemVar = static_cast<int>(size) + 1;
  rock->setAnchorPoint({0.5, 0});
  rock->help = -300;
  rock->Move = 2.5f * site.tf();
  // A rock gets the same thread as a spider, fully transparent, and with it the remembered height
  // in ySpeed.
  hangOnWhiteThread(site, *rock)->setOpacity(0);
  site.addItem(rock, 2);
}

/// `strength` is 0, 1 or 2: how high it leaps.
void addLeaper(const Site& site, CCSprite* leaper, int strength) {
  leaper->Move = 1;
  leaper->help = 90;
  leaper->goldtopf = strength;
  // Adds to what placeFireball may have stored. A second fireball with the lava surface 3 cells up
  // ends with taubenVar 4, while a first one keeps 3.
  if (strength > 0) ++leaper->taubenVar;
  if (site.edition.is(2)) leaper->setScale(0.9f);
  site.addItem(leaper, 0);
}

void placeFireball(const Site& site) {
  CCSprite* ball =
      site.make(site.edition.picture("fireball_01"), kind::fireball, site.at(-0.5, site.dusk() ? -1 : -1.5));
  ball->setAnchorPoint({0.5, site.dusk() ? 0.28 : 0.38});
  // Looks upwards from the mark's own cell through 10 cells, in Duskvale alone. If there is no
  // surface among them, taubenVar is left as it was.
  for (int up = 0; site.dusk() && up < 10; ++up) {
    if (site.bridgeAt(0, -up) != bridge::lavaSurface) continue;
    ball->taubenVar = up;
    logProgress("fireline {}", up);
    break;
  }
  addLeaper(site, ball, site.info == mark::fireball ? 0 : site.info == mark::secondFireball ? 1 : 2);
}

void placeLeapingFish(const Site& site) {
  CCSprite* fish = site.make("Fish_0001.png", kind::fireball, site.at(-0.5, -1.5) - Point(5 * site.tf(), 0));
  fish->setScaleX(0.8f);
  fish->setScaleY(0.85f);
  fish->setRotation(90);
  // The fish has the type of a fireball, and this flag marks the difference.
  fish->slopy = true;
  fish->setAnchorPoint({0.5, 0.38});
  addLeaper(site, fish, site.info == mark::highLeapingFish ? 2 : 0);
}

void placeGoblin(const Site& site) {
  // Of goblin marks stacked in a column, the lowest builds the goblin, so two marks do not give
  // two of them. A mark above it is recorded as ySpeed 1 on the pieces.
  if (site.infoAt(0, 1) == mark::goblin) return;
  const bool second = site.edition.is(2);
  const struct {
    const char* frame;
    Point position;
    Point anchor;
    int z;
  } pieces[] = {{"Goblin_body.png", site.at(-0.55, -1.05), {0.5, goblinHips}, 1},
                {"Goblin_head.png", site.at(-0.4, second || site.dusk() ? 0.02 : 0.15), {0.7, 0.55}, 1},
                {"Goblin_arm_0005.png", site.at(-0.2, second ? -0.37 : -0.3), {0.75, 0.41}, 2}};

  for (float number = 0; const auto& piece : pieces) {
    CCSprite* sprite = site.make(piece.frame, kind::goblin, piece.position);
    sprite->setAnchorPoint(piece.anchor);
    sprite->ySpeed = site.infoAt(0, -1) == mark::goblin ? 1 : 0;
    sprite->Move = site.dusk() ? 125 : 100;
    // Numbers the pieces in table order, 0 to 2, and the test for goblinPart::body below depends
    // on it. Reordering the table would change which piece is lifted.
    sprite->help = number++;
    // The scale must be set before the lift below, which multiplies by it: at 0.9 the body rises
    // by nine tenths of its anchor height.
    if (second) sprite->setScale(0.9f);
    // The body leans from its hips, and stands where the bottom of its picture would put it.
    if (sprite->help == goblinPart::body)
      shiftBy(*sprite, {0, sprite->anchorPointInPoints().y * sprite->scaleY()});
    site.addBatchedItem(sprite, piece.z);
  }
}

}  // namespace

void addSawBolt(CCSprite& saw) {
  CCSprite* bolt = frameSprite("Saw_Bolt.png");
  bolt->setScale(1.5f);
  bolt->setTag(childTag::sawBolt);
  place(saw, bolt, saw.contentSize().centre(), 1);
}

void placeHazard(const Site& site) {
  switch (site.info) {
    case mark::treeBeetle: return placeBowlBeetle(site);
    case mark::wallSaw: return placeWallSaw(site);
    case mark::drippingPlant: return placeDrippingPlant(site);
    case mark::spikePlant: return placeSpikePlant(site);
    case mark::spider: return placeSpider(site);
    case mark::goblin: return placeGoblin(site);
    case mark::fireball:
    case mark::secondFireball:
    case mark::thirdFireball: return placeFireball(site);
  }
  // Outside Duskvale the marks for rocks and leaping fish are ignored.
  if (!site.dusk()) return;
  if (isOneOf(site.info, mark::rock, mark::smallRock, mark::bigRock)) placeRock(site);
  if (isOneOf(site.info, mark::leapingFish, mark::highLeapingFish)) placeLeapingFish(site);
}

}  // namespace tib
