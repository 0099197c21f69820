/*
 * Maps the hero's state number `Zustand` to a picture. `showPose` changes the sprite alone, and
 * `takePose` also records the number, which other code reads to learn what he is doing. The
 * remaining functions choose a pose from his state and go through these two. Editions with hero
 * frames look up a name, and the other one cuts a rectangle from a sheet.
 */
#include "game/level/hero/Pose.h"

#include <fmt/core.h>

#include "game/common/Nodes.h"
#include "game/level/state/World.h"

namespace tib {
namespace {

/// By `Zustand`, from 1.
constexpr std::string_view frameNames[] = {
    "Tib_Idle_0001.png",  "Tib_Idle_0002.png",  "Tib_Idle_0003.png",  "Tib_Jump_0001.png",
    "Tib_Jump_0002.png",  "Tib_Jump_0003.png",  "Tib_Dead.png",       "Tib_Swim_0001.png",
    "Tib_Swim_0002.png",  "Tib_Swim_0003.png",  "Tib_Swim_0004.png",  "Tib_Swim_0005.png",
    "Tib_Swim_0006.png",  "Tib_Rope_0001.png",  "Tib_Rope_0002.png",  "Tib_Rope_0003.png",
    "Tib_Rope_0004.png",  "Tib_Rope_0005.png",  "Tib_Rope_0007.png",  "Tib_Rope_0008.png",
    "Tib_Rope_0009.png",  "Tib_Rope_0010.png",  "Tib_Rope_0011.png",  "Tib_Run_0001.png",
    "Tib_Run_0002.png",   "Tib_Run_0003.png",   "Tib_Run_0004.png",   "Tib_Run_0005.png",
    "Tib_Run_0006.png",   "Tib_Run_0007.png",   "Tib_Run_0008.png",   "Tib_Cannon.png",
    "Tib_Idle2_0001.png", "Tib_Idle2_0002.png", "Tib_Idle2_0003.png", "Tib_Idle2_0004.png",
    "Tib_Idle2_0005.png", "Tib_Idle2_0006.png", "Tib_Idle2_0007.png", "Tib_Idle_0004.png",
    "Tib_Idle_0005.png"};

/// Edition 1's sheet, in points at tile size 27.
constexpr struct {
  // The rectangles are looked up by this number and not by position, so their order is free and
  // numbers may be left out.
  int Zustand;
  Rect rect;
} sheetRects[] = {{pose::idle, {22, 0, 37, 53}},
                  {pose::rising, {22, 109, 37, 53}},
                  {pose::falling, {22, 163, 37, 53}},
                  {pose::dead, {138, 0, 48, 54}},
                  {pose::firstRun, {20, 1, 41, 53}},
                  {pose::firstRun + 1, {182, 1, 41, 53}},
                  {pose::firstRun + 2, {182, 55, 41, 53}},
                  {pose::firstRun + 3, {20, 55, 41, 53}},
                  {pose::firstLongIdle, {130, 163, 37, 53}},
                  {pose::firstLongIdle + 1, {184, 163, 37, 53}},
                  {pose::firstLongIdle + 2, {130, 163, 37, 53}}};

}  // namespace

void showPose(World& world, int Zustand) {
  CCSprite& sprite = *world.hero.Player;
  if (world.edition.hasHeroFrames()) {
    // `Zustand` counts from 1 and the table from 0, so 40 shows entry 39, "Tib_Idle_0004.png". A
    // number outside the table leaves the picture as it is.
    if (Zustand >= 1 && Zustand <= std::ssize(frameNames)) showFrame(sprite, frameNames[Zustand - 1]);
    return;
  }
  for (const auto& entry : sheetRects) {
    // The table is in points, so the rectangle is scaled to the size of the loaded sheet.
    if (entry.Zustand == Zustand) sprite.setTextureRect(entry.rect * world.layout.iPadFactor);
  }
}

void takePose(World& world, int Zustand) {
  showPose(world, Zustand);
  world.hero.Zustand = Zustand;
}

// With hero frames the run opens on its fifth picture, yet `Zustand` is set to the first. This is
// why it calls `showPose` and not `takePose`.
void takeRunStartPose(World& world) {
  showPose(world, world.edition.hasHeroFrames() ? pose::firstRun + 4 : pose::firstRun);
  world.hero.Zustand = pose::firstRun;
  world.hero.image_walk = 0;
}

void takeGroundPose(World& world) {
  world.hero.isAtRest() ? takePose(world, pose::idle) : takeRunStartPose(world);
}

void takeRisingPose(World& world) {
  takePose(world, world.hero.isCurledUp() ? pose::cannonBall : pose::rising);
}

// Four hearts select "Tib_Helm_<variant>.png", and other counts the hat. Without hero frames the
// call does nothing.
void showHat(World& world, int iHerz, std::string_view variant) {
  if (!world.edition.hasHeroFrames()) return;
  showFrame(*world.hero.playersHat, fmt::format("Tib_{}_{}.png", iHerz == 4 ? "Helm" : "Hat", variant));
}

}  // namespace tib
