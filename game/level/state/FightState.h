#pragma once

namespace tib {

/// How the fight against a level's guardian, wizard or boss stands.
struct Fight {
  enum class Phase { waiting, takingOff, idle, running, attacking, stunned, beaten, over };

  Phase phase = Phase::waiting;
  int ticks = 0;       ///< In this phase.
  float health = 1;    ///< The bar as last seen: a shorter one means a hit.
  int guardTicks = 0;  ///< Until it can be hit again.
  int supplyTicks = 0;
  /// Where it stood on the map when the fight began.
  double homeX = 0;
  double homeY = 0;
  double anchorY = 0;
};

}  // namespace tib
