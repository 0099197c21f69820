#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/host/Overlay.h"

namespace tib {

/// Names a finger while it is down. The number may be used again afterwards.
struct FingerId {
  enum class Source { screen, mouse, wheel, key };

  Source source = Source::screen;
  int64_t number = 0;

  bool operator==(const FingerId&) const = default;
};

/// The fingers on the device's screen. It turns their movements, in view points, into touches for the key
/// window's overlays and view, each report in a turn of its own. What a real screen could not report, such as
/// moving a finger that is not down or touching an application that is not active, is ignored.
class Fingers {
public:
  struct Placement {
    FingerId id;
    Point location;
  };

  /// Fingers named in one call reach the view in one set. Keys pass under banners and never reach a sheet.
  void down(std::initializer_list<Placement> placements);
  void move(std::initializer_list<Placement> placements);
  void up(std::initializer_list<FingerId> ids) { remove(ids, TouchPhase::ended); }
  void cancel(std::initializer_list<FingerId> ids) { remove(ids, TouchPhase::cancelled); }
  void liftAll();
  /// Takes away the fingers that a modal overlay has come between. Keys stay until they are let go,
  /// because the level hears of lifted fingers only.
  void cancelCovered();

  bool isDown(FingerId id) const { return find(id) != nullptr; }

private:
  struct Finger {
    FingerId id;
    Ref<Touch> touch;
    Ref<Overlay> overlay;  ///< Null when it is on the view.
  };

  const Finger* find(FingerId id) const;
  TouchSet touchesOnView() const;
  void remove(const std::vector<FingerId>& ids, TouchPhase phase);
  static void deliver(const std::vector<Finger>& changed, TouchPhase phase, const TouchEvent& event);

  std::vector<Finger> _fingers;
};

}  // namespace tib
