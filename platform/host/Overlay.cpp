/*
 * Stores what an overlay looks like and asks for the screen to be shown again after each change.
 */
#include "platform/host/Overlay.h"

#include "platform/host/Host.h"

namespace tib {

void Overlay::setFrame(Rect frame) {
  _frame = frame;
  Host::setNeedsDisplay();
}

void Overlay::setPicture(Image picture) {
  static uint64_t lastPictureId = 0;
  _picture = std::move(picture);
  // Numbers start at 1 across all overlays, so 0 means that no picture was set.
  _pictureId = ++lastPictureId;
  Host::setNeedsDisplay();
}

void Overlay::setHidden(bool hidden) {
  _hidden = hidden;
  Host::setNeedsDisplay();
}

}  // namespace tib
