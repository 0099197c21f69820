#include "game/app/Wiring.h"

#include "game/common/Routes.h"

namespace tib {

void wireScreens() {
  routes() = {};

  // The menu.

  // The map.

  // The lobby and its start gift.

  // The level.
}

}  // namespace tib
