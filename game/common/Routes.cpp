/*
 * Holds the one shared table of scene makers, created empty at its first use, and changes scenes
 * through a fade.
 */
#include "game/common/Routes.h"

#include "engine/core/director/CCDirector.h"
#include "engine/world/transitions/CCTransitionFade.h"

namespace tib {

Routes& routes() {
  static Routes shared;
  return shared;
}

void fadeToScene(double seconds, CCScene* scene) {
  CCDirector::sharedDirector()->replaceScene(CCTransitionFade::transitionWithDuration(seconds, scene));
}

}  // namespace tib
