/*
 * Binds C++ names to the texts under which values lie in the save store. A constant holds no
 * value: it is a view of a string literal, fixed at compile time, and each getter or setter called
 * on it goes to the standard SaveStore at that moment. The constant may be renamed, but its text
 * must stay, or values saved earlier are no longer found; lives, for example, lie under
 * "iHerzLifes". The form of an entry is not fixed by its type either, so whoever writes and
 * whoever reads must agree on it.
 */
#pragma once

#include "game/common/save/SaveKey.h"

// Save keys of currencies, lives, timed rewards and items. See also Boosts.h and Costumes.h.

namespace tib::key {

// Currencies.
inline constexpr SaveKey gems{"tempGems"};
inline constexpr SaveKey gemUpdate{"GemUpdate"};  ///< Prices and rewards are in gems.
inline constexpr SaveKey gemUpdateText{"GemUpdateText"};
inline constexpr SaveKey coinStart{"coinStart"};
inline constexpr SaveKey currentReward{"currentReward"};
inline constexpr SaveKey totalMoney{"totalMoney"};
inline constexpr SaveKey hasPurchased{"hasPurchased"};  ///< Analytics hears of the first purchase only.

// Lives.
inline constexpr SaveKey lives{"iHerzLifes"};                 ///< Decimal text.
inline constexpr SaveKey availableHearts{"availableHearts"};  ///< The most lives that the refill gives.
// Easily mixed up with savedDateReward further down: "savedDate" and "savedDateReward" are two
// separate entries.
inline constexpr SaveKey livesRefillStart{"savedDate"};
inline constexpr SaveKey unlimitedHearts{"UnlimitedHearts"};
inline constexpr SaveKey unlimitedHeartsStart{"infinityDate"};
inline constexpr SaveKey heartVideoAvailable{"heartVideoAvailable"};

// The wheel, the gifts and the chests.
inline constexpr SaveKey spins{"Spins"};
inline constexpr SaveKey wheelAvailable{"WheelAvailable"};
inline constexpr SaveKey wheelDayTimer{"wheelDayTimer"};
inline constexpr SaveKey wheelVideoAvailable{"wheelVideoAvailable"};
inline constexpr SaveKey wheelGoldPots{"WheelGoldPots"};
inline constexpr SaveKey newWheelGoldPots{"newWheelGoldPots"};
inline constexpr SaveKey giftAvailable{"GiftAvailable"};
inline constexpr SaveKey giftDayTimer{"giftDayTimer"};
inline constexpr SaveKey giftVideoAvailable{"giftVideoAvailable"};
inline constexpr SaveKey dailyGiftCount{"dailyGiftCount"};
inline constexpr SaveKey currentDay{"currentDay"};
inline constexpr SaveKey startWithReward{"startWithReward"};
inline constexpr SaveKey savedDateReward{"savedDateReward"};
inline constexpr SaveKey backToMenuDate{"backToMenuDate"};
inline constexpr SaveKey chestDateA{"schatzDateA"};
inline constexpr SaveKey chestDateB{"schatzDateB"};
inline constexpr SaveKey savedPots{"savedPots"};

// Boosts and costumes, beyond the keys that each has of its own.
inline constexpr SaveKey selectedBoost{"selectedBoost"};
inline constexpr SaveKey freeTimeBacks{"freeTimeBacks"};
inline constexpr SaveKey quickChoose{"QuickChoose"};
// The text bears no likeness to the constant's name, so a search through stored data has to use it
// exactly as it is spelled here.
inline constexpr SaveKey pineConeBoostUsed{"bockerlBoos"};
inline constexpr SaveKey characterInfoUpdate{"characterInfoUpdate"};
inline constexpr SaveKey redChar{"RedChar"};

// Items.
inline constexpr SaveKey jumpItem{"IAPJumpItem"};
// Each item down to timeBonus has two entries, the second with the ending Enabled. They are
// independent: writing one leaves the other as it was.
inline constexpr SaveKey jumpItemEnabled{"IAPJumpItemEnabled"};
inline constexpr SaveKey speedItem{"IAPSpeedItem"};
inline constexpr SaveKey speedItemEnabled{"IAPSpeedItemEnabled"};
inline constexpr SaveKey magnetItem{"IAPMagnetItem"};
inline constexpr SaveKey magnetItemEnabled{"IAPMagnetItemEnabled"};
inline constexpr SaveKey helmetItem{"IAPHelmetItem"};
inline constexpr SaveKey helmetItemEnabled{"IAPHelmetItemEnabled"};
inline constexpr SaveKey packItem{"IAPPackItem"};
inline constexpr SaveKey packItemEnabled{"IAPPackItemEnabled"};
inline constexpr SaveKey timeBonus{"IAPTimeBonus"};
inline constexpr SaveKey timeBonusEnabled{"IAPTimeBonusEnabled"};
inline constexpr SaveKey unlockBonusLevels{"IAPUnlockBonusLevels"};
inline constexpr SaveKey noAds{"IAPNoAds"};
inline constexpr SaveKey inShop{"inShop"};
inline constexpr SaveKey shopEnabled{"ShopEnabled"};
inline constexpr SaveKey somethingRestored{"somethingRestored"};

}  // namespace tib::key
