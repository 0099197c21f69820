#pragma once

#include "game/common/Costumes.h"
#include "game/level/state/Gids.h"
#include "game/level/state/ObjectList.h"
#include "game/level/state/Terrain.h"

namespace tib {

/// `Zustand`. The codes between the first and the last of a cycle are its frames.
namespace pose {

inline constexpr int idle = 1;
inline constexpr int rising = 4;
inline constexpr int falling = 5;
inline constexpr int wallSlide = 6;
inline constexpr int dead = 7;
inline constexpr int firstSwim = 8;
inline constexpr int lastSwim = 13;
inline constexpr int firstRope = 14;
inline constexpr int lastRope = 23;
inline constexpr int firstRun = 24;
inline constexpr int lastRun = 31;
inline constexpr int cannonBall = 32;
inline constexpr int firstLongIdle = 33;
inline constexpr int lastLongIdle = 39;

}  // namespace pose

/// `secondJump`: which jump the hero is in.
namespace jumpState {

inline constexpr int usedUp = 0;
inline constexpr int grounded = 1;
inline constexpr int first = 2;
inline constexpr int second = 3;
inline constexpr int bounced = 5;
inline constexpr int swimStroke = 10;

}  // namespace jumpState

/// What the worn costume, and in edition 2 the player's progress, let the hero do.
struct Outfit {
  Costume characterType = Costume::original;  ///< Stays `original` in edition 1.
  bool isKidTib = false;
  bool isSuperTib = false;
  bool beganAsSuperTib = false;  ///< The power is his costume's, and outlasts a pickup's.
  bool isColleen = false;
  bool fourFrameSwim = false;
  bool bulletcaseEnabled = false;
  bool Wallride = true;
  bool Enterhacken = true;  ///< He has the grappling hook.
  /// The sheet of frames that he began the level in; empty in edition 1.
  std::string sheet;
};

/// The cells around the hero as `Collision` last found them. Walking enemies use the feet as scratch.
struct Probes {
  Cell pos1;  ///< Right foot.
  Cell pos3;  ///< Left foot.
  Cell pos2;  ///< Right of the head.
  Cell pos4;  ///< Left of the head.
  Cell pos6;  ///< Middle of the head.
  Cell pos7;  ///< Left side.
  Cell pos8;  ///< Right side.
};

/// Frames left of each power-up and of the grace after a hit.
struct Powers {
  int immortal = 0;  ///< Above 60 he also defeats what he touches.
  int immortalKill = 0;
  int magnetTime = 0;
  int gravityTime = 0;
  int runFaster = 0;
  int jumphigher = 0;
  float superTibTime = 0;

  /// What a bought item starts its timer at.
  static constexpr int endless = 9999999;
};

struct Rope {
  bool Schwingen = false;  ///< He swings.
  int selectedRope = -1;   ///< In `ropePointArray`.
  float angleSpeed = 0;
  float ropeLaenge = 0;  ///< How far the hook has flown.
  Ref<CCSprite> Haken;   ///< The hook.
  Ref<CCSprite> ropeEnd;
  ObjectList<> SeilArray;  ///< The rope's segments.
};

/// Duskvale's two shamrocks, which trail the hero and stand for his hearts.
struct Companions {
  Ref<CCSprite> Herz_2;
  Ref<CCSprite> Herz_3;
  bool Herz_2Movement = false;
  bool Herz_3Movement = false;
  bool calculateHerzScale = false;
};

struct Hero {
  Ref<CCSprite> Player;
  Ref<CCSprite> playersHat;
  Ref<CCSprite> bubble;

  Outfit outfit;
  Probes probes;
  Powers powers;
  Rope rope;
  Companions companions;

  // His picture.
  int Zustand = pose::idle;  ///< His state.
  float image_walk = 25;
  float standAnimation = 0;
  int idleAniTwo = 0;

  // Running. A speed is positive while its direction is held and negative while it runs out.
  float right = 0;
  float left = 0;
  bool rightState = false;
  bool leftState = false;
  float xMove = 0;         ///< Points a second, like `yMove`.
  float xMoveSchraeg = 0;  ///< The last `xMove`, for the slope step.
  float maxSpeed = 0;
  float maxSpeedCounter = 0;
  int fieberMode = 0;  ///< Frames of duskvale's fever.
  bool speedRunning = false;
  bool rollJumpEnabled = false;
  int aufSchraeg = 0;          ///< Not 0 on a slope.
  bool schraegRutsch = false;  ///< He slides down a slope.

  // Jumping and falling.
  float yMove = 0;
  bool isJumping = false;
  bool isFalling = true;
  bool TouchJump = false;
  bool pressJump = false;
  int jumptime = 0;
  int secondJump = jumpState::grounded;
  float jumpspeed = 0;
  float jumpFaktor = 42;
  float fallspeed = 0;
  int isSwimming = 0;  ///< Frames in the water.
  bool wallRidingLeft = false;
  bool wallRidingRight = false;
  float WallridingSpeed = 0;
  int walljumpDelay = 0;

  // Being carried.
  bool OnPlatForm = false;
  Point platformMove;
  bool isInPortal = false;
  float kanoneActivated = 0;  ///< Not 0 from a cannon's launch until he stands.
  bool kanonenBoosterEnabled = false;
  Point goToCanonBoost;
  bool bubbleForwardBoost = false;
  bool bubbleForwardBoostStart = false;
  float bubbleForwardBoostSpeed = 0;
  bool bubbleWon = false;

  bool TouchShoot = false;
  int BulletTag = 1;
  /// From his death until a continue. `Zustand` cannot tell: the rest of that frame may still pose him.
  bool isDead = false;

  Point position() const { return Player->position(); }
  bool swims() const { return isSwimming != 0; }
  bool isAtRest() const { return right == 0 && left == 0; }
  bool isAirborne() const { return isJumping || isFalling; }
  bool isOnGround() const { return !isAirborne() && !rope.Schwingen; }
  bool ridesWall() const { return wallRidingLeft || wallRidingRight; }
  /// Only duskvale counts `fieberMode` up.
  bool hasFever() const { return fieberMode > 120; }
  bool isFeverRolling() const { return hasFever() && rollJumpEnabled; }
  bool isCurledUp() const { return isFeverRolling() && jumpspeed < 3; }

  /// The start of a jump, a bounce or a launch.
  void startRising(float speed) {
    isJumping = true;
    isFalling = false;
    jumpspeed = speed;
  }
  void startFalling() {
    isJumping = false;
    isFalling = true;
  }
};

/// The fixed step by which the hero's speeds become distances, in seconds.
inline constexpr float delta = 1.0f / 61;

}  // namespace tib
