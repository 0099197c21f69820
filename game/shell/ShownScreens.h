#pragma once

#include "game/common/Keys.h"
#include "game/common/Screens.h"

namespace tib {

/// The live screen or popup of that kind, while its scene flag is set. A flag can outlast its screen, and a
/// screen that is fading out its flag.
template <class Screen>
Screen* shown(SaveKey flag) {
  return flag.asBool() ? Screen::sharedInstance() : nullptr;
}

inline LevelScreen* shownLevel() { return shown<LevelScreen>(key::inGame); }

}  // namespace tib
