/*
 * Tracks the frame and scale changes that make a layout due.
 */
#include "platform/host/View.h"

namespace tib {

bool View::initWithFrame(Rect frame) {
  _frame = frame;
  return true;
}

void View::setFrame(Rect frame) {
  if (frame.size != _frame.size) setNeedsLayout();
  _frame = frame;
}

void View::setContentScaleFactor(double factor) {
  if (std::exchange(_contentScaleFactor, factor) != factor) setNeedsLayout();
}

void View::layoutIfNeeded() {
  // Clearing the flag first keeps a request made during `layoutSubviews`.
  if (std::exchange(_needsLayout, false)) layoutSubviews();
}

}  // namespace tib
