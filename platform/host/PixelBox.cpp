/*
 * Combines pixel boxes and gathers the changes of several frames.
 */
#include "platform/host/PixelBox.h"

#include <algorithm>

namespace tib {

PixelBox PixelBox::unitedWith(const PixelBox& other) const {
  // An empty box must not count: its corners would stretch the union, for instance to (0, 0).
  if (empty()) return other;
  if (other.empty()) return *this;
  return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
}

PixelBox PixelBox::intersectedWith(const PixelBox& other) const {
  const PixelBox box{std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
                     std::min(y1, other.y1)};
  // Boxes that do not meet give crossed edges, such as x from 20 to 10; they become the one
  // default box.
  return box.empty() ? PixelBox{} : box;
}

void PictureChanges::add(const PictureChanges& more) {
  all = all || more.all;
  if (all) {
    boxes.clear();
  } else {
    boxes.insert(boxes.end(), more.boxes.begin(), more.boxes.end());
  }
}

}  // namespace tib
