#pragma once

#include "game/hub/Hub.h"

// The chest that offers a gift for a video.

namespace tib::hub {

inline constexpr int firstGiftLevel = 7;

/// Replaces the chest when a video is on offer, and otherwise leaves things as they are.
void createDailyGift(Hub& hub);
/// The video has been watched.
void dailyGiftReward(Hub& hub);
void updateFromGift(Hub& hub);

}  // namespace tib::hub
