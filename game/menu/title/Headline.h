#pragma once

#include "engine/render/sprites/CCSprite.h"
#include "game/common/Layout.h"

namespace tib {

/// The game's name over the menu. It slides in by itself, and the edition's emblem drops down beside it.
class Headline : public CCSprite {
public:
  static Headline* headline(const Layout& layout);
  bool initWithLayout(const Layout& layout);

private:
  void HeadTwoEffekt();
  void AnimationFog(CCSprite* puff);
  void AnimationUpdate();

  Layout layout;
  Ref<CCSprite> Headline_two;  ///< The emblem. Its tag counts the ticks of its gleam.
};

/// Lets one to three sparkles bloom along the top of `layer`; `narrow` keeps them closer to the edge.
void addSparkles(CCNode& layer, CCTexture2D* coinSheet, const Layout& layout, bool narrow);

}  // namespace tib
