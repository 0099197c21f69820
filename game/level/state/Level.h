#pragma once

#include <array>
#include <vector>

#include "game/common/Missions.h"
#include "game/level/state/FightState.h"
#include "game/level/state/World.h"
#include "platform/host/Touch.h"

namespace tib {

class CCMenuItemImage;
class gameGUI;
class gameTutorial;

struct Outcome {
  bool Gewonnen_ = false;  ///< Won.
  bool bossFight = false;
  bool BossFirstSee = false;
  int lastBossEnemyCount = 0;
  int potsInThisParts = 0;
};

struct Checkpoints {
  /// The plain variant's fixed checkpoint, on the map.
  Point Checkpoint{99999, 0};
  int checkpoint = 0;  ///< It has been reached.
  Ref<CCSprite> CheckFlag;
  /// The pole that boost D plants. Null in the plain variant.
  Ref<CCSprite> mapFlagPole;
  bool flagUsed = false;
  int flagDelay = 0;            ///< Frames until the next flag.
  bool makeBoostDasap = false;  ///< A flag is to be planted as soon as he stands.
};

/// One frame of the hero's trail.
struct timeBackRecord {
  Point levelPoint;
  Point playerPoint;
  bool timeBackAvailable = false;  ///< Safe ground.
  float TibScale = 0;
  int Zustand = 0;
  int isSwimmingVar = 0;
};

struct Rewind {
  static constexpr int mostRecords = 25000;

  std::vector<timeBackRecord> timeBackArray = std::vector<timeBackRecord>(mostRecords);
  int timeBackArrayCount = 1;
  bool timeBackEnabled = false;
  int timeBackMinimumFrames = 0;
  int timeBackAnzahl = 0;  ///< Steps played.

  // Duskvale's flickering bands, and their sound.
  Ref<CCSprite> rewind1;
  Ref<CCSprite> rewind2;
  uint32_t rewindEffekt = 0;
};

/// Edition 1 pauses itself when the player lets go for long.
struct AutoPause {
  bool tapToContinueEnabled = false;
  int tapToContinueCount = 0;  ///< Idle frames.
  Ref<CCSprite> tapToContinue;
  Ref<CCMenuItemImage> tapToContinueButton;
};

struct Hints {
  int tutorialShow = 0;   ///< The tutorial level's hint that is still to come.
  int tutorialPause = 0;  ///< Not 0 while such a hint holds the world still.
  int tutorialPlatSpeed = 0;
  Ref<gameTutorial> newGameTutorial;
  /// By hint number: its sign has been read, and is quiet until the hero has walked away.
  std::array<bool, 9> Tutorial = {};
  int currentGid = 0;  ///< Despite the name: the column of the last sign.
};

/// The fingers on the level's own zones. The controls ignore them while the level is paused or a hint holds
/// it, and take up those on the arrows when they open again, when a rewind ends and when the bubble sets the
/// hero down; with them, those that came down where the level could not hear them (the fade into it, a panel
/// that has gone since).
struct HeldFingers {
  TouchSet down;
  bool controlsWereOpen = false;  ///< At the last frame.
  bool wasInBubble = false;       ///< At the last frame.
};

/// The daily missions' counters, `tournament_KilledBeetle` and the rest.
struct MissionTally {
  std::array<int, missionCount> counts = {};
  std::array<int, missionCount> saved = {};  ///< `counts` as of the last load or save.
  int tournamentHelpStartTime = 0;
  bool tournamentHelpNoKill = false;
  bool tournamentHelpNoShoot = false;
  bool tournamentHelpNoLeft = false;
  bool tournamentHelpNoDoubleJump = false;
  bool tournamentHelpNoBrick = false;

  int& operator[](Mission mission) { return counts[static_cast<size_t>(mission)]; }
};

/// The whole state of one run: the world, and the rules and the interface around it. It lives as long as
/// the level's layer, so an action on any node of the level may refer to it.
struct Level : World {
  using World::World;

  Ref<gameGUI> newgameGUI;
  Outcome outcome;
  Fight fight;
  Checkpoints checkpoints;
  Rewind rewind;
  AutoPause autoPause;
  Hints hints;
  HeldFingers fingers;
  MissionTally missions;

  gameGUI& gui() const;
  /// A menu, a panel or a hint is up. The intro also pauses, but lets the hero fall into place.
  bool isHalted() const;
};

}  // namespace tib
