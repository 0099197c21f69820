#pragma once

#include "engine/render/sprites/CCSprite.h"

namespace tib {

/// A sprite for a simulation to move behind its back: a batch places it anew in every frame.
class CCPhysicsSprite : public CCSprite {
public:
  static CCPhysicsSprite* node() { return create<CCPhysicsSprite>(); }

  bool dirty() const override { return true; }
  bool ignoreBodyRotation() const { return _ignoreBodyRotation; }
  void setIgnoreBodyRotation(bool ignore) { _ignoreBodyRotation = ignore; }

private:
  bool _ignoreBodyRotation = false;
};

}  // namespace tib
