#pragma once

#include <deque>

#include "platform/base/Random.h"
#include "tools/playtest/autoplay/Quest.h"
#include "tools/playtest/autoplay/Thumbs.h"

namespace tib {

/// A hasty player who follows the quest's route by sight and reflex. He often fails, but no two seeds fail
/// in the same way.
class Pilot {
public:
  /// `wildness` runs from 0 to 1: how likely he is to do something for no reason.
  Pilot(const Level& level, const Quest& quest, uint64_t seed, double wildness);

  Input nextInput();

private:
  bool chance(double probability) { return _random.unit() < probability; }
  int between(int least, int most) { return least + _random.below(most - least + 1); }
  double tiles(double count) const { return count * _level.ts(); }

  void doSomethingWild();
  void planJump(int frames);
  void aimAt(const Atlas::Link& link);
  Point liveTarget() const;
  const CCSprite* platformNear(Point onMap, double mostTiles) const;
  bool mustWaitForPlatform(int from) const;
  const CCSprite* threatAhead(double mostTiles, double tilesAround = 1.5) const;
  int8_t directionTo(double x, double slack) const;

  void stand(int footing);
  void leap(const Atlas::Link& link);
  void fly();
  void swim(int footing);
  bool swimRoundThreat();
  void swing(int footing);
  void fight();

  const Level& _level;
  const Quest& _quest;
  const Atlas& _atlas;
  Random _random;
  double _wildness;

  Point _feet;  ///< On the map, like all points here.
  Input _input;
  /// Inputs that have been decided on, whatever happens.
  std::deque<Input> _script;
  /// The jump button for the frames to come.
  std::deque<bool> _jumps;

  // Of the leap under way.
  Point _target;
  int _targetFooting = Atlas::nowhere;
  int _lastFooting = Atlas::nowhere;
  const Atlas::Route* _route = nullptr;
  Atlas::Hold _targetHold = Atlas::Hold::ground;
  double _brakingDistance = 0;
  /// He rises past the target's edge before he turns towards it.
  bool _risesFirst = false;
  /// How fast he lets himself fall before he jumps again.
  float _patience = 0;
  double _wariness = 2;  ///< In tiles.
  int _framesOnRope = 0;
};

}  // namespace tib
