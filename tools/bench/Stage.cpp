/*
 * Sets the engine up for the first device and runs one frame, so that the empty scene is already
 * running when the constructor returns.
 */
#include "tools/bench/Stage.h"

#include "engine/core/director/CCDirector.h"
#include "game/shell/EngineSetup.h"
#include "platform/base/Exception.h"

namespace tib {

Stage::Stage() : _host(Device::all().front()) {
  if (!setUpEngine(Device::current().screenBounds(), true))
    throw Exception("Stage", "there is no GL context");
  CCDirector* director = CCDirector::sharedDirector();
  director->view()->layoutIfNeeded();
  director->runWithScene(CCScene::node());
  director->startAnimation();
  runFrame();
}

Stage::~Stage() {
  // Drained by hand, because the member's own destructor would run only after the director is
  // released.
  _pool.drain();
  CCDirector::releaseSharedDirector();
}

CCScene* Stage::scene() const { return CCDirector::sharedDirector()->runningScene(); }

}  // namespace tib
