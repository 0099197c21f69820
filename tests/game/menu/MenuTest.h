/*
 * Opens the menu for its tests and catches its two ways out. The map route counts its calls and
 * the level route keeps the requested level, and both return empty scenes. The page helper presses
 * and then waits, as the menu changes pages with a delay.
 */
#pragma once

#include "engine/core/math/PointMath.h"
#include "engine/render/sprites/CCSpriteFrameCache.h"
#include "game/common/Routes.h"
#include "game/menu/MenuScene.h"
#include "tests/support/GameTest.h"

namespace tib {

/// The menu, with empty scenes behind its ways out.
class MenuTest : public GameTest {
protected:
  void openMainMenu(const Entries& entries = {}) {
    launch(entries);
    routes().mapScene = [this] {
      ++mapsOpened;
      return CCScene::node();
    };
    routes().levelScene = [this](const LevelRequest& request) {
      levelOpened = request.level;
      return CCScene::node();
    };
    // The tap cuts the opening short: without it Play is still not live after 1.2 seconds.
    tap(designPointToScreen({400, 200}));
    wait(1);
    // Drops the sounds of the opening, so a test hears only its own.
    sounds();
  }

  void pressAndWait(std::string_view action) {
    press(action);
    wait(1.1);
  }

  /// A sprite in the scene that has this frame, or null.
  CCSprite* spriteOf(std::string_view frame) const {
    const CCSpriteFrame* wanted = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
    for (CCSprite* sprite : findAll<CCSprite>()) {
      if (sprite->isFrameDisplayed(wanted)) return sprite;
    }
    return nullptr;
  }

  int mapsOpened = 0;
  // Stays empty until a level is requested, which keeps "none" apart from any level number.
  std::optional<int> levelOpened;
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  // Computed positions carry rounding errors, so each axis may be off by just under 0.01.
  return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

}  // namespace tib
