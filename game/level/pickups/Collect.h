#pragma once

#include "platform/base/Geometry.h"

namespace tib {

class CCSprite;
struct Level;

/// Gives the hero what a pickup holds, and takes it out of play.
void collect(Level& level, CCSprite& pickup);

/// A broken item block gives up what it hid: coins are collected at once, and a power-up hops out.
void releaseContents(Level& level, Point blockPosition);

}  // namespace tib
