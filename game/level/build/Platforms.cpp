/*
 * Builds what a platform mark in the visited cell asks for: platforms that stay in place,
 * platforms on a traced path, groups that circle a pivot, or a coin, saw or hazard riding a path.
 * The entry point picks the case. For platforms, the marks around the cell are first gathered into
 * a group, then every member is created, positioned and put into the list and node that fit it.
 * Neighbouring marks decide the radius, count, start side and coins, so they have to be read
 * before the coin mark is cleared at the end.
 */
#include "engine/core/nodes/CCLayer.h"
#include "game/common/Nodes.h"
#include "game/level/build/PlatformPaths.h"
#include "game/level/build/Steps.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

/// What the marks around a platform's cell ask for. A lone platform is a group of one without a radius.
struct Group {
  int kind = 0;
  PlatformPath path = {};
  // Set when no path was found; the group then needs a radius, or placeGroup refuses it.
  bool rotates = false;
  int radius = 0;  ///< In tiles.
  int count = 1;
  StartSide side = StartSide::none;
  bool waits = false;
  bool isFlail = false;
  Gid coinMark = 0;  ///< Not 0: the members are coins.
};

/// A group of five has only its last three members.
constexpr int sparseCount = 5;

bool hasPathMarks(int kind) {
  return isOneOf(kind, mark::pathPlatformA, mark::pathPlatformB, mark::pathPlatformC);
}

Gid coinMarkAt(const Site& site) {
  // The same cell, up and to the right, can hold the flail mark instead, so a group has coins or a
  // flail but not both.
  const Gid gid = site.infoAt(1, -1);
  return site.dusk() && isOneOf(gid, mark::coin, mark::fiveCoin) ? gid : 0;
}

StartSide startSideAt(const Site& site) {
  constexpr struct {
    Cell direction;
    StartSide side;
    char letter;
  } sides[] = {{{1, 0}, StartSide::right, 'D'},
               {{-1, 0}, StartSide::left, 'A'},
               {{0, 1}, StartSide::below, 'B'},
               {{0, -1}, StartSide::above, 'C'}};
  // With several start marks the first in table order wins: right, left, below, above.
  for (const auto& [direction, side, letter] : sides) {
    if (site.infoAt(direction.x, direction.y) != mark::groupStartSide) continue;
    logProgress("Starte mit 1er plat {}", letter);
    return side;
  }
  return StartSide::none;
}

void readGroupMarks(const Site& site, Group& group) {
  group.isFlail = site.infoAt(1, -1) == mark::flail;
  group.coinMark = coinMarkAt(site);
  // Without a radius tile in the bridge layer the group keeps its defaults: radius 0, no side, one
  // member.
  if (site.bridge < bridge::smallestRadius || site.bridge > bridge::largestRadius) return;

  // The smallest radius gid gives 1, the next one 2, and so on.
  group.radius = static_cast<int>(site.bridge - bridge::smallestRadius) + 1;
  group.side = startSideAt(site);
  if (group.side == StartSide::none) {
    const Gid countMark = site.infoAt(1, 0);
    // Any mark but groupOfThree counts as its gid less 49, so 51 would make two members; 49 or
    // less makes none, as the loop in placeGroup then never runs.
    group.count = countMark == mark::groupOfThree ? sparseCount : static_cast<int>(countMark) - 49;
  }
  group.waits = group.count == 1 && site.infoAt(-1, -1) == mark::groupWaits;
}

int kindOfMember(const Site& site, const Group& group, int member) {
  if (!group.rotates) return site.bridge == bridge::waterSurface ? platformKind::onWater : group.kind;
  // Tens carry the member or the side, units the radius: the second member at radius 3 is kind 23,
  // before the waiting and flail amounts are added.
  const int layout = group.side == StartSide::none ? 10 * (member + 1)
                                                   : platformKind::single + 10 * static_cast<int>(group.side);
  return layout + group.radius + (group.waits ? platformKind::waiting : 0) +
         (group.isFlail ? platformKind::flail : 0);
}

