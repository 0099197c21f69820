#pragma once

#include "game/common/Boosts.h"
#include "game/gui/Gui.h"

// The buttons by which boosts are used and chosen.

namespace tib {

/// The children of a boost's button. The last two exist only in the restart popup.
namespace boostTag {
inline constexpr int badge = 1;
inline constexpr int count = 2;
inline constexpr int picture = 3;
inline constexpr int tick = 4;
inline constexpr int plus = 5;
}  // namespace boostTag

/// The boosts that have a button in the display.
inline constexpr std::array rowBoosts = {Boost::A, Boost::B, Boost::C, Boost::D};

/// Of the layer's action that brings the row down into the pause menu.
inline constexpr int boostDropTag = 8003;

/// Places are from the button's top left corner.
struct BoostButtonLook {
  float pictureScale;
  Point badge;
  float badgeScale;
  Point count;
  float countScale;
};

// BoostRow.cpp

void buildBoostRow(Gui& gui);
/// E borrows C's.
CCMenuItemSprite& boostButton(const Gui& gui, Boost boost);
/// The boost that a slot of the row shows and spends: duskvale's third is the flying start's, in play as in
/// the restart popup, since every press on it goes there.
Boost boostInSlot(const Gui& gui, Boost slot);
std::string boostPicture(Boost boost);
/// Gives a small button its picture, and a count that is still hidden.
void dressBoostButton(const Gui& gui, CCNode& item, std::string_view picture);
void layOutBoostButton(const Gui& gui, CCNode& item, const BoostButtonLook& look);
/// Lays a button of the row out as the display has it.
void resetBoostButton(const Gui& gui, Boost boost);
void showCount(CCNode& item, int count, bool evenIfNone = false);
/// From above the screen into the pause menu's row, whose first button stands at `x`, `down` from the top.
void dropBoostRow(const Gui& gui, double x, double down);
void raiseBoostRow(Gui& gui);

// UseBoost.cpp

/// Uses one, or ticks it in the restart popup, or opens its shop.
void pushBoost(Gui& gui, Boost boost);
void buyBoost(Gui& gui, Boost boost, int count);

// QuickButton.cpp

void createQuickButton(Gui& gui);
Point quickButtonPlace(const Gui& gui);
/// Once a frame: the button swells while it is held.
void updateQuickButton(Gui& gui);
/// In duskvale a chooser that was open comes back shortly after play resumes.
void reopenQuickChooser(Gui& gui);

// RestartPopup.cpp

void createRestartBoostMenu(Gui& gui);

}  // namespace tib
