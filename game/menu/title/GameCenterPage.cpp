/*
 * Runs the game center page of the menu: it moves the buttons in and out, opens the leaderboards
 * and achievements, and starts a multiplayer race. A race goes through a network test and a
 * loading animation to startMultiplayerGameScene, which is called once the loading word has faded
 * in. That method resets the race's slot before it asks for the level scene. The buttons are built
 * on the first visit, outside the window, and kept for later ones.
 */
#include <algorithm>

#include "game/common/Keys.h"
#include "game/common/Routes.h"
#include "game/common/Sounds.h"
#include "game/menu/MenuScene.h"
#include "game/menu/title/Language.h"
#include "game/menu/title/MenuMotion.h"
#include "game/shell/GameSettings.h"
#include "game/shell/MyNavigationController.h"
#include "game/shell/Reachability.h"
#include "platform/services/Dialogs.h"
#include "platform/services/Network.h"

namespace tib {

using namespace menu;

namespace {

bool probeHostIsReachable() {
  const Reachability* probe = Reachability::reachabilityWithHostName(settings::probeHost());
  // Without any flags the connection counts as not cellular. The host has to be reachable and the
  // connection not cellular, which is why a failure shows the Wi-Fi message.
  const bool isCellular = Network::shared().flags().value_or(0) & routeFlag::cellular;
  return probe && probe->currentReachabilityStatus() == Reachable && !isCellular;
}

void resetMultiplayerSlot() {
  // Overwrites what an earlier race left in the slot, so each race starts from the same values.
  const Slot& race = slot(multiplayerSlot);
  key::currentLevel.set(1);
  key::currentSlot.set(multiplayerSlot);
  race.lifes.set(5);
  race.points.set(0);
  race.coins.set(0);
  race.level.set(1);
  race.checkpoint.set(0);
  race.hearts.set(2);
  race.pineCones.set(5);
  key::multiplayerPot.set(0);
  key::multiplayer.set(true);
  key::multiplayerAgain.set(false);
}

}  // namespace

void MenuScene::pushGameCenter() {
  if (!turnPage(Page::title, Page::gameCenter)) return;
  playEffect("Button.caf");
  key::multiplayer.set(true);
  if (!gameCenter.GCMenu) buildGameCenterPage();

  title.makeWay();
  slideDown(*title.Button_Option, 0);
  slideLeft(*gameCenter.Button_Leader, 0.1);
  slideLeft(*gameCenter.Button_Achie, 0.15);
  slideLeft(*gameCenter.Button_Multi, 0.2);
  slideUp(*gameCenter.Button_Back2, 0.15);
  closeGateFor(0.8);
}

void MenuScene::buildGameCenterPage() {
  // The names bind to the fields of gameCenter by position, so they have to follow the order in
  // which the struct declares them. The binding is by reference, so the assignments below fill the
  // scene's own fields.
  auto& [GCMenu, Button_Leader, Button_Achie, Button_Multi, Button_Back2] = gameCenter;
  // With a design width of 480, x = 720 lies 240 beyond the right edge.
  Button_Leader = buttonAt(720, 195, "Button_Leaderboards.png", this, SELECTOR(MenuScene, pushHighscore));
  Button_Achie = buttonAt(720, 142, "Button_Achievements.png", this, SELECTOR(MenuScene, pushAchievements));
  Button_Multi = buttonAt(720, 89, "Button_Multiplayer.png", this, SELECTOR(MenuScene, pushMultiplayer));
  Button_Back2 = buttonAt(30, -290, "Button_Back.png", this, SELECTOR(MenuScene, pushBack2));
  GCMenu = menuOf({Button_Leader, Button_Achie, Button_Multi, Button_Back2});
  addChild(GCMenu, 1);
  breathe({Button_Leader, Button_Achie, Button_Back2});
}

void MenuScene::pushHighscore() {
  playEffect("Button.caf");
  MyNavigationController::current()->openLeaderboard();
}

void MenuScene::pushAchievements() {
  playEffect("Button.caf");
  MyNavigationController::current()->openAchievements();
}

void MenuScene::pushBack2() {
  if (!turnPage(Page::gameCenter, Page::title)) return;
  playEffect("BackButtonClick.caf");
  title.comeBack(0.25, 0.25, 0.4);
  slideUp(*title.Button_Option, 0.35);
  slideRight(*gameCenter.Button_Leader, 0);
  slideRight(*gameCenter.Button_Achie, 0.05);
  slideRight(*gameCenter.Button_Multi, 0.1);
  slideDown(*gameCenter.Button_Back2, 0);
  closeGateFor(0.85);
}

void MenuScene::pushMultiplayer() {
  // No page is turned here, so there is no turnPage to guard the tap, and both conditions are
  // tested directly.
  if (!touchEnabled || currentPage != Page::gameCenter) return;
  playEffect("Button.caf");
  if (!probeHostIsReachable()) {
    const MenuLanguage& language = MenuLanguage::current();
    // touchEnabled stays true on this way out, so the player can try again.
    return showAlert(std::string(language.noWiFiTitle), std::string(language.noWiFiMessage));
  }
  key::currentSlot.set(2);
  showMultiplayerLoading();
  touchEnabled = false;
}

// The button turns into a plain board and rises with the word on it, while all else leaves.
void MenuScene::showMultiplayerLoading() {
  const Point rise = design(0, 58);
  CCSprite* loading = place(*this, localizedSprite("laden"), design(240, 83), 4);
  loading->setOpacity(0);
  // The call comes after 0.3 seconds, just as the rise of the same length ends.
  loading->runAction(sequence(fadeIn(0.3), call(this, SELECTOR(MenuScene, startMultiplayerGameScene))));
  loading->runAction(moveBy(0.3, rise));

  CCMenuItemSprite& board = *gameCenter.Button_Multi;
  board.setIsEnabled(false);
  // Each image gets a sprite of its own, because a node can have only one parent.
  board.setSelectedImage(frameSprite("ButtonBackground.png"));
  board.setNormalImage(frameSprite("ButtonBackground.png"));
  board.runAction(moveBy(0.3, rise));

  // A faded button would still take touches, so it is disabled as well.
  for (const auto& button : {gameCenter.Button_Leader, gameCenter.Button_Achie}) {
    button->setIsEnabled(false);
    button->runAction(fadeTo(0.1, 0));
  }
  for (const auto& button : {gameCenter.Button_Back2, title.Button_Facebook, title.Button_Twitter}) {
    button->runAction(moveBy(0.3, design(0, -120)));
  }
  for (CCNode* hanging : std::initializer_list<CCNode*>{title.ShopDeko_1, title.Button_Cross}) {
    // Actions still running could compete with the fade, so they end first.
    hanging->stopAllActions();
    hanging->runAction(fadeTo(0.2, 0));
  }
}

void MenuScene::startMultiplayerGameScene() {
  setSharedHelperToNil();
  // The reset sets currentLevel to 1, but the scene's level is read from selectedLevel, so the two
  // can differ.
  resetMultiplayerSlot();
  // No level is selected before the first game.
  fadeToScene(1.3, routes().levelScene({.level = std::max(1, key::selectedLevel.asInt())}));
}

}  // namespace tib
