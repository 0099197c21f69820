#pragma once

#include <array>

#include "engine/render/sprites/CCSprite.h"
#include "game/common/Edition.h"
#include "game/common/SharedInstance.h"

namespace tib {

/// Offsets from a platform's start. Point 0 is (0, 0), and any later (0, 0) ends the path. A doubled last
/// point is a stop; a tripled one is a stop and a fall.
using PlatformPath = std::array<Point, 200>;

/// The numbers that a platform is made from, besides its mark in the map.
namespace platformKind {

inline constexpr int onWater = 1;
inline constexpr int pathCoin = 2;
inline constexpr int pathHazard = 3;
inline constexpr int delayedFall = 245;

/// A rotating platform is 10 × its number in the group + its radius in tiles; a single one with a start
/// side is `single` + 10 × that side + its radius. The last two may be added to either.
inline constexpr int single = 300;
inline constexpr int waiting = 1000;
inline constexpr int flail = 20000;

}  // namespace platformKind

/// Where a single rotating platform begins, seen from its pivot.
enum class StartSide { none, left, below, above, right };

/// Whatever follows a fixed track: platforms that shuttle, circle, sink, fall, fade or break, flails, and
/// the coins and saws that ride with them.
class gamePlatform : public CCSprite, public SharedInstance<gamePlatform> {
public:
  /// What `updatePlatform` answers when a floating platform gives way.
  static constexpr Point lilyBreaks{-100, -100};
  static constexpr Point woodBreaks{-100, -200};
  /// Frames from the first step on a floating platform until it breaks.
  static constexpr int floatingFrames = 70;

  static gamePlatform* createGamePlatform(int kind, const PlatformPath& positions) {
    return TIB_CREATE(gamePlatform, initWithType(kind, positions));
  }
  bool initWithType(int kind, const PlatformPath& positions);

  /// Moves one frame, and answers how far a hero on it is carried.
  Point updatePlatform(bool onPlatform, bool blocked);
  /// The hero has landed: starts a short dip.
  void gelandet();
  /// Puts a path platform's motion back to its start.
  void setPlatformAufStart();
  /// Hangs a chain of `count` links. `vector` leads from the pivot to the platform.
  void setChains(int count, Point vector);

  bool startedMove = false;
  bool moveEnded = false;
  bool morgenStern = false;  ///< A flail.
  float fliegtRunter = 0;    ///< The speed of its fall.

  /// The phases of the circling, one for each axis, and their signs.
  float rotationHelpX = 0;
  float rotationHelpY = 0;
  int rotationHelpDirectionX = 1;
  int rotationHelpDirectionY = 1;

private:
  struct Step {
    bool carries = false;
    Point motion;
  };

  void copyPath(const PlatformPath& positions);
  void becomeKind(int kind);
  void become(std::string_view frame, int type, float move, float counter);
  void becomeFloating(bool isLily);
  void becomeFalling(int kind);
  void becomePathPlatform();
  void becomeRotating(int kind);
  void setStartPhase(int kind);

  void rise(double distance) { setPosition(position() + Point(0, distance)); }
  void stepFading();
  void stepFalling(Step& step);
  void stepSinking(Step& step, bool blocked);
  void stepPath(Step& step);
  void advanceOnPath();
  Point pathPoint(int index) const;
  void fallFaster(Step& step);
  void stepDip(Step& step);

  void stepCircle(Step& step);
  void previewCircle(int steps);
  Point circleVelocity() const;
  void hangLink(int number, Point position);
  void stepFlailImage();

  Edition _edition;
  float tileSize = 0;
  float tileFactor = 0;
  bool seeRose = false;  ///< A water lily.
  int geldandetCounter = 0;

  PlatformPath allPositions = {};
  int gesamtStellen = 0;  ///< Points copied.
  int currentPosition = 0;
  bool forwards = true;
  bool hasAnEnd = false;
  float durchgang = 0;        ///< Frames into this segment.
  float sloped = 0;           ///< Frames that it takes.
  int speedVerlangsamen = 0;  ///< Steps of slowing down near the end.

  bool waitRotation = false;  ///< Despite the name: it turns.
  int platformNumber = 0;
  StartSide OnePlatformDirection = StartSide::none;
  int chainCount = 0;
  std::array<Ref<CCSprite>, 5> Chain;
  int animationVariable = 0;
};

}  // namespace tib
