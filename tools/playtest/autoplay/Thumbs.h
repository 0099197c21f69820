#pragma once

#include "game/level/state/Level.h"
#include "platform/host/KeyFingers.h"

namespace tib {

class Playtest;

/// What a player holds during one frame.
struct Input {
  int8_t direction = 0;  ///< −1 left, 1 right.
  bool jumps = false;
  bool shoots = false;

  bool operator==(const Input&) const = default;
};

/// Turns inputs into touches on a level's controls. Whatever else asks for a touch, such as a hint, gets one.
class Thumbs {
public:
  Thumbs(Playtest& playtest, const Level& level) : _playtest(playtest), _level(level) {}

  /// Once before each frame.
  void touch(Input input);
  void liftAll();

private:
  void hold(Control control, bool isHeld);
  void dismissWhatIsInTheWay();
  void stayAwake();

  Playtest& _playtest;
  const Level& _level;
  int _framesHeldUp = 0;
};

}  // namespace tib
