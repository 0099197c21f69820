#pragma once

#include <optional>
#include <vector>

#include "engine/render/sprites/CCSprite.h"
#include "game/common/Layout.h"

namespace tib {

/// The credits of the about page. They creep upwards in an endless loop, follow a finger, and glide on after
/// a fling. Their speeds are per frame.
class CreditsRoll : public CCNode {
public:
  static CreditsRoll* roll(const Layout& layout);
  bool initWithLayout(const Layout& layout);

  /// Fades in at the beginning.
  void start();
  /// Fades out where it stands.
  void stop();

  // These do nothing while the roll is stopped.
  void grab();
  void drag(const Touch& touch);
  void letGo();

  /// The picture that holds the words.
  CCSprite* AboutText2() const { return text; }

private:
  void slideUpdate();
  void scrollBy(double points);
  /// The window's height in phone heights, up to 2.
  double heightFactor() const;

  Layout layout;
  std::vector<Ref<CCSprite>> pictures;
  Ref<CCSprite> text;
  Ref<CCSprite> AboutTibRunAnim;
  Ref<CCSprite> AboutTibIdleAnim;
  Ref<CCSprite> AboutEnemyAnim;
  bool slideIsActive = false;
  bool isDragging = false;
  /// How far the latest touch last moved, until the glide takes it over.
  std::optional<float> fling;
  float acc = 0;  ///< The glide's speed, in design units a frame.
};

}  // namespace tib
