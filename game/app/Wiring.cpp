/*
 * Fills the table of routes with the functions that make the screens, so that one screen can open
 * another through the table. It also gives `ScrollingScreen` its finder and installs the tile map
 * host.
 */
#include "game/app/Wiring.h"

#include "game/common/Routes.h"
#include "game/common/Screens.h"
#include "game/daily/dailyChallengeScene.h"
#include "game/level/gameEngine.h"
#include "game/level/objects/gameTutorial.h"
#include "game/level/setup/LevelTileMapHost.h"
#include "game/map/MapScene.h"
#include "game/menu/MenuScene.h"
#include "game/popups/StripShop.h"
#include "game/popups/dailyRewardedGift.h"

namespace tib {
namespace {

/// A shop that is open over the map scrolls in its place.
ScrollingScreen* liveScrollingScreen() {
  if (ScrollingScreen* shop = liveStripShop()) return shop;
  return MapScene::sharedInstance();
}

}  // namespace

void wireScreens() {
  // Emptied first, so that a repeated call leaves no route over from an earlier one.
  routes() = {};
  ScrollingScreen::setFinder(liveScrollingScreen);
  routes().menuScene = MenuScene::sceneWithState;
  routes().mapScene = MapScene::scene;
  routes().lobbyScene = dailyChallengeScene::scene;
  routes().startGift = dailyRewardedGift::newDailyRewardedGift;
  routes().levelScene = gameEngine::sceneWithState;
  routes().tutorialHint = gameTutorial::createGameTutorial;
  // Static, because `install` is given its address and the host has to outlive this call.
  static LevelTileMapHost tileMapHost;
  TileMapHost::install(&tileMapHost);
}

}  // namespace tib
