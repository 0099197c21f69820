#pragma once

namespace tib {

struct Level;

// What stands around the map, in the order in which it is set up.

// Before the map is walked.
void setCameraBorders(Level& level);
void makeHero(Level& level);
void makeRainbows(Level& level);

// After it.
void activateStartZone(Level& level);
void makeRope(Level& level);
void trimCameraBorders(Level& level);
void startZoomedIn(Level& level);
void makeCompanions(Level& level);
void resumeAtBossFight(Level& level);
void makeAutoPauseSign(Level& level);

}  // namespace tib