// With a start side, the result allows for placeMember moving member 0 left by the radius. At
// radius 2, below gives (2, -2) tiles here and ends at (0, -2), straight under the pivot; left
// gives (0, 0) and ends at (-2, 0).
Point startOf(const Site& site, const Group& group) {
  const double radius = group.radius;
  Point tiles;
  if (group.side == StartSide::below) tiles = {radius, -radius};
  if (group.side == StartSide::above) tiles = {radius, radius};
  if (group.side == StartSide::right) tiles = {2 * radius, 0};

  // These fit the chains to their pivots.
  double lift = 0;
  if (group.side != StartSide::none) {
    lift = 5 + (group.radius == 3 ? 2.5 : 0);
  } else if (group.radius > 0) {
    const bool isSparse = group.count == sparseCount;
    // At radius 3 without a flail, a pair is lifted by 4 + 2 = 6 and a sparse group by 4 + 2 + 5 =
    // 11.
    lift = 4 + (group.isFlail ? 0 : (isSparse ? 2 : 0) + (group.radius == 3 ? (isSparse ? 5 : 2) : 0));
  }
  if (group.isFlail) lift += group.side != StartSide::none ? 18.5 : 20.5;
  return site.at(tiles.x - 0.5, tiles.y - 0.5) + Point(0, lift * site.tf());
}

void logMember(const Group& group) {
  const bool hasSide = group.side != StartSide::none;
  if (group.rotates && group.isFlail) logProgress("Platform 2 Morgenstern");
  if (group.rotates) logProgress("Platform {}", hasSide ? 1 : 2);
  logProgress("gid3 test {} OnePlatformStartDirection {}", group.kind, static_cast<int>(group.side));
  if (group.radius == 0) return;
  logProgress("Platform {} {}",
              hasSide         ? "testB"
              : group.isFlail ? "21 Morgenstern"
                              : "test",
              10 + group.radius);
}

void turnIntoCirclingCoin(const Site& site, const Group& group, int member, gamePlatform& coin) {
  const auto startAt = [&](Point radii, float phaseX, float phaseY) {
    shiftBy(coin, radii * group.radius * site.ts());
    coin.rotationHelpX = phaseX * static_cast<float>(group.radius);
    coin.rotationHelpY = phaseY * static_cast<float>(group.radius);
  };
  // Members 2 to 4 start at the pivot and are spread here into a triangle: one above, one to the
  // lower right, one to the lower left. Members 0 and 1 already got their sideways offset in
  // placeMember.
  if (member == 2) startAt({0, 1}, -79, 0);
  if (member == 3) startAt({0.9, -0.65}, -24, 56);
  if (member == 4) startAt({-0.9, -0.65}, 24, -56);
  if (member >= 3) {
    coin.rotationHelpDirectionX = member == 3 ? 1 : -1;
    coin.rotationHelpDirectionY = -1;
  }
  // The position was worked out for the level layer, but addProp hangs the coin on Level_1, where
  // the same spot lies one tile further right.
  shiftBy(coin, {site.ts(), 0});

  coin.slopy = group.coinMark == mark::fiveCoin;
  showFrame(coin, coin.slopy ? "pickup_coin_501a.png" : "pickup_coin_01a.png");
  if (!coin.slopy) coin.setScale(1.05f);
  logProgress("temp Coin{}", coin.description());
  coin.Type = prop::circlingCoin;
  coin.aufPfad = true;
  coin.taubenVar = 1;
  site.addProp(&coin, 5);
  wrapInBubble(coin, 0.4f, 150, coin.contentSize().centre() / coin.scale());
}

void placeMember(const Site& site, const Group& group, int member) {
  gamePlatform* platform = gamePlatform::createGamePlatform(kindOfMember(site, group, member), group.path);
  logMember(group);
  Point offPivot;
  // The first two members sit opposite each other, left and right of the pivot; later ones keep a
  // zero offset.
  if (group.rotates && member < 2) offPivot.x = (member == 0 ? -1.0 : 1.0) * group.radius * site.ts();
  platform->setPosition(startOf(site, group) + offPivot);

  if (group.coinMark != 0) {
    turnIntoCirclingCoin(site, group, member, *platform);
  } else {
    if (group.rotates) platform->setChains(group.radius, offPivot);
    if (site.dusk() && group.radius >= 4)
      shiftBy(*platform, {0, (group.radius == 4 ? 0.19 : 0.25) * site.ts()});
    site.level.objects.movingArray.addObject(platform);
    site.level.layer.addChild(platform, 1);
  }

  // Path platforms get a first update here unless the cell's item is one of the two wait marks.
  if (hasPathMarks(group.kind) && !isOneOf(site.item, gid::waitForHero, gid::waitForHeroOnPath)) {
    platform->updatePlatform(true, true);
  }
  // The rewind puts a platform that waits for the hero back here.
  if (isOneOf(platform->Type, platform::path, platform::floating, platform::falling) &&
      !platform->startedMove) {
    // The speed fields hold a position here, not a speed, so this has to follow every shift above.
    platform->xSpeed = static_cast<float>(platform->position().x);
    platform->ySpeed = static_cast<float>(platform->position().y);
  }
}

