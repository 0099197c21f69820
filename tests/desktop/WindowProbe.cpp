// A real window that tells standard output what reaches the application. window-test drives it.

#include <cmath>
#include <cstdio>

#include "engine/core/director/CCDirector.h"
#include "engine/core/nodes/CCLayerColor.h"
#include "engine/core/nodes/CCScene.h"
#include "game/shell/EngineSetup.h"
#include "platform/base/Log.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/GL.h"
#include "platform/host/Window.h"

namespace tib {
namespace {

// Flushes after each line, because output to a pipe is buffered in blocks and a waiting reader
// would otherwise see nothing until much later.
void say(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

/// Blue, with a red quarter of the screen that starts in the lower left and moves to where a touch ends.
class ProbeLayer : public CCLayerColor {
public:
  bool init() override {
    if (!initWithColor({0, 0, 255, 255})) return false;
    _red = layerWithColor({255, 0, 0, 255}, 284, 160);
    addChild(_red);
    setTouchEnabled(true);
    return true;
  }

  void ccTouchesBegan(const TouchSet& touches, const TouchEvent&) override { report("began", touches); }
  void ccTouchesMoved(const TouchSet& touches, const TouchEvent&) override { report("moved", touches); }
  void ccTouchesEnded(const TouchSet& touches, const TouchEvent&) override {
    report("ended", touches);
    // The point is in this layer's space, which is the space the position of its child _red is
    // measured in.
    _red->setPosition(convertTouchToNodeSpace(touches.front()));
  }

private:
  CCLayerColor* _red = nullptr;

  void report(const char* phase, const TouchSet& touches) {
    // Only the first touch of a set is reported, rounded to whole points, as in "began 120 45".
    const Point point = convertTouchToNodeSpace(touches.front());
    say(fmt::format("{} {} {}", phase, std::lround(point.x), std::lround(point.y)));
  }
};

// Serves as delegate of both the application and the director: launching builds the window, and
// the scene follows once the director reports its projection.
class Probe : public ApplicationDelegate, public CCDirectorDelegate {
public:
  bool applicationDidFinishLaunching() override {
    Window* window = Window::windowWithFrame(Device::current().screenBounds());
    if (!setUpEngine(window->bounds(), true)) return false;
    // The scene is made only in directorDidReshapeProjection, so the delegate is set before the
    // window receives and shows the director. A reshape reported earlier would start no scene.
    CCDirector::sharedDirector()->setDelegate(this);
    window->setRootViewController(CCDirector::sharedDirector());
    window->makeKeyAndVisible();
    return true;
  }

  void directorDidReshapeProjection(CCDirector* director) override {
    CCScene* scene = CCScene::node();
    scene->addChild(create<ProbeLayer>());
    director->runWithScene(scene);
  }

  void applicationDidBecomeActive() override { say("active"); }
  void applicationDidEnterBackground() override { say("background"); }

  void applicationWillTerminate() override {
    // GL errors are collected while the director still exists. "terminate" is printed last, so
    // that line also tells that the release came to its end.
    reportGLError("the probe");
    CCDirector::releaseSharedDirector();
    say("terminate");
  }

private:
  // Only jump is given a point; std::nullopt leaves the other controls without one.
  Subscription _controls = offerKeyControls([](Control control) {
    return control == Control::jump ? std::optional(Point(500, 300)) : std::nullopt;
  });
};

}  // namespace
}  // namespace tib

int main() {
  // The exit code is 0 when run answers true and 1 otherwise, so a calling script can tell the two
  // apart.
  tib::DesktopHost host(tib::Device::all().front(), "Probe");
  return host.run(tib::allocate<tib::Probe>()) ? 0 : 1;
}
