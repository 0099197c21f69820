#pragma once

#include "engine/render/menus/CCMenuItemSprite.h"
#include "engine/render/sprites/CCSprite.h"
#include "game/common/Layout.h"

namespace tib {

/// Tells a returning player that the saved coins have become gems. It takes every tap until it is closed.
class UpdateNotice : public CCSprite {
public:
  static UpdateNotice* notice(const Layout& layout);
  bool initWithLayout(const Layout& layout);

private:
  void pushClosePopup();
  void pushClosePopupBig() { pushClosePopup(); }

  Ref<CCMenuItemSprite> PlayGemButton;
};

}  // namespace tib
