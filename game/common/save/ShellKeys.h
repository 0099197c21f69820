/*
 * Lets parts of the app share state through the save store: one sets a flag by its constant,
 * another reads it by the same constant, and no pointer passes between them. Nothing here tells a
 * reader of a change; the value is fetched anew at each read. A key that was never written reads
 * as zero, so a flag counts as false until some code sets it, and exists() tells an unset entry
 * from one that was set to false. The store knows the texts only, so they keep their spelling even
 * where the constant is named differently.
 */
#pragma once

#include "game/common/save/SaveKey.h"

// Save keys of the scene flags, the settings, the installation, ads and ratings.

namespace tib::key {

// Which screen and which popups are showing.
inline constexpr SaveKey inGame{"inGame"};
// Each flag is an entry of its own, so raising one clears no other; setAll() can write the same
// value to several of them in one call.
inline constexpr SaveKey mapScene{"Mapscene"};
inline constexpr SaveKey dailyChallengeScene{"dailyChallengeScene"};
inline constexpr SaveKey coinPopup{"CoinPopup"};
inline constexpr SaveKey charPopup{"charPopup"};
inline constexpr SaveKey eventPopup{"eventPopup"};
inline constexpr SaveKey heartPopup{"heartPopup"};
inline constexpr SaveKey wheelPopup{"wheelPopup"};
inline constexpr SaveKey giftPopup{"giftPopup"};
inline constexpr SaveKey giftPopupReward{"giftPopupReward"};
inline constexpr SaveKey socialPopup{"socialPopup"};
inline constexpr SaveKey comeFromMain{"comeFromMain"};
inline constexpr SaveKey recording{"recording"};
inline constexpr SaveKey eventPopupShowAble{"eventPopupShowAble"};

// Settings.
inline constexpr SaveKey sound{"Sound"};
inline constexpr SaveKey music{"Music"};
inline constexpr SaveKey notificationEnabled{"NotificationEnabled"};
inline constexpr SaveKey language{"Language"};  ///< "ENG", "GER" or "FRA".
inline constexpr SaveKey iCloud{"iCloud"};
inline constexpr SaveKey tapToContinueEnabled{"tapToContinueEnabled"};
inline constexpr SaveKey progressBar{"progressBar"};

// Edition and device.
inline constexpr SaveKey edition{"FD_Version"};
inline constexpr SaveKey duskvaleEnabled{"duskvaleEnabled"};
inline constexpr SaveKey brindlemas{"Brindlemas"};
inline constexpr SaveKey isPhone{"iPhoneV"};
inline constexpr SaveKey tileSize{"tileSize"};
inline constexpr SaveKey test{"Test"};
// Three entries are easily confused: this one, "currentVersion" below and the edition, which lies
// under "FD_Version". They share no value.
inline constexpr SaveKey version{"Version"};
inline constexpr SaveKey currentVersion{"currentVersion"};
inline constexpr SaveKey newVersionPrototype{"newVersionPrototype"};
inline constexpr SaveKey realStart{"realStart"};
inline constexpr SaveKey realRestart{"realRestart"};
inline constexpr SaveKey duskvalePromotionUp{"duskvalePromotionUp"};
inline constexpr SaveKey restartSound{"ISSoundBug"};
inline constexpr SaveKey variant{"CCSTestVersion"};

// Ads.
inline constexpr SaveKey adsEnabled{"IAPoptimizedAds"};
inline constexpr SaveKey nativeAdsEnabled{"NativeAdsEnabled"};
inline constexpr SaveKey newAdKeys{"newAdKeys"};
inline constexpr SaveKey interstitial{"Interstitial"};
inline constexpr SaveKey unlockedVideo{"UnlockedVideo"};
inline constexpr SaveKey videoOffer{"VungleHelp"};

// Ratings and social pages.
inline constexpr SaveKey rated{"Bewertet"};  ///< "TRUE" or "FALSE".
// The five keys with a number in their names are separate entries, not places in one stored array,
// so intAt() and setAt() are of no use here.
inline constexpr SaveKey lvl8Rate{"lvl8Rate"};
inline constexpr SaveKey lvl16Rate{"lvl16Rate"};
inline constexpr SaveKey lvl24Rate{"lvl24Rate"};
inline constexpr SaveKey lvl35Rate{"lvl35Rate"};
inline constexpr SaveKey lvl60Rate{"lvl60Rate"};
inline constexpr SaveKey unlockedFacebookLike{"UnlockedFacebookLike"};
inline constexpr SaveKey mapSceneRateIt{"MapSceneRateIt"};

// Tracking.
inline constexpr SaveKey analyticsTestUser{"FireBaseTestUser"};
inline constexpr SaveKey userLevelTracking{"userLevelTracking"};
inline constexpr SaveKey gameOverTracking{"gameOverTracking"};
inline constexpr SaveKey updatedUserA{"updatedUserA"};
inline constexpr SaveKey newUser4{"newUser4"};
inline constexpr SaveKey newUser5{"newUser5"};

}  // namespace tib::key