void placeGroup(const Site& site, Group group) {
  readGroupMarks(site, group);
  // A group that rotates came here because it has no path, so without a radius it would have
  // nothing to move along.
  if (group.count > sparseCount || (group.rotates && group.radius == 0)) {
    return logError(
        "The platform in column {}, row {} is left out: it needs a path, or a radius and at most {} members",
        site.cell.x, site.cell.y, sparseCount);
  }
  // A count of 5 builds members 2, 3 and 4, a count of 3 builds 0, 1 and 2. The member number
  // matters, as it selects both kind and position.
  for (int member = group.count == sparseCount ? 2 : 0; member < group.count; ++member)
    placeMember(site, group, member);
}

gamePlatform* makeRider(const Site& site, int kind, const PlatformPath& path, int type, Point position) {
  gamePlatform* rider = gamePlatform::createGamePlatform(kind, path);
  rider->setPosition(position - Point(5 * site.tf(), 0));
  rider->Type = static_cast<float>(type);
  rider->setTag(site.tag);
  rider->aufPfad = true;
  // Column and row of the cell, not a point on the screen.
  rider->savePoint = Point(site.cell.x, site.cell.y);
  return rider;
}

void placeRider(const Site& site, const PlatformPath& path) {
  // The rider takes the tile's place. The tests below use site.item, which keeps the gid from the
  // start of the visit.
  site.terrain.itemLayer.set(site.cell, 0);
  if (site.item == gid::pathHazard) {
    gamePlatform* hazard =
        makeRider(site, platformKind::pathHazard, path, kind::crawler, site.at(-0.25, -0.75));
    hazard->help = 1;
    return site.addItem(hazard, 2);
  }

  logProgress("Coin auf Pfad!!");
  // Coins and saws share this kind and type; a saw is told apart by kreisSaw and leaves before the
  // bubble and the bob are added.
  gamePlatform* rider = makeRider(site, platformKind::pathCoin, path, prop::coin, site.centre());
  site.addProp(rider, 1);
  if (site.item == gid::pathSaw) {
    logProgress("rustySaw!!");
    rider->kreisSaw = true;
    rider->setScale(0.8f);
    showFrame(*rider, "Rusty_Saw.png");
    shiftBy(*rider, {4.5 * site.tf(), 0});
    logProgress("rusty Saw 2?");
    return addSawBolt(*rider);
  }
  rider->slopy = site.item == gid::pathFiveCoin;
  wrapInBubble(*rider, 0.4f, 200,
               rider->contentSize().centre() + (rider->slopy ? Point(3, 3.5) * site.tf() : Point()));
  bobSoon(site, *rider);
}

// Hazards ride in every edition, coins and saws only in dusk.
bool hasRider(const Site& site) {
  return site.item == gid::pathHazard ||
         (site.dusk() && isOneOf(site.item, gid::pathCoin, gid::pathFiveCoin, gid::pathSaw));
}

}  // namespace

void placePlatforms(const Site& site) {
  const int kind = static_cast<int>(site.info);
  const bool staysInPlace =
      isOneOf(kind, mark::fadingPlatform, mark::sinkingPlatform, mark::fallingPlatform, mark::floatingWood) ||
      (site.info == mark::oneTilePlatform && site.dusk());
  if (!staysInPlace && !hasPathMarks(kind)) return;

  if (staysInPlace) {
    placeGroup(site, {.kind = kind});
  } else if (site.info == mark::pathPlatformA && site.infoAt(0, 1) == mark::fallA) {
    placeFallSign(site, site.cell.below());
    placeGroup(site, {.kind = platformKind::delayedFall});
  } else if (const std::optional<PlatformPath> path = tracePath(site); hasRider(site)) {
    // The path has been traced before the rider is tested, so a fall sign hangs for riders too. A
    // rider without a path gets an all-zero one.
    placeRider(site, path.value_or(PlatformPath()));
  } else {
    placeGroup(site, {.kind = kind, .path = path.value_or(PlatformPath()), .rotates = !path});
  }
  // Comes last because readGroupMarks and turnIntoCirclingCoin depend on this mark.
  if (coinMarkAt(site) != 0) site.terrain.dekoLayer.set(site.cell.offset(1, -1), 0);
}

}  // namespace tib
