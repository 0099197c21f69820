// The director's making and ending, its pause and its time step.

#include "engine/core/director/CCDirector.h"

#include "engine/core/actions/CCActionManager.h"
#include "engine/core/director/CCDirectorDisplayLink.h"
#include "engine/core/nodes/CCScene.h"
#include "engine/core/scheduler/CCScheduler.h"
#include "engine/render/files/CCFileUtils.h"
#include "engine/render/labels/CCLabelBMFont.h"
#include "engine/render/shaders/CCShaderCache.h"
#include "engine/render/shaders/DrawingPrimitives.h"
#include "engine/render/shaders/GLStateCache.h"
#include "engine/render/sprites/CCAnimationCache.h"
#include "engine/render/sprites/CCSpriteFrameCache.h"
#include "engine/render/textures/CCTextureCache.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/host/GL.h"

namespace tib {
namespace {

// Takes the place of the running interval from pause() until resume() puts the old one back.
constexpr double pausedAnimationInterval = 0.25;
/// The place by which an error that is still pending at the end is known in logs.
constexpr std::string_view endPlace = "-[CCDirector end]";
constexpr int endLine = 560;

Ref<CCDirector>& sharedInstance() {
  // Never destroyed: by the time statics go, the GL driver may be gone.
  static union Keeper {
    // A union does not destroy its members by itself, so with the empty destructor below, the
    // reference is still held at exit.
    Keeper() : director() {}
    ~Keeper() {}
    Ref<CCDirector> director;
  } keeper;
  return keeper.director;
}

}  // namespace

CCDirector* CCDirector::sharedDirector() {
  Ref<CCDirector>& director = sharedInstance();
  if (!director) {
    // Stored before init(), so a call to sharedDirector() made during init() finds this director
    // instead of making a second one.
    director = allocate<CCDirectorDisplayLink>();
    director->init();
  }
  return director;
}

// Null before the first sharedDirector() call and after a release; this one never creates a
// director.
CCDirector* CCDirector::existingDirector() { return sharedInstance(); }

void CCDirector::releaseSharedDirector() {
  CCDirector* director = sharedInstance();
  if (!director) return;
  {
    // Nodes that die here may still ask for the shared director.
    const ReleasePool pool;
    director->setNotificationNode(nullptr);
    director->actionManager()->removeAllActions();
    director->scheduler()->unscheduleAll();
    director->end();
  }
  // Cleared only after the pool has closed. Any earlier, a dying node that asks for the shared
  // director would cause a new one to be made.
  sharedInstance() = nullptr;
}

bool CCDirector::init() {
  _scheduler = allocate<CCScheduler>();
  _actionManager = allocate<CCActionManager>();
  if (!_scheduler->init() || !_actionManager->init()) return false;
  // From here the scheduler drives the action manager, so both must be initialised first. If
  // either fails, nothing is scheduled.
  _scheduler->scheduleUpdateForTarget(_actionManager, CCSchedulerPrioritySystem, false);
  return true;
}

std::string CCDirector::description() const {
  return fmt::format("<{} | Size: {:.0f} x {:.0f}, view = {}>", classAndAddress(), _winSizeInPoints.width,
                     _winSizeInPoints.height, view() ? view()->description() : "(null)");
}

void CCDirector::setValueForKey(float value, std::string_view key) {
  if (key == "animationInterval") return setAnimationInterval(value);
  if (key == "displayStats") return setDisplayStats(value != 0);
  if (key == "nextDeltaTimeZero") return setNextDeltaTimeZero(value != 0);
  if (key == "projection") return setProjection(static_cast<CCDirectorProjection>(truncated(value)));
  ViewController::setValueForKey(value, key);
}

CCScheduler* CCDirector::scheduler() const { return _scheduler; }
// This setter and setActionManager only swap a reference. The update that init() scheduled still
// ties the first manager to the first scheduler.
void CCDirector::setScheduler(CCScheduler* scheduler) { _scheduler = scheduler; }
CCActionManager* CCDirector::actionManager() const { return _actionManager; }
void CCDirector::setActionManager(CCActionManager* manager) { _actionManager = manager; }
CCNode* CCDirector::notificationNode() const { return _notificationNode; }
void CCDirector::setNotificationNode(CCNode* node) { _notificationNode = node; }

void CCDirector::pause() {
  // A second pause would save the paused interval as the old one, and resume() would then stay at
  // the slow rate.
  if (_isPaused) return;
  _oldAnimationInterval = _animationInterval;
  setAnimationInterval(pausedAnimationInterval);
  _isPaused = true;
  isPausedChanged.send(true);
}

void CCDirector::resume() {
  if (!_isPaused) return;
  setAnimationInterval(_oldAnimationInterval);
  // Restarts the clock, so that time spent paused does not show up as one huge step.
  _lastUpdate = WallClock::now();
  _isPaused = false;
  isPausedChanged.send(false);
  _dt = 0;
}

void CCDirector::calculateDeltaTime() {
  const WallClock::time_point now = WallClock::now();
  // Stores the new time while reading the old: a last update at 10.000 s and a call at 10.016 s
  // give 0.016.
  const std::chrono::duration<float> elapsed = now - std::exchange(_lastUpdate, now);
  // The request for a zero step is used up here and holds for one step. The clock has moved on
  // regardless, so the skipped time is not added to a later step.
  _dt = std::exchange(_nextDeltaTimeZero, false) ? 0 : elapsed.count();
}

void CCDirector::purgeCachedData() {
  CCLabelBMFont::purgeCachedData();
  // Deleting textures needs a GL context, which comes with the view.
  if (view()) CCTextureCache::sharedTextureCache()->removeUnusedTextures();
  CCFileUtils::sharedFileUtils()->purgeCachedEntries();
}

void CCDirector::end() {
  // The view's context has to outlast the textures and programs.
  const Ref<View> lastView = view();
  // Scenes go while the view is still set and before the caches are purged.
  dropScenes();
  stopAnimation();
  dropStatsLabels();
  _delegate = nullptr;
  // Drops the director's hold on the view; lastView keeps it alive until this method returns.
  setView(nullptr);

  CCLabelBMFont::purgeCachedData();
  primitivesShaderFree();
  CCAnimationCache::purgeSharedAnimationCache();
  CCSpriteFrameCache::purgeSharedSpriteFrameCache();
  CCTextureCache::purgeSharedTextureCache();
  CCShaderCache::purgeSharedShaderCache();
  CCFileUtils::sharedFileUtils()->purgeCachedEntries();
  // GL may hand out the names of deleted textures and programs again, so remembered bindings must
  // not pass for current ones.
  glCacheInvalidateAll();
  // Without a view there is no context to ask for errors.
  if (lastView) reportGLError(endPlace, endLine);
}

}  // namespace tib
