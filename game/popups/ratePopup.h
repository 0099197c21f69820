#pragma once

#include <array>

#include "engine/core/nodes/CCLayer.h"
#include "engine/core/nodes/CCScene.h"
#include "engine/render/menus/CCMenuItemSprite.h"

namespace tib {

/// Asks for one to five stars. Five lead to the store's review, and one to a feedback mail.
class ratePopup : public CCLayer {
public:
  /// A holder with the prompt in it, to be added to the running scene. The state changes nothing.
  static CCScene* sceneWithState(int state);
  bool init() override;

private:
  void addStars(CCNode& frame);
  void addButtons();

  void pushStar(CCMenuItem* star);
  void pushRate();
  void pushClose();
  void pushEmpty();

  std::array<Ref<CCMenuItemSprite>, 5> stars;
  Ref<CCMenuItemSprite> buttonRate;
  int rateValue = 0;  ///< The stars chosen; 0 before the first choice.
};

}  // namespace tib
