#pragma once

#include "engine/core/nodes/CCLayer.h"
#include "game/common/LevelControl.h"
#include "game/common/Routes.h"
#include "game/level/state/Level.h"
#include "platform/base/Signal.h"

namespace tib {

/// The layer of a running level. It owns the run's state and passes the engine's and the interface's calls
/// to the code of each concern.
class gameEngine : public CCLayer, public LevelControl {
public:
  static CCScene* sceneWithState(const LevelRequest& request);
  static gameEngine* sharedInstance() { return static_cast<gameEngine*>(LevelControl::sharedInstance()); }

  bool initWithState(const LevelRequest& request);
  ~gameEngine() override;

  Level& level() { return _level; }

  void onEnter() override;
  void onExit() override;
  void update(double) override;
  void ccTouchesBegan(const TouchSet& touches, const TouchEvent&) override;
  void ccTouchesMoved(const TouchSet& touches, const TouchEvent&) override;
  void ccTouchesEnded(const TouchSet& touches, const TouchEvent&) override;
  /// A finger taken away by a sheet lets go of its button, or he would run on without one.
  void ccTouchesCancelled(const TouchSet& touches, const TouchEvent&) override;

  bool activateBoostA() override;
  bool activateBoostB() override;
  bool activateBoostC() override;
  bool activateBoostD() override;
  void buytimeBack() override;
  void calculatePlayOnForward() override;
  bool timeBackEnabled() const override { return _level.rewind.timeBackEnabled; }
  void GameOver() override;
  void WonEnd() override;
  void saveDailyMissionsValues() override;
  void stopMovement() override;
  void stopTutPause() override;
  void enableTapToContinue() override;
  int getTapToContinueCount() const override { return _level.autoPause.tapToContinueCount; }
  void setTapToContinueCount(int frames) override { _level.autoPause.tapToContinueCount = frames; }
  void addBlurScreen() override {}
  void removeBlurScreen() override;
  uint32_t getLevelType() const override { return _level.run.levelType; }
  bool hasPaleGround() const override { return _level.run.levelType == look::sky; }
  float getLevelprogress() const override;
  float FinishPosition() const override { return _level.run.FinishPosition; }

  /// The tile layers count the cells of a daily run's parts here while they are being joined.
  int getMapSizeTiles() const { return _level.run.mapSizeSaved; }
  void setMapSizeTiles(int cells) { _level.run.mapSizeSaved = cells; }

  /// Takes over a costume or an item that was bought while the level runs.
  void updateFromShop();

private:
  void Animation();

  Level _level{*this};
  Subscription _keyControls;
};

}  // namespace tib
