/*
 * Builds one plant out of numbered `Deko_` pictures and sets it swaying. `initWithType` stores
 * edition, performance and look first, because the builders and the later sway read them. Each
 * builder places its sprites, records the extent for culling and, where look and device allow,
 * starts a delayed call that ends in `swayOf`. Plants on sloped ground are turned and lifted to
 * match.
 */
#include "game/level/objects/gameDecoration.h"

#include "engine/core/actions/Storyboard.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Performance.h"
#include "game/level/state/Kinds.h"
#include "game/level/state/ObjectList.h"
#include "game/shell/GameCenterManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

// The crown's pictures follow directly: part 0 is `Deko_16.png`.
constexpr int trunkPicture = 15;

/// In tiles from the trunk's foot.
struct TreePart {
  Point position;
  float scale = 1;
};

// The number of parts that `buildTree` asks for must not exceed the length of the table in use.
constexpr TreePart palmLeaves[] = {{{-0.83, 6.8}}, {{0.84, 6.2}}, {{-1.23, 4.85}}, {{0.32, 4.75}}};
constexpr TreePart crown[] = {{{0, 1.9}, 0.9f}, {{0, 3.2}, 0.9f}, {{0, 4.6}}};
constexpr TreePart secondEditionCrown[] = {{{0, 2}, 0.8f}, {{0, 3}, 0.95f}, {{0, 5}}};

constexpr struct {
  Gid gid;
  float degrees;
  double lift;  ///< In tiles.
} slopes[] = {{97, 45, 0.5},    {109, 25, 0.75},  {110, 25, 0.25},
              {111, -25, 0.25}, {112, -25, 0.75}, {131, -45, 0.5}};

float widthOf(const CCSprite& sprite) { return static_cast<float>(sprite.contentSize().width); }

// Ends at the negative skew, so when repeated it swings between both sides without a jump.
CCActionInterval* swing(double seconds, float skewX, float skewY) {
  return sequence(easeInOut(skewTo(seconds, skewX, skewY), 2), easeInOut(skewTo(seconds, -skewX, skewY), 2));
}

// Sets the scale outright and ends at 1, so it suits plants of normal size. The shrubs of edition
// 2, scaled to 0.75, have their own loop in `swayOf`.
CCActionInterval* stretch(double seconds, float height) {
  return sequence(scaleTo(seconds, 1, height), scaleTo(seconds, 1, 1));
}

}  // namespace

bool gameDecoration::initWithType(Gid type, uint32_t levelType, Gid slopedGid) {
  if (!init()) return false;
  _edition = Edition::current();
  tileSize = key::tileSize.asFloat();
  Performance = GameCenterManager::sharedGameKitHelper()->Performance();
  decorationType = type;
  levelTypeGlobal = levelType;
  // On a weak device nothing is built, yet the call succeeds and gives an empty layer.
  if (Performance != performance::weak) {
    if (type == mark::tree) buildTree();
    if (isOneOf(type, mark::bushA, mark::bushB)) buildBush();
    if (isOneOf(type, mark::shrubA, mark::shrubB, mark::shrubC)) buildShrub(slopedGid);
    if (isOneOf(type, mark::flowerA, mark::flowerB, mark::flowerC)) buildFlower(slopedGid);
  }
  becomeSharedInstance();
  return true;
}

CCSprite* gameDecoration::addPlant(int number, int64_t z) {
  CCSprite* plant = place(*this, frameSprite(fmt::format("Deko_{}.png", number)), {}, z);
  // Anchored at the foot, the plant bends and grows from the ground instead of around its middle.
  plant->setAnchorPoint({0.5, 0});
  // This is the picture's unscaled size; the tree builders overwrite it afterwards.
  _extent = {widthOf(*plant), static_cast<float>(plant->contentSize().height)};
  return plant;
}

void gameDecoration::buildTree() {
  // Duskvale has trees only in the swamp, the other editions everywhere but in the water look.
  if (_edition.dusk() ? levelTypeGlobal != look::swamp : levelTypeGlobal == look::water) return;
  CCSprite* trunk = _edition.dusk() ? addPlant(13) : addPlant(trunkPicture, -1);
  _extent = {2 * widthOf(*trunk), 320 * tileSize};
  if (_edition.dusk()) {
    trunk->setScale(0.85f);
    return leanAndSway(*trunk, 1);
  }

  if (levelTypeGlobal != look::swamp && !_edition.is(2)) trunk->setScaleX(1.3f);
  // These looks keep a bare trunk.
  if (isOneOf(levelTypeGlobal, look::swamp, look::iceCave)) return logProgress("Mache Baum!!!");
  // Three crown parts, four palm leaves, or none for the desert of edition 2.
  const int parts = levelTypeGlobal != look::desert ? 3 : _edition.is(2) ? 0 : 4;
  for (int part = 0; part < parts; ++part) addTreePart(part);
}

