#pragma once

#include "platform/host/Fingers.h"

namespace tib {

/// Plays the mouse wheel as two fingers that spread or close around the pointer.
class WheelPinch {
public:
  explicit WheelPinch(Fingers& fingers) : _fingers(fingers) {}

  /// Positive notches spread the fingers. `pointer` is in view points.
  void turn(double notches, Point pointer);
  /// Once a refresh: glides the fingers on, and takes them off when the wheel has come to rest.
  void update();
  void finish();

private:
  void begin(Point pointer);

  Fingers& _fingers;
  bool _isPinching = false;
  Point _centre;
  double _reach = 0;  ///< From the centre to either finger, in points.
  double _wantedReach = 0;
  int _restingRefreshes = 0;
};

}  // namespace tib
