#pragma once

namespace tib {

/// The motion of the lucky wheel, counted in frames. It speeds up by itself, runs down once it is braked,
/// and never comes to rest with the pointer on a peg.
struct WheelSpin {
  static constexpr int segmentCount = 8;
  static constexpr int segmentDegrees = 360 / segmentCount;

  /// Advances one frame. Answers whether the pointer snapped off a peg.
  bool step();
  /// From two stretches of the wheel, the run-down is nearly always a longer one.
  void brake();
  bool isAtRest() const { return wheelRotation == 0; }
  /// The prize under the pointer, from 1.
  int segment() const { return static_cast<int>(angle / segmentDegrees) + 1; }

  float angle = 15;             ///< Degrees clockwise.
  float wheelRotation = 0.05f;  ///< Degrees a frame.
  float wheelModFactor = 0;     ///< Added to the deceleration.
  float pointerAngle = 0;
  bool wheelRotationStart = true;  ///< It is still speeding up.
  bool stopRotation = false;       ///< It has been braked.
  bool makeASound = false;         ///< The pointer has been clear of the pegs since the last click.
};

}  // namespace tib