void gameDecoration::addTreePart(int part) {
  const bool isPalm = levelTypeGlobal == look::desert;
  const TreePart& shape = isPalm ? palmLeaves[part] : _edition.is(2) ? secondEditionCrown[part] : crown[part];
  const bool sways = Performance >= performance::strong;
  CCSprite* sprite = frameSprite(fmt::format("Deko_{}.png", trunkPicture + 1 + part));
  sprite->setScale(shape.scale);
  // Positions are in tiles, so a height of 1.9 at a tile size of 54 is 102.6 points. Parts that do
  // not sway share the trunk's layer of -1.
  place(*this, sprite, shape.position * tileSize, sways ? 0 : -1);
  _extent = {widthOf(*sprite), (isPalm ? 520 : 320) * tileSize};
  if (sways) leanAndSway(*sprite, 2);
}

void gameDecoration::buildBush() {
  CCSprite* bush = addPlant(decorationType == mark::bushA ? 1 : 2);
  if (_edition.is(2)) bush->setPosition({-0.2 * tileSize, 0});
  if (Performance < performance::strong || isOneOf(levelTypeGlobal, look::castle, look::water, look::iceCave))
    return;
  if (_edition.dusk() && levelTypeGlobal != look::sky) return;

  bush->setSkewX(-4);
  const double start = randomBelow(200) / 40.0;
  // Two loops run on the same bush, the second 2.5 seconds after the first. The random start,
  // below 5 seconds, keeps neighbouring bushes out of step.
  swayAfter(*bush, start);
  swayAfter(*bush, start + 2.5);
}

void gameDecoration::buildShrub(Gid slopedGid) {
  CCSprite* shrub = addPlant(decorationType == mark::shrubA ? 10 : decorationType == mark::shrubB ? 11 : 12);
  if (_edition.is(2)) shrub->setScale(0.75f);
  if (shrubSways()) swayAfter(*shrub, 3.5);
  fitToSlope(*shrub, slopedGid);
}

// The rule for duskvale's swamp comes before the performance test, so its shrubs B and C sway on
// middling devices too.
bool gameDecoration::shrubSways() const {
  const bool inSwamp = levelTypeGlobal == look::swamp;
  if (_edition.dusk() && inSwamp) return decorationType != mark::shrubA;
  if (Performance < performance::strong || (decorationType == mark::shrubC && !inSwamp)) return false;
  if (_edition.dusk()) return isOneOf(levelTypeGlobal, look::desert, look::sky);
  return !isOneOf(levelTypeGlobal, look::desert, look::cave, look::sky, look::iceCave);
}

void gameDecoration::buildFlower(Gid slopedGid) {
  if (_edition.dusk() && levelTypeGlobal != look::water) return;
  // Counts on the flower marks being consecutive: `flowerA` uses picture 5, and the next mark
  // picture 6.
  CCSprite* flower = addPlant(5 + static_cast<int>(decorationType - mark::flowerA));
  if (Performance >= performance::strong && !_edition.dusk() &&
      !isOneOf(levelTypeGlobal, look::castle, look::sky)) {
    leanAndSway(*flower, 7.5f);
  }
  fitToSlope(*flower, slopedGid);
}

// Terrain 97, for example, turns the plant by 45 degrees and lifts it half a tile. Terrain that is
// not in the table leaves it upright.
void gameDecoration::fitToSlope(CCSprite& plant, Gid slopedGid) const {
  for (const auto& slope : slopes) {
    if (slope.gid != slopedGid) continue;
    plant.setRotation(slope.degrees);
    shiftBy(plant, {0, slope.lift * tileSize});
  }
}

void gameDecoration::leanAndSway(CCSprite& plant, float lean) {
  // The lean is also the starting point from which `swayOf` works out a tree's swing.
  plant.setSkewX(-lean);
  swayAfter(plant, randomBelow(200) / 100.0);
}

// The call keeps a bare pointer to this layer and a reference to the plant, so both must outlive
// the delay or the action has to be stopped first.
void gameDecoration::swayAfter(CCSprite& plant, double seconds) {
  plant.runAction(sequence(delay(seconds), call([this, &plant] { effektDecoration(&plant); })));
}

void gameDecoration::effektDecoration(CCNode* plant) {
  if (!isOneOf(levelTypeGlobal, look::castle, look::cave)) plant->runAction(forever(swayOf(*plant)));
}

// Trees, and the bushes of edition 2, take the skew they have at this moment: a crown part leaning
// at -2 swings to 4 and then to -4. The other plants use fixed amounts.
CCActionInterval* gameDecoration::swayOf(const CCNode& plant) const {
  switch (decorationType) {
    case mark::tree: return swing(3, -2 * plant.skewX(), 1);
    case mark::bushA:
    case mark::bushB:
      if (_edition.is(2)) return swing(5, -2 * plant.skewX(), 1);
      return _edition.dusk() ? stretch(2, 1.25f) : stretch(5, 1.2f);
    case mark::shrubA:
    case mark::shrubB:
    case mark::shrubC:
      if (_edition.is(2)) return sequence(scaleTo(2, 0.8f, 0.9f), scaleTo(2, 0.8f, 0.7f));
      return stretch(2, !_edition.dusk() ? 1.2f : levelTypeGlobal == look::swamp ? 1.25f : 1.05f);
    default: return swing(2, 15, 0);
  }
}

}  // namespace tib
