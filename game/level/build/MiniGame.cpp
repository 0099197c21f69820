/*
 * Builds the mini-game's door, with its box, and the plunger that belongs to it, and turns them to
 * match. The door looks for a plunger mark around it and the plunger looks the opposite way for a
 * door, so both arrive at the same Mounting. At dusk a colour mark ties the two together: it gives
 * both the same `taubenVar` and selects the `specialTile` entry that decides whether they start
 * opened and pressed.
 */
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/level/build/Steps.h"

namespace tib {
namespace {

/// From a box to its plunger, and the rotation that points a box or a plunger that way.
struct Mounting {
  // Cell rows count downwards, so {0, -1} is the cell above; outwards() turns it into (0, 1).
  Cell towardsPlunger;
  float degrees;

  /// The same direction on the screen.
  Point outwards() const { return Point(towardsPlunger.x, -towardsPlunger.y); }
};

constexpr Mounting onTop{{0, -1}, 0};
constexpr Mounting otherMountings[] = {{{-1, 0}, -90}, {{1, 0}, 90}, {{0, 1}, 180}};

// Tries left, right and below, and takes the first match. The top is never tested: it is also the
// answer when no partner is found.
Mounting findMounting(auto&& hasPartner) {
  for (const Mounting& mounting : otherMountings) {
    if (hasPartner(mounting.towardsPlunger)) return mounting;
  }
  return onTop;
}

void colourDoor(const Site& site, CCSprite& door, CCSprite& box) {
  const Gid colour = site.info - mark::firstColour;
  const bool isOpen = site.level.objects.specialTile[colour];
  door.taubenVar = box.taubenVar = static_cast<int>(colour) + 1;
  if (isOpen) door.itemVar = block::doorOpen;
  // The door covers two by two cells. The walk goes up each column and then right, so the two
  // cells on the right are still to come and will be read as filler.
  for (const Cell cell : {site.cell.right(), site.cell.offset(1, 1), site.cell.below()}) {
    site.terrain.itemLayer.set(cell, gid::doorFiller);
  }
  showFrame(door, fmt::format("MiniGame_Door_{}{}.png", isOpen ? "Open04" : "Shine01", colourWords[colour]));
  showFrame(box, fmt::format("MiniGame_Box{}.png", colourWords[colour]));
  box.setPosition({site.ts(), site.ts() + 4 * site.tf()});
}

void colourPlunger(const Site& site, CCSprite& plunger, Gid colour) {
  shiftBy(plunger, Point(0.5, 0.5) * site.ts());
  plunger.taubenVar = static_cast<int>(colour) + 1;
  showFrame(plunger, fmt::format("MiniGame_Plunger{}.png", colourWords[colour]));
  if (site.level.objects.specialTile[colour]) {
    plunger.help = plungerPressed;
    // A coloured plunger always sinks straight down, whereas placePlunger pushes an uncoloured one
    // back along its mounting.
    shiftBy(plunger, {0, -2.0 * plungerPressed / 16 * site.ts()});
  }
  addGlow(plunger, {.scale = 0.51f, .opacity = 135, .z = -2});
}

}  // namespace

bool isColourMark(Gid gid) { return gid >= mark::firstColour && gid <= mark::lastColour; }

void placeDoor(const Site& site) {
  CCSprite* door = frameSprite(site.edition.picture("MiniGame_Door_Shine01"));
  door->help = block::door;
  const Mounting mounting =
      findMounting([&](Cell way) { return site.infoAt(way.x, way.y) == mark::plunger; });
  // Relative to the door, whose child the box is: the middle of a tile, moved 2 * `tf` towards the
  // plunger.
  const Point position = Point(0.5, 0.5) * site.ts() + mounting.outwards() * 2 * site.tf();
  CCSprite* box = place(*door, frameSprite(site.edition.picture("MiniGame_Box")), position, -1);
  box->setRotation(mounting.degrees);

  if (site.dusk() && isColourMark(site.info)) {
    colourDoor(site, *door, *box);
  } else if (site.dusk() && key::tempMedal.asBool()) {
    showFrame(*door, "MiniGame_Door_Open04a.png");
    door->itemVar = block::doorOpen;
  }
  addItemBlock(site, door);
}

void placePlunger(const Site& site) {
  if (site.info != mark::plunger) return;
  CCSprite* plunger = site.make(site.edition.picture("MiniGame_Plunger"), kind::plunger, site.at(-0.5, -0.5));
  const Mounting mounting =
      findMounting([&](Cell way) { return site.itemAt(-way.x, -way.y) == gid::miniGameDoor; });
  plunger->setRotation(mounting.degrees);
  // Reads the door's own cell: a pine cone mark there tells the plunger what it gives.
  plunger->slopy = site.infoAt(-mounting.towardsPlunger.x, -mounting.towardsPlunger.y) == mark::pineCone;

  // The colour is read from the cell below, whichever way the plunger is mounted.
  if (site.dusk() && isColourMark(site.infoAt(0, 1))) {
    colourPlunger(site, *plunger, site.infoAt(0, 1) - mark::firstColour);
  } else if (site.dusk() && key::tempMedal.asBool()) {
    plunger->help = plungerPressed;
    shiftBy(*plunger, mounting.outwards() * (-plungerPressed / 16.0 * site.ts()));
  }
  site.addItem(plunger, -1);
}

}  // namespace tib
