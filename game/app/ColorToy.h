/*
 * Joins the host's application events to the director, with one object as the delegate of both, so
 * that it can launch the engine in one callback and supply the scene in another.
 */
#pragma once

#include "engine/core/director/CCDirector.h"
#include "platform/host/Application.h"

namespace tib {

/// The smallest application: a sky, and a spinning square that follows the finger.
class ColorToy : public ApplicationDelegate, public CCDirectorDelegate {
public:
  bool applicationDidFinishLaunching() override;
  void directorDidReshapeProjection(CCDirector* director) override;

  // These come in pairs: `pause` is undone by `resume`, and `stopAnimation` by `startAnimation`.
  void applicationWillResignActive() override { CCDirector::sharedDirector()->pause(); }
  void applicationDidBecomeActive() override { CCDirector::sharedDirector()->resume(); }
  void applicationDidEnterBackground() override { CCDirector::sharedDirector()->stopAnimation(); }
  void applicationWillEnterForeground() override { CCDirector::sharedDirector()->startAnimation(); }
  void applicationWillTerminate() override { CCDirector::sharedDirector()->end(); }
};

}  // namespace tib
