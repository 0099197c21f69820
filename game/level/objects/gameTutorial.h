#pragma once

#include "engine/core/nodes/CCLayer.h"
#include "game/common/SharedInstance.h"

namespace tib {

/// A hint: it pauses the level and shows one picture until the player touches it away.
class gameTutorial : public CCLayer, public SharedInstance<gameTutorial> {
public:
  /// Types 1 to 5 belong to the sign posts.
  static constexpr int bossHint = 6;
  static constexpr int bubbleHint = 7;
  static constexpr int duskvaleHint = 8;

  static gameTutorial* createGameTutorial(int type) { return TIB_CREATE(gameTutorial, initWithType(type)); }
  bool initWithType(int type);

  void registerWithTouchDispatcher() override;
  bool ccTouchBegan(Touch* touch, const TouchEvent& event) override;

private:
  bool Tutorial = false;  ///< It has faded in, and may be closed.
};

}  // namespace tib
