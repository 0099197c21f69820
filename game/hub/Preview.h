#pragma once

#include "game/hub/Hub.h"

// The popup before a level. A screen calls `buildPreview`, adds its own contents (`addSidePanel` and
// `addBoosterRow` among them), and ends with `presentPreview`.

namespace tib::hub {

/// Duskvale grades its levels from 1 to this.
inline constexpr int hardDifficulty = 3;

/// Design points; heights count from the middle of the frame.
struct PreviewPlan {
  std::string_view frame = "PopUpMapBig.png";
  double x = 25;  ///< To the right of the screen's middle.
  double playY = -92;
  double recordY = -138;
  bool hidesPromotion = false;
};

bool canOpenPreview(const Hub& hub);
/// The frame with its backdrop, buttons and recording switch. Once in a save's life it also pushes the
/// promotion scene.
CCSprite& buildPreview(Hub& hub, int level, const PreviewPlan& plan);
/// Hides the controls and drops the preview into place.
void presentPreview(Hub& hub);
/// Hides its buttons and recording switch under a popup whose frame leaves them in sight, or shows them
/// again.
void coverPreview(Hub& hub, bool covered);
/// Fades it out, unless it is still fading in or out.
void pushClosePopupDelay(Hub& hub);

/// The screen's last step before it builds the level: silence, the click, no more buttons, and no debts.
void leaveForLevel(Hub& hub);

}  // namespace tib::hub
