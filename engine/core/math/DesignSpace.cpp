/*
 * Stretches a design point to the logical window, with a ratio of its own for each axis.
 */
#include "engine/core/director/CCDirector.h"
#include "engine/core/math/PointMath.h"

namespace tib {

Point designPointToScreen(Point point) {
  const Size window = CCDirector::sharedDirector()->winSize();
  return {point.x * window.width / designSize.width, point.y * window.height / designSize.height};
}

}  // namespace tib
