/*
 * Shows a gradient with a square that turns steadily and goes to where it is touched. Launching
 * sets up the engine and puts the director into a window, but makes no scene yet. That happens
 * when the director reports that it has reshaped its projection.
 */
#include "game/app/ColorToy.h"

#include "engine/core/nodes/CCLayerGradient.h"
#include "engine/core/nodes/CCScene.h"
#include "game/shell/EngineSetup.h"
#include "platform/host/Device.h"
#include "platform/host/NavigationController.h"
#include "platform/host/Window.h"

namespace tib {

class ToyLayer : public CCLayerGradient {
public:
  bool init() override {
    if (!initWithColor({70, 150, 235, 255}, {215, 240, 255, 255})) return false;
    _square = CCLayerColor::layerWithColor({255, 140, 30, 255}, 60, 60);
    // Layers are normally placed by their lower left corner. With this off, the position means the
    // centre, so the square sits right under the finger.
    _square->setIgnoreAnchorPointForPosition(false);
    _square->setPosition(contentSize().centre());
    addChild(_square);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
  }

  // Scaled by the elapsed time, so the speed does not depend on the frame rate: at 90 degrees a
  // second, a delta of 0.5 turns the square by 45.
  void update(double delta) override { _square->setRotation(_square->rotation() + degreesPerSecond * delta); }
  void ccTouchesBegan(const TouchSet& touches, const TouchEvent& event) override {
    ccTouchesMoved(touches, event);
  }
  void ccTouchesMoved(const TouchSet& touches, const TouchEvent&) override {
    _square->setPosition(convertTouchToNodeSpace(touches.front()));
  }

private:
  static constexpr double degreesPerSecond = 90;

  Ref<CCLayerColor> _square;
};

bool ColorToy::applicationDidFinishLaunching() {
  Window* window = Window::windowWithFrame(Device::current().screenBounds());
  if (!setUpEngine(window->bounds(), true)) return false;
  CCDirector* director = CCDirector::sharedDirector();
  // Set before the window is shown, since the scene is made in a delegate callback and an earlier
  // reshape would go unheard.
  director->setDelegate(this);
  window->setRootViewController(TIB_CREATE(NavigationController, initWithRootViewController(director)));
  window->makeKeyAndVisible();
  return true;
}

void ColorToy::directorDidReshapeProjection(CCDirector* director) {
  // The projection can be reshaped more than once, and a later time must not replace the scene
  // that is running.
  if (director->runningScene()) return;
  CCScene* scene = CCScene::node();
  scene->addChild(create<ToyLayer>());
  director->runWithScene(scene);
}

}  // namespace tib
