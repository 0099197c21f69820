#pragma once

#include "game/hub/Hub.h"

// The balance in the top left corner, and the shop button behind it.

namespace tib::hub {

void addCounter(Hub& hub);
/// With the marker of the deal. Also schedules `updateCoinEvent`.
void addShopButton(Hub& hub);
/// Keeps the balance readable above a shop.
void raiseCounter(Hub& hub);

/// For the screen's `Animation`, every 0.1 s: rolls the number and turns the coin.
void animateCounter(Hub& hub);
/// The next number on the way from `shown` to `target`.
int rolledTowards(int shown, int target);

/// Reads the balance, celebrates a gain, and gives the screen back after a popup.
void updateCoins(Hub& hub);
/// Coins or gems that burst from the counter.
void showerPrize(Hub& hub);

bool isDealDay(const Hub& hub);

}  // namespace tib::hub
