#pragma once

#include <cstdint>

#include "game/common/SharedInstance.h"

namespace tib {

/// The running level as its interface sees it.
class LevelControl : public SharedInstance<LevelControl> {
public:
  /// Each answers whether the boost took effect, and so is to be paid for.
  virtual bool activateBoostA() = 0;
  virtual bool activateBoostB() = 0;
  virtual bool activateBoostC() = 0;
  virtual bool activateBoostD() = 0;

  /// The two ways of continuing after a death: back along the trail, or forward in the bubble.
  virtual void buytimeBack() = 0;
  virtual void calculatePlayOnForward() = 0;
  virtual bool timeBackEnabled() const = 0;

  virtual void GameOver() = 0;
  virtual void WonEnd() = 0;
  virtual void saveDailyMissionsValues() = 0;

  virtual void stopMovement() = 0;
  virtual void stopTutPause() = 0;
  virtual void enableTapToContinue() = 0;
  virtual int getTapToContinueCount() const = 0;
  virtual void setTapToContinueCount(int frames) = 0;

  virtual void addBlurScreen() = 0;
  virtual void removeBlurScreen() = 0;

  /// The look, 1 to 9.
  virtual uint32_t getLevelType() const = 0;
  /// Whether the ground is as light as the on-screen controls.
  virtual bool hasPaleGround() const = 0;
  /// The map's x, which falls from 0 as the level scrolls; `towerProgress` in a tower.
  virtual float getLevelprogress() const = 0;
  /// The finish's x on the map.
  virtual float FinishPosition() const = 0;

  static constexpr float towerProgress = -2;
  /// Idle frames after which the level pauses itself.
  static constexpr int autoPauseFrames = 360;

protected:
  ~LevelControl() = default;
};

}  // namespace tib
