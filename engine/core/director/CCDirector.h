#pragma once

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/base/Value.h"
#include "platform/host/ViewController.h"

namespace tib {

class CCActionManager;
class CCDirector;
class CCGLView;
class CCLabelAtlas;
class CCNode;
class CCScene;
class CCScheduler;
class CCTouchDispatcher;

/// Pixels for each point, in every conversion of the engine: 1, or 2 with high resolution.
inline float ccContentScaleFactor = 1;
/// Every GL draw call of the engine adds one. Only the statistics display sets it back.
inline unsigned long ccNumberOfDraws = 0;

enum CCDirectorProjection : int32_t {
  CCDirectorProjection2D,
  CCDirectorProjection3D,
  CCDirectorProjectionCustom,
};

class CCDirectorDelegate {
public:
  /// Builds the custom projection.
  virtual void updateProjection() {}
  virtual bool shouldAutorotateToInterfaceOrientation(InterfaceOrientation) const { return true; }
  /// The view has its size: the moment to start the first scene.
  virtual void directorDidReshapeProjection(CCDirector*) {}

protected:
  virtual ~CCDirectorDelegate() = default;
};

/// Runs the engine: it holds the stack of scenes, the scheduler and the action manager, and ties the
/// logical window to the GL view. What depends on the device is in `CCDirectorIOS`.
class CCDirector : public ViewController {
public:
  /// A `CCDirectorDisplayLink`, made on first use.
  static CCDirector* sharedDirector();
  /// Null before the first use and after the end: for destructors, which must not make a new one.
  static CCDirector* existingDirector();
  /// Ends the shared director, if there is one, and lets go of it, as the end of the process would.
  static void releaseSharedDirector();
  virtual bool init();

  std::string description() const override;
  void setValueForKey(float value, std::string_view key) override;

  CCScheduler* scheduler() const;
  void setScheduler(CCScheduler* scheduler);
  CCActionManager* actionManager() const;
  void setActionManager(CCActionManager* manager);
  virtual CCTouchDispatcher* touchDispatcher() const { return nullptr; }
  virtual void setTouchDispatcher(CCTouchDispatcher*) {}
  CCDirectorDelegate* delegate() const { return _delegate; }
  void setDelegate(CCDirectorDelegate* delegate) { _delegate = delegate; }
  void setInterfaceOrientationDelegate(Object*) {}
  std::thread::id runningThread() const { return _runningThread; }

  // Scenes. A change takes effect at the next drawing of a frame.

  CCScene* runningScene() const;
  /// For the first scene only.
  virtual void runWithScene(CCScene* scene);
  void replaceScene(CCScene* scene);
  void pushScene(CCScene* scene);
  /// Popping the last scene ends the director.
  void popScene();
  void popToRootScene() { popToSceneStackLevel(1); }
  void popToSceneStackLevel(size_t level);
  /// Whether the outgoing scene of the pending switch is gone for good.
  bool sendCleanupToScene() const { return _sendCleanupToScene; }
  /// Drawn over every scene. It is never entered, so its actions and timers rest.
  CCNode* notificationNode() const;
  void setNotificationNode(CCNode* node);
  /// Drops scenes, view, timer and caches. `runWithScene` can start again.
  virtual void end();
  void purgeCachedData();

  // Frames.

  virtual void drawScene() {}
  virtual void startAnimation() {}
  virtual void stopAnimation() {}
  bool isAnimating() const { return _isAnimating; }
  /// In seconds.
  double animationInterval() const { return _animationInterval; }
  virtual void setAnimationInterval(double interval) { _animationInterval = interval; }
  /// Stops the scheduler. The scene is still drawn, four times a second.
  void pause();
  void resume();
  bool isPaused() const { return _isPaused; }
  /// Observers of the key "isPaused" get the new value.
  Signal<bool> isPausedChanged;
  bool nextDeltaTimeZero() const { return _nextDeltaTimeZero; }
  void setNextDeltaTimeZero(bool zero) { _nextDeltaTimeZero = zero; }
  uint64_t totalFrames() const { return _totalFrames; }

  // The window. `view()` and `openGLView()` are the same object.

  /// A `CCGLView`, or null.
  void setView(View* view) override;
  CCGLView* openGLView() const;
  /// The logical size in points, against which the game lays out.
  Size winSize() const;
  Size winSizeInPixels() const;
  virtual void reshapeProjection(Size size);
  CCDirectorProjection projection() const { return _projection; }
  virtual void setProjection(CCDirectorProjection) {}
  virtual void setViewport() {}
  float getZEye() const;
  void setGLDefaultValues();
  void setAlphaBlending(bool on);
  void setDepthTest(bool on);
  /// From view points (origin top left) to logical points (origin bottom left). Only between frames.
  virtual Point convertToGL(Point) const { return {}; }
  virtual Point convertToUI(Point) const { return {}; }
  Point convertTouchToGL(const Touch* touch) const { return convertToGL(touch->locationInView()); }

  // Statistics.

  bool displayStats() const { return _displayStats; }
  void setDisplayStats(bool display) { _displayStats = display; }
  double secondsPerFrame() const { return _secondsPerFrame; }
  /// A PNG of the display's glyphs.
  virtual Bytes getFPSImageData() const;

  // Old names.

  [[deprecated]] bool getIsPaused() const { return isPaused(); }
  [[deprecated]] void setDisplayFPS(bool display) { setDisplayStats(display); }
  [[deprecated]] void setOpenGLView(View* view) { setView(view); }

protected:
  using WallClock = std::chrono::steady_clock;

  virtual void calculateDeltaTime();
  void setNextScene();
  void createStatsLabel();
  void showStats();
  void calculateMPF();

  double _animationInterval = 1.0 / 60;
  uint64_t _totalFrames = 0;
  bool _isAnimating = false;
  CCScene* _nextScene = nullptr;
  WallClock::time_point _lastUpdate;
  double _dt = 0;
  bool _nextDeltaTimeZero = false;
  CCDirectorProjection _projection = CCDirectorProjection3D;
  Size _winSizeInPoints;
  Size _winSizeInPixels;
  std::thread::id _runningThread;

private:
  void dropScenes();
  void dropStatsLabels();

  double _oldAnimationInterval = 1.0 / 60;
  bool _displayStats = false;
  uint64_t _frames = 0;
  double _secondsPerFrame = 0;
  double _accumDt = 0;
  double _frameRate = 0;
  bool _isPaused = false;
  bool _sendCleanupToScene = false;
  CCDirectorDelegate* _delegate = nullptr;
  Ref<CCScheduler> _scheduler;
  Ref<CCActionManager> _actionManager;
  Ref<CCLabelAtlas> _FPSLabel;
  Ref<CCLabelAtlas> _SPFLabel;
  Ref<CCLabelAtlas> _drawsLabel;
  Ref<CCScene> _runningScene;
  Ref<CCNode> _notificationNode;
  std::vector<Ref<CCScene>> _scenesStack;
};

}  // namespace tib
