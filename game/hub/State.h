#pragma once

#include <array>

#include "engine/core/nodes/CCLayerColor.h"
#include "engine/render/labels/CCLabelBMFont.h"
#include "engine/render/labels/CCLabelTTF.h"
#include "engine/render/menus/CCMenu.h"
#include "engine/render/menus/CCMenuItemSprite.h"

// The nodes and numbers of a hub, by concern. A button that a screen or an edition lacks is null.

namespace tib::hub {

inline constexpr int availableHearts = 10;

/// The buttons around the edge, which popups hide.
struct Controls {
  Ref<CCSpriteBatchNode> shades;
  Ref<CCSprite> MapBlackBack;
  Ref<CCSprite> MapBlackBackBottom;
  Ref<CCSprite> MapBlackBackBottomRight;
  Ref<CCMenuItem> BackButton;
  Ref<CCMenuItem> locateButton;  ///< In the lobby, the play button.
  Ref<CCMenuItem> changeCharacter;
  Ref<CCSprite> charUpdateBG;  ///< Its count of new costumes.
  Ref<CCMenuItem> Button_ChangeMode;
  Ref<CCMenuItem> FB_Button;  ///< Asks for a rating.
  Ref<CCMenuItem> PromoA;
  Ref<CCMenu> PromoMenu;
  Ref<CCMenuItem> dailyGiftButton;
  Ref<CCSprite> mapAllPots;
};

struct Lives {
  int iHerzLifes = 0;
  int Zeitdifferenz = 0;  ///< Seconds to the next life.
  bool unlimited = false;
  Ref<CCSpriteBatchNode> heartSheet;
  std::array<Ref<CCSprite>, availableHearts> HerzLife;  ///< The hearts.
  Ref<CCSprite> timeLeftBack;
  Ref<CCLabelTTF> heartTimeLeftLabel;
  Ref<CCMenuItem> button_heart;
  Ref<CCMenu> HeartMenu;
};

/// The balance of coins or gems.
struct Counter {
  int iCoins = 0;  ///< What the label shows, or is rolling towards.
  bool refreshWasDropped = false;
  Ref<CCSprite> LifeAnimation;  ///< The icon.
  Ref<CCLabelBMFont> LifeLabel;
  Ref<CCMenuItem> button_coin;
  Ref<CCMenu> CoinMenu;
  Ref<CCSprite> eventMarker;
};

struct WheelButton {
  bool wheelAvailable = false;  ///< Charging or ready, rather than resting.
  int totalWheelPots = 0;
  int potsInFlight = 0;
  int wheelTimeDifferenz = 0;  ///< Seconds of rest left.
  Ref<CCMenuItem> wheelButton;
  Ref<CCLabelBMFont> wheelButtonCountFont;
  Ref<CCLabelBMFont> wheelButtonTimeFontStunde;  ///< Hours.
  Ref<CCLabelBMFont> wheelButtonTimeFontMinute;
};

/// The popup before a level. All null while it is closed.
struct Preview {
  Ref<CCSprite> PopUpMap;
  Ref<CCLayerColor> BlackBackColor;
  Ref<CCMenuItem> PopupCloseButton;
  Ref<CCMenuItem> PopupPlayButton;
  Ref<CCMenuItemSprite> donotAgainButton;  ///< The recording switch.
  Ref<CCSprite> highscoreFake;             ///< The side panel.
  Ref<CCMenuItem> FB_ButtonLevel;          ///< Its button.
  std::array<Ref<CCMenuItem>, 3> ButtonBoost;
};

}  // namespace tib::hub
