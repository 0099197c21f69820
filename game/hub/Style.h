#pragma once

#include <cstdint>
#include <string_view>

#include "game/common/Edition.h"
#include "game/common/Layout.h"

namespace tib::hub {

/// Everything in which the shared controls of the map and the lobby differ. Lengths are design points.
struct Style {
  uint8_t shadeOpacity = 96;
  double leftShadeX = 80;
  double charactersDrop = 103;  ///< Below the top edge.
  double promotionCaptionDrop = 32;
  bool captionsInKabel = false;

  bool clockInKabel = false;
  double clockDrop = 51;  ///< Of the countdown and of the infinity sign, below the top edge.
  double unlimitedSignDrop = 51;
  double unlimitedTimeY = 13.5;  ///< Within the sign.
  bool cutsSurplusLives = true;

  bool refillsPineCones = true;
  bool spinsCoin = true;
  bool opensCoinShop = true;
  /// An `updateCoins` that finds the gate shut is made up for when it opens.
  bool keepsDroppedRefresh = true;

  std::string_view giftPlacement = "Map_Scene";
  Point giftInset{33, 97};  ///< From the top left corner.
  int giftZ = 6;
  float giftPulse[2] = {1.04f, 0.96f};

  float wheelScale = 1;
  double wheelInset = 36;
  float wheelPulse[2] = {1.04f, 0.96f};
  bool wheelGrowsWhenPressed = true;
  float wheelGlowScale = 0.72f;
  Point potStart;            ///< From the middle of the screen.
  double potInterval = 0.2;  ///< Seconds.
  bool showersPrizes = true;

  bool closesPreviewWhileGated = true;
  bool closesPreviewLoudly = true;
  std::string_view sidePanel = "highscoreDailyChallenge.png";
  bool showsLeagueBoard = true;
  double sidePanelSlide = 0.25;  ///< Seconds.
  double boostShopShift = 0;     ///< Outside duskvale.
};

Style mapStyle(const Edition& edition, const Layout& layout);
Style lobbyStyle(const Edition& edition, const Layout& layout);

}  // namespace tib::hub
