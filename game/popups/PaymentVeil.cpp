/*
 * Darkens a popup and runs a spinner while a payment is pending, then clears both or puts up a
 * failure picture. The dark layer's opacity doubles as the state that `isDown` reads, so there is
 * no separate flag to keep in step. `addTo` has to come first, because the other methods use its
 * layer and spinner unchecked.
 */
#include "game/popups/PaymentVeil.h"

#include "engine/core/actions/Storyboard.h"
#include "game/common/Nodes.h"
#include "platform/host/Device.h"

namespace tib {
namespace {

constexpr uint8_t darkness = 150;
constexpr int64_t veilZ = 100;

}  // namespace

void PaymentVeil::addTo(CCNode& popup, Size size, double spinnerAcross) {
  blackLayer = CCLayerColor::layerWithColor({0, 0, 0, 0});
  blackLayer->setContentSize(size);
  popup.addChild(blackLayer, veilZ);
  const Size screen = Device::current().screenSize;
  spinner = ActivityIndicator::indicatorAt({screen.width * spinnerAcross, screen.height / 2}, 2);
}

void PaymentVeil::lower() {
  blackLayer->setOpacity(darkness);
  spinner->startAnimating();
}

void PaymentVeil::lift() {
  blackLayer->setOpacity(0);
  stopSpinner();
  removeError();
}

void PaymentVeil::showError(Point position, std::function<void()> afterwards) {
  // Stops the spinner and removes an earlier failure picture, so that two of them never overlap.
  lift();
  blackLayer->setOpacity(darkness);
  errorIAP = place(*blackLayer->parent(), fileSprite("errorIAP.png"), position, veilZ);
  errorIAP->setOpacity(0);
  errorIAP->runAction(sequence(fadeIn(0.25), delay(3.5), call(std::move(afterwards))));
}

void PaymentVeil::removeError() {
  if (const Ref<CCSprite> error = std::exchange(errorIAP, nullptr)) error->removeFromParent();
}

void PaymentVeil::drawOver(const std::function<void()>& drawPopup, bool coverScreen) {
  // Hides both from the popup's own drawing pass; they are made visible again before the early
  // return, whether or not they are then drawn on top.
  setVisible({blackLayer, errorIAP}, false);
  drawPopup();
  setVisible({blackLayer, errorIAP}, true);
  if (!coverScreen || !isDown()) return;
  blackLayer->visit();
  if (errorIAP) errorIAP->visit();
}

}  // namespace tib
