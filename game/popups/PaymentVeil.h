#pragma once

#include <functional>

#include "engine/core/nodes/CCLayerColor.h"
#include "engine/render/sprites/CCSprite.h"
#include "platform/services/ActivityIndicator.h"

namespace tib {

/// What lies over a popup while the store is busy: a dark layer with a spinner, or with the news that the
/// payment failed.
class PaymentVeil {
public:
  /// `spinnerAcross` is 0 at the screen's left edge and 1 at its right.
  void addTo(CCNode& popup, Size size, double spinnerAcross);

  bool isDown() const { return blackLayer->opacity() != 0; }
  void lower();
  void lift();
  /// Shows the failure until the veil is lifted, and calls `afterwards` when it has been up long enough.
  void showError(Point position, std::function<void()> afterwards);
  void stopSpinner() { spinner->stopAnimating(); }

  /// For a popup that is clipped: runs `drawPopup` without the veil, and then, if `coverScreen`, draws the
  /// veil over everything.
  void drawOver(const std::function<void()>& drawPopup, bool coverScreen);

private:
  void removeError();

  Ref<CCLayerColor> blackLayer;
  Ref<ActivityIndicator> spinner;
  Ref<CCSprite> errorIAP;
};

}  // namespace tib
