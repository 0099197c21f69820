#pragma once

#include "game/common/save/SaveKey.h"

// Save keys that concern only the launch.

/// A migration runs while its marker is absent. What the marker holds means nothing.
namespace tib::marker {

inline constexpr SaveKey location{"LocationVar"};
inline constexpr SaveKey spending{"FireBaseUpdate"};
inline constexpr SaveKey tutorial{"GDCUpdateTwo"};
inline constexpr SaveKey robot{"GDCUpdate"};
inline constexpr SaveKey costumes{"MarioUpdate"};
inline constexpr SaveKey rewards{"CCSTestOptimizedB"};
inline constexpr SaveKey friends{"CCSTestOptimizedA"};
inline constexpr SaveKey lives{"CCSTest"};
inline constexpr SaveKey mapVariant{"mapTest"};
inline constexpr SaveKey map{"MapUpdate"};
inline constexpr SaveKey ads{"AdOptimizeUpdate"};
inline constexpr SaveKey gems{"GemUpdateVar"};
inline constexpr SaveKey giftCount{"FireBaseUpdateB"};
inline constexpr SaveKey potRewards{"ForestUpdateA"};

}  // namespace tib::marker

/// Part of the save's format, though nothing reads them any more.
namespace tib::former {

inline constexpr SaveKey askLocation{"askLocation"};
inline constexpr SaveKey lvl17Like{"lvl17Like"};
inline constexpr SaveKey firstFBPost{"firstFBPost"};
inline constexpr SaveKey firstFBPostShare{"firstFBPostShare"};
inline constexpr SaveKey facebookLike{"facebooklike"};
inline constexpr SaveKey tokenSent{"tokenSent"};
inline constexpr SaveKey newUser{"newUser"};
inline constexpr SaveKey newUser3{"newUser3"};
inline constexpr SaveKey newGATracking{"newGATracking"};
inline constexpr SaveKey newGATrackingB{"newGATrackingB"};
inline constexpr SaveKey changesUpdateA{"changesUpdateA"};
inline constexpr SaveKey mapTestVersion{"mapTestVersion"};

}  // namespace tib::former
