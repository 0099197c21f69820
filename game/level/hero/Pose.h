#pragma once

#include <string_view>

// The hero's picture for each `Zustand`: a named frame, or in edition 1 a rectangle of his sheet.

namespace tib {

struct World;

/// Changes only the picture. He keeps the one he has for a pose that the edition lacks. Edition 1 has four
/// run pictures, from `pose::firstRun` on.
void showPose(World& world, int Zustand);
/// Changes the picture and `Zustand`.
void takePose(World& world, int Zustand);

/// The picture with which every run begins; sets `image_walk` to 0.
void takeRunStartPose(World& world);
/// Standing, or the start of a run while he has any speed.
void takeGroundPose(World& world);
/// `pose::rising`, or the ball near the top of a fever roll.
void takeRisingPose(World& world);

/// Shows "Tib_Hat_<variant>.png" on the hat, or the helmet's frame at four hearts.
void showHat(World& world, int iHerz, std::string_view variant = "Standard");

}  // namespace tib
