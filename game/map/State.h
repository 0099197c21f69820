#pragma once

#include <array>
#include <vector>

#include "game/hub/Widgets.h"

// What the map knows beyond its hub, by concern. All of it is built anew for every visit.

namespace tib::worldmap {

inline constexpr int routeJustPlayed = 2;

struct Progress {
  int maxLevels = 0;
  int levelPerBonus = 0;
  int levelPerWorld = 0;
  int gotoSelectedLevel = 0;  ///< The older level that was just replayed, or 0.
  int allPotsCollected = 0;   ///< The bonus whose last pot has just been found, or 0.
  int currentPotsVar = 0;     ///< All pots found.
  bool newModeAvailable = false;

  // Duskvale's two secret routes: 0 while shut, then 1 or `routeJustPlayed`.
  int Alternativ1B = 0;
  int Alternativ4B = 0;
  bool comeFromAlternative = false;
};

/// What stands on the land.
struct Markers {
  Ref<CCSprite> playersHead;
  Point PlayersHeadGoToPositon;  ///< The origin stands for "nowhere".
  Ref<CCSpriteBatchNode> levelButtonsOptimizedBN;
  Ref<CCSpriteBatchNode> potMarks;
  Ref<CCSpriteBatchNode> MapDekoSheet;  ///< Edition 3 only.
  /// Whatever takes a tap, in the order of the cells. `ySpeed` tells the kind.
  std::vector<Ref<CCSprite>> buttonArray;
  std::vector<Ref<CCSprite>> buttonArrayFriends;
  std::vector<Ref<CCSprite>> fogArray;
  /// The label and the marks of a level just reached, which appear when the head lands.
  Ref<CCLabelBMFont> LevelFontGlobal;
  std::vector<Ref<CCSprite>> GoldGlobal;
};

namespace button {
inline constexpr float level = 0;
inline constexpr float bonus = 2.5f;
inline constexpr float friendFrame = 3.5f;
}  // namespace button

struct Camera {
  Ref<CCSprite> MapCenter;    ///< The point of the map at the window's centre, or under a pinch.
  Point bounceSrollingSpeed;  ///< Points a frame.
  bool bounceSrollingEnabled = false;
  bool StartAnimation = false;  ///< It is following the head to a new level.
};

/// Two fingers, in window points. The origin stands for "not known yet".
struct Pinch {
  Point fingerPunktA;
  Point fingerPunktB;
  float oldZoomDistance = 0;
  Point zoomCenterPositon;
};

struct Fingers {
  bool touchNochZuEarly = true;  ///< Still too early for touches.
  int fingerTest = 0;            ///< How many are down.
  int fingeronScreen = 0;        ///< 1 while one drags, 2 once another has joined it.
  bool movingEnabled = false;    ///< This touch is no tap.
  bool noBounceEnd = false;      ///< There has been a pinch since the first finger came down.
  Point currentMapLocation;
  Point currentMapLocationBeginn;
  Pinch pinch;
};

struct Bag {
  Ref<CCSprite> sprite;  ///< Null when the map lacks its level.
  hub::Caption schatzTimeLabel;
  int schatzDifferenz = 0;  ///< Seconds left.
};

struct Treasure {
  enum class Stage { none, due, paid, opening, shown };

  std::array<Bag, 2> bags;
  Stage schatzBekommen = Stage::none;  ///< How far a bag's opening has come.
  Ref<CCSprite> geschenkeSprite;       ///< The present.
};

struct League {
  int tibEloInt = 0;
  int addEloPoints = 0;  ///< Tokens that have not landed yet.
  hub::Caption eloName;
  Ref<CCSprite> tournamentUnlockedPopup;
};

/// The hint after the tutorial levels.
struct Hint {
  bool tutorialComplete = false;  ///< It is due.
  Ref<CCSprite> globalFinger;
  Ref<CCSprite> tutorialBubble;
  Ref<CCMenu> skipMenu;
};

/// What the map opens of its own accord.
struct Overlays {
  Ref<CCNode> storyPop;
  Ref<CCNode> eventMenu;  ///< The deal.
  Ref<CCNode> SocialP;
  bool rateItBool = false;
};

}  // namespace tib::worldmap
