/*
 * Reads the pause state through gameGUI, which Level.h only forward-declares.
 */
#include "game/level/state/Level.h"

#include "game/gui/gameGUI.h"

namespace tib {

gameGUI& Level::gui() const { return *newgameGUI; }

bool Level::isHalted() const { return gui().Pause() && !gui().Intro(); }

}  // namespace tib
