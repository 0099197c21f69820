#include "game/app/Wiring.h"

#include "game/common/Routes.h"
#include "game/menu/MenuScene.h"

namespace tib {

void wireScreens() {
  routes() = {};

  // The menu.
  routes().menuScene = MenuScene::sceneWithState;

  // The map.

  // The lobby and its start gift.

  // The level.
}

}  // namespace tib
