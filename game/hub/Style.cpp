#include "game/hub/Style.h"

#include "game/common/Keys.h"

namespace tib::hub {
namespace {

constexpr Point duskGiftInset{67, 97};

Point lobbyGiftInset(const Edition& edition, const Layout& layout) {
  if (edition.dusk()) return duskGiftInset;
  if (layout.isTablet) return {42, 50};
  return layout.ScreenWidth == 480 ? Point(30, 60) : Point(33, 74);
}

}  // namespace

Style mapStyle(const Edition& edition, const Layout&) {
  Style style;
  style.captionsInKabel = style.showsLeagueBoard = edition.hasTournament();
  if (!edition.hasTournament()) style.sidePanel = "highscoreFake.png";
  if (edition.dusk()) style.giftInset = duskGiftInset;
  if (edition.is(3)) style.wheelGlowScale = 1.12f;
  return style;
}

Style lobbyStyle(const Edition& edition, const Layout& layout) {
  const float wheelScale = layout.iPhoneX ? 1 : 0.85f;
  const bool isPlain = key::variant.asInt() == plainVariant;
  return {.shadeOpacity = 66,
          .leftShadeX = 35,
          .charactersDrop = 104,
          .promotionCaptionDrop = 33,
          .captionsInKabel = true,
          .clockInKabel = true,
          .clockDrop = 52,
          .unlimitedSignDrop = 51.5,
          .unlimitedTimeY = 14.5,
          .cutsSurplusLives = false,
          .refillsPineCones = !isPlain,
          .spinsCoin = !isPlain,
          .opensCoinShop = key::variant.asInt() == standardVariant,
          .keepsDroppedRefresh = false,
          .giftPlacement = "Tour_Scene",
          .giftInset = lobbyGiftInset(edition, layout),
          .giftZ = 99,
          .giftPulse = {0.92f, 0.96f},
          .wheelScale = wheelScale,
          .wheelInset = layout.iPhoneX ? 36.0 : 32.0,
          .wheelPulse = {wheelScale * 1.04f, wheelScale / 1.04f},
          .wheelGrowsWhenPressed = false,
          .potStart = {98, -13},
          .potInterval = 0.4,
          .showersPrizes = false,
          .closesPreviewWhileGated = false,
          .closesPreviewLoudly = false,
          .showsLeagueBoard = !edition.is(3),
          .sidePanelSlide = 0.3,
          .boostShopShift = layout.iPhoneX ? 42.0 : 25.0};
}

}  // namespace tib::hub
