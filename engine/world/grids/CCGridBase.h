#pragma once

#include "platform/base/Object.h"

namespace tib {

class CCNode;

/// Lets an effect deform a node's picture. While the grid is active, what is drawn between `beforeDraw` and
/// `afterDraw` goes into a texture, which then reaches the screen through a mesh.
class CCGridBase : public Object {
public:
  bool active() const { return _active; }
  virtual void setActive(bool active) { _active = active; }

  virtual void beforeDraw() = 0;
  virtual void afterDraw(CCNode* node) = 0;

private:
  bool _active = false;
};

}  // namespace tib
