/*
 * Derives a screen's measures from the window's size and two saved values, so the tile size must
 * be in the save store before a layout is asked for.
 */
#include "game/common/Layout.h"

#include "engine/core/director/CCDirector.h"
#include "game/common/Keys.h"

namespace tib {

Layout Layout::current() {
  const Size window = CCDirector::sharedDirector()->winSize();
  Layout layout;
  layout.ScreenWidth = static_cast<float>(window.width);
  layout.ScreenHeight = static_cast<float>(window.height);
  layout.tileSize = key::tileSize.asFloat();
  // A tile of 54 gives 2, so `scaled(10, 5)` becomes (20, 10).
  layout.tileFactor = layout.iPadFactor = layout.tileSize / 27;
  layout.isTablet = !key::isPhone.asBool();
  layout.iPhoneX = static_cast<int>(window.width) == 692;
  if (layout.iPhoneX) {
    layout.iPhoneXOffset = 30 * layout.tileFactor;
    layout.iPhoneXOffsetHome = 18 * layout.tileFactor;
  }
  return layout;
}

}  // namespace tib
