#pragma once

#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace tib {

enum class TouchPhase { began, moved, ended, cancelled };

/// One finger's stay on the screen: the same object from its beginning to its end, and never reused.
/// Locations are view points, from the top left.
class Touch : public Object {
public:
  static Touch* touchAt(Point location) { return TIB_CREATE(Touch, initAt(location)); }

  bool initAt(Point location) {
    _location = _previousLocation = location;
    return true;
  }

  Point locationInView() const { return _location; }
  Point previousLocationInView() const { return _previousLocation; }

  void moveTo(Point location) { _previousLocation = std::exchange(_location, location); }

private:
  Point _location;
  Point _previousLocation;
};

/// Oldest first, so that every run walks it alike.
using TouchSet = std::vector<Ref<Touch>>;

struct TouchEvent {
  /// Every finger on the view, also those that rest and those that are just lifting.
  TouchSet allTouches;
};

}  // namespace tib
