#include "game/level/state/Level.h"

#include "game/gui/gameGUI.h"

namespace tib {

gameGUI& Level::gui() const { return *newgameGUI; }

}  // namespace tib
