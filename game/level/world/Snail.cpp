/*
 * `Type` tells a snail's state. While it crawls, `stepSnail` lets it follow a slope, roll or walk.
 * In its shell `stepShell` uses `Type` itself as the clock, and turns it back into a crawling
 * snail at the end. The colour is therefore kept in `help`, which outlasts the change and decides
 * which snail comes out.
 */
#include "game/level/world/Snail.h"

#include "game/common/Nodes.h"
#include "game/level/world/Steps.h"
#include "game/level/world/Walker.h"
#include "platform/base/Numbers.h"

// `goldtopf` is 1 while a snail rolls down a slope. In its shell `Type` counts two for every frame.

namespace tib {
namespace {

constexpr int closedPicture = 6;
constexpr int shellEnd = 1600;

void showPicture(CCSprite& snail, std::string_view motion, int number) {
  showFrame(snail, fmt::format("Snail_{}_{}_{:04}.png", snail.help == redSnailMark ? "red" : "blue", motion,
                               number));
}

bool rollIfDownhill(const World& world, CCSprite& snail, const Footing& footing) {
  const bool canRoll = !world.edition.dusk() && !world.edition.is(2);
  // The product is positive uphill, negative downhill and 0 on the flat, so only a snail going
  // down begins to roll.
  if (!canRoll || riseToTheLeft(world, footing.centre) * snail.Move >= 0) return false;
  snail.goldtopf = 1;
  showClosedShell(snail);
  return true;
}

bool isGap(Gid tile) {
  return isOneOf(tile, 0, gid::pathCoin) || (tile >= gid::firstHiddenBlock && tile <= gid::lastHiddenBlock);
}

void walkToLedge(const World& world, CCSprite& snail, const Footing& footing) {
  relaxTilt(snail);
  // Must come before the test for a ledge: with nothing under either foot the snail falls, and
  // would otherwise turn round in each frame of the fall.
  if (isGap(footing.left) && isGap(footing.right)) return stepForward(snail, -3.5 * world.tf());
  const auto shuns = [&](Gid tile) {
    return isGap(tile) || tile == gid::ceilingSpikes || (tile == gid::floorSpikes && !world.edition.dusk());
  };
  if (shuns(footing.left) || shuns(footing.right)) turnRound(snail);
  stepForward(snail);
  snapToGround(world, snail, 0.1);
}

// It comes out through the pictures by which it went in, backwards.
void showShell(const World& world, CCSprite& shell, int count) {
  if (world.edition.is(1)) return showClosedShell(shell);
  // Counts to the nearer end of the stay, and every tenth count changes the picture. Towards the
  // end 1581 gives 10 and picture 3, and 1591 gives 0 and picture 2. In between the numbers are
  // too high and the closed shell stays.
  const int fromEitherEnd = std::min(count - (kind::shell + 1), shellEnd - 9 - count);
  if (fromEitherEnd < 0 || fromEitherEnd % 10 != 0) return;
  const int picture = 2 + fromEitherEnd / 10;
  if (picture <= closedPicture + (world.edition.dusk() ? 1 : 0)) showPicture(shell, "IntoShell", picture);
}

void shakeBeforeComingOut(CCSprite& shell, int count) {
  constexpr int start = 1500;
  if (count < start || count >= start + 40) return;
  // At two counts a frame it turns for 5 frames to 8.75, for 10 to -8.75 and for 5 back to 0, so
  // the tilt cancels out.
  const bool swingsBack = count >= start + 10 && count < start + 30;
  turnBy(shell, swingsBack ? -1.75 : 1.75);
}

}  // namespace

void stepSnail(World& world, CCSprite& snail) {
  const bool isRed = snail.Type == kind::redSnail;
  turnAtWalls(world, snail);
  const Footing footing = probeFeet(world, snail, isRed && world.edition.dusk() ? 9.7 : usualInset);
  // `rollIfDownhill` runs first, as an argument, and has already marked the snail when
  // `followSlope` begins. The mark is cleared below once there is no slope to follow.
  if (followSlope(world, snail, footing, rollIfDownhill(world, snail, footing))) return;
  snail.goldtopf = 0;
  isRed ? walkToLedge(world, snail, footing) : walk(world, snail, footing);
}

void stepShell(World& world, CCSprite& shell) {
  const int count = truncated(++shell.Type);
  showShell(world, shell, count);
  shakeBeforeComingOut(shell, count);
  if (count < shellEnd) {
    ++shell.Type;
    return;
  }
  shell.Type = shell.help == redSnailMark ? kind::redSnail : kind::blueSnail;
  showPicture(shell, "Move", 1);
  shell.setRotation(0);
}

void hideInShell(const World& world, CCSprite& snail) {
  const bool isRolling = snail.goldtopf == 1;
  snail.Type = isRolling ? kind::closedShell : kind::shell;
  // A rolling snail already shows the closed shell, so its picture stays.
  if (isRolling) return;
  showPicture(snail, "IntoShell", world.edition.is(1) ? closedPicture : world.edition.dusk() ? 2 : 1);
  if (world.edition.dusk()) snail.setOpacity(255);
}

void showClosedShell(CCSprite& snail) { showPicture(snail, "IntoShell", closedPicture); }

}  // namespace tib
