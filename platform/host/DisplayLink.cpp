/*
 * Sends each emulated refresh to the subscribed links, which count down their own frame interval
 * and call their handler in a turn of the run loop.
 */
#include "platform/host/DisplayLink.h"

#include "platform/base/RunLoop.h"

namespace tib {
namespace {

Signal<double> displayRefreshed;

}  // namespace

DisplayLink* DisplayLink::displayLinkWithHandler(Handler handler) {
  return TIB_CREATE(DisplayLink, initWithHandler(std::move(handler)));
}

bool DisplayLink::initWithHandler(Handler handler) {
  _handler = std::move(handler);
  return true;
}

void DisplayLink::addToRunLoop() {
  _subscription = displayRefreshed.subscribe([this](double timestamp) { refresh(timestamp); });
}

void DisplayLink::refreshAll(double timestamp) { displayRefreshed.send(timestamp); }

void DisplayLink::refresh(double timestamp) {
  // With an interval of 2 the first refresh fires and sets the count to 1, the second is skipped
  // and the third fires. An interval of 0 sets -1, which lets every refresh through.
  if (_refreshesToSkip-- > 0) return;
  _refreshesToSkip = _frameInterval - 1;
  _timestamp = timestamp;
  // The handler may drop the last other reference to this link.
  const Ref<DisplayLink> hold = this;
  RunLoop::main().runTurn([this] { _handler(this); });
}

}  // namespace tib
