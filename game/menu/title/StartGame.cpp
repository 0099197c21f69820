/*
 * Leads from the title into the game. Where the `coinStart` key exists the map opens; otherwise
 * the first save is prepared and the intro is laid over the menu.
 */
#include "game/common/Keys.h"
#include "game/common/Routes.h"
#include "game/common/Wallet.h"
#include "game/menu/MenuScene.h"
#include "game/menu/StoryLayer.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

int startBonus() {
  const bool holiday = key::brindlemas.asBool();
  if (wallet::usesGems()) return holiday ? 50 : 100;
  return holiday ? 2500 : 7500;
}

void prepareFirstGame() {
  // From now on `startGameScene` takes the way to the map, so the bonus is paid once.
  key::coinStart.setAsText(1);
  wallet::currencyKey().add(startBonus());
  key::mapLevelAnimation.setAsText(0);
  key::selectedLevel.setAsText(firstTutorialLevel + 1);
  for (Boost boost : {Boost::A, Boost::B, Boost::C}) selectedKey(boost).set(false);
}

}  // namespace

void MenuScene::pushPlay() {
  if (!touchEnabled || currentPage != Page::title) return;
  key::multiplayer.set(false);
  key::currentSlot.set(1);
  startGameScene();
}

void MenuScene::startGameScene() {
  logProgress("startGameScene");
  if (!touchEnabled) return;
  if (key::coinStart.exists()) {
    setSharedHelperToNil();
    logProgress("open map");
    fadeToScene(1.0, routes().mapScene());
    // Keeps a second tap during the fade from starting another change of scene.
    touchEnabled = false;
    return;
  }
  prepareFirstGame();
  addChild(StoryLayer::newStoryLayerWithState(StoryLayer::intro), 25);
  // The title's menus are switched off separately from the layer.
  setTouchEnabled(false);
  setTitleTouchable(false);
}

}  // namespace tib
