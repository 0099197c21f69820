#pragma once

#include "game/common/save/SaveKey.h"

// Save keys of the player's progress. The spelling of a key is part of the save format.

namespace tib::key {

// Slot 1's keys that every screen treats as global. All slots are in Slots.h.
inline constexpr SaveKey highestLevel{"1tempLevel"};  ///< Integer or decimal text.
inline constexpr SaveKey coinPurse{"1tempCoins"};     ///< Integer or decimal text.
inline constexpr SaveKey timeLeft{"1tempTime"};
inline constexpr SaveKey immortalTime{"1tempImmortalTime"};  ///< Carried into the next part of a level.
inline constexpr SaveKey potsInThisParts{"1tempPotsInThisParts"};

// What the map, the lobby and the menu hand to a level, and get back.
inline constexpr SaveKey currentSlot{"currentSlot"};  ///< 1 to 3, or 4 in a multiplayer run.
inline constexpr SaveKey currentLevel{"currentLevel"};
inline constexpr SaveKey selectedLevel{"selectedLevel"};  ///< Decimal text.
inline constexpr SaveKey levelPart{"levelPart"};
inline constexpr SaveKey bonusLevel{"BonusLevel"};  ///< The bonus level's number, or 0.
inline constexpr SaveKey alternativeLevel{"alternativeLevel"};
inline constexpr SaveKey alternativeRoute1{"ALternativ1B"};
inline constexpr SaveKey alternativeRoute4{"ALternativ4B"};
inline constexpr SaveKey bossFight{"Bossfight"};
inline constexpr SaveKey checkpointMapX{"xCheckPointMap"};
inline constexpr SaveKey checkpointMapY{"YCheckPointMap"};
inline constexpr SaveKey checkpointPlayerX{"xCheckPointPlayer"};
inline constexpr SaveKey checkpointPlayerY{"YCheckPointPlayer"};
inline constexpr SaveKey specialTileA{"specialTileA"};
inline constexpr SaveKey specialTileB{"specialTileB"};
inline constexpr SaveKey specialTileC{"specialTileC"};
inline constexpr SaveKey specialTileD{"specialTileD"};
inline constexpr SaveKey specialTiles[] = {specialTileA, specialTileB, specialTileC, specialTileD};
inline constexpr SaveKey successLevel{"SuccessLevel"};  ///< The highest level reported as reached.
inline constexpr SaveKey newLevel{"newLevel"};          ///< "TRUE" or "FALSE".
inline constexpr SaveKey mapLevelAnimation{
    "mapLevelAnimation"};                         ///< Where the map's walk starts, as decimal text.
inline constexpr SaveKey maxLevels{"maxLevels"};  ///< Decimal text.
inline constexpr SaveKey endLevel{"endLevel"};
inline constexpr SaveKey levelPerBonus{"levelPerBonus"};
inline constexpr SaveKey slotStart{"SlotStart"};
inline constexpr SaveKey firstDeath{"firstDeath"};
inline constexpr SaveKey timeTries{"timeTries"};  ///< Paid continues so far.
inline constexpr SaveKey dayOfTheYear{"dayOfTheYear"};
inline constexpr SaveKey mapZoom{"zoomFaktor"};
inline constexpr SaveKey mergeTileMaps{"mergeTileMaps"};  ///< The run is a daily challenge.

// Arrays by level or world, from index 0.
inline constexpr SaveKey potCodes{"GoldtoepfeArray"};
inline constexpr SaveKey potsPerWorld{"potsPerWorldArray"};
inline constexpr SaveKey levelTries{"LevelTrys"};
inline constexpr SaveKey alternativePotCodes{"altLevelArray"};
inline constexpr SaveKey medals{"MedalArray"};
inline constexpr SaveKey friendLevels{"friendsArray"};

// Lifetime counters.
inline constexpr SaveKey totalPoints{"Points"};
inline constexpr SaveKey totalCoins{"Coins"};
inline constexpr SaveKey totalLevels{"Levels"};
inline constexpr SaveKey totalKills{"Kills"};
inline constexpr SaveKey totalBlocks{"Steine"};
inline constexpr SaveKey totalItems{"Items"};
inline constexpr SaveKey totalPots{"Goldtoepfe"};
inline constexpr SaveKey playedTime{"playedTime"};  ///< Minutes.

// The tutorial.
inline constexpr SaveKey tutorialVar{"tutorialVar"};  ///< The step, 1 to 5, or 0 when done.
inline constexpr SaveKey tutorialFinish{"tutorialFinish"};
inline constexpr SaveKey tutorial{"Tutorial"};
inline constexpr SaveKey tutorialTracking{"tutorialTracking"};
inline constexpr SaveKey tutLevelA{"tutLevelA"};
inline constexpr SaveKey tutLevelB{"tutLevelB"};
inline constexpr SaveKey tutLevelC{"tutLevelC"};
inline constexpr SaveKey tutLevelD{"tutLevelD"};
inline constexpr SaveKey tutLevelE{"tutLevelE"};
inline constexpr SaveKey tutLevelBShowed{"tutLevelBShowed"};
inline constexpr SaveKey tutLevelCShowed{"tutLevelCShowed"};
inline constexpr SaveKey tutLevelDShowed{"tutLevelDShowed"};
inline constexpr SaveKey tutLevelEShowed{"tutLevelEShowed"};
/// By tutorial step, from 2.
inline constexpr SaveKey lessonsShown[] = {tutLevelBShowed, tutLevelCShowed, tutLevelDShowed,
                                           tutLevelEShowed};
inline constexpr SaveKey firstTimeTutorialFlag{"firstTimeTutorialFlag"};

}  // namespace tib::key
