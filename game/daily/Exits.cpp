/*
 * Leads out of the lobby in two directions. A play request goes through pushLevel(), which builds
 * the preview and presents it last, once the side panel and booster row are on it; startRun() then
 * checks the lives, sets the run's keys and fades to the level. The campaign button shows a
 * loading picture and leaves the rest to a delayed selector.
 */
#include "game/daily/Exits.h"

#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Routes.h"
#include "game/hub/Preview.h"
#include "game/hub/Shops.h"
#include "game/hub/SidePanel.h"

namespace tib::lobby {
namespace {

void pushLevel(Lobby& lobby, int level) {
  if (!canOpenPreview(lobby)) return;
  const bool dusk = lobby.edition.dusk();
  const double x = dusk ? 56 : lobby.layout.iPhoneX ? 42 : 25;
  CCSprite& popup = buildPreview(lobby, level, {.x = x, .playY = -72, .hidesPromotion = dusk});
  hub::addPicture(popup, "popupHeadlineTournament.png", lobby.fromCentreOf(popup, -2, 121), 0.95f);
  addSidePanel(lobby, lobby.league.newTotalElo);
  addBoosterRow(lobby, 66, 12);
  presentPreview(lobby);
}

void pushLocate(Lobby& lobby) { pushLevel(lobby, 1); }

void pushChangeGameMode(Lobby& lobby) {
  // Also true while league tokens are still flying, so the button does nothing until the last one
  // has landed.
  if (lobby.openPopup) return;
  playOpenSound(lobby);
  hub::addPicture(lobby, "Loading.png", lobby.fromCentre(0, 15), 1, 106);
  // No other way out may be taken while the picture is given time to appear.
  lobby.openPopup = true;
  lobby.touchEnabledVariable = false;
  lobby.scheduleOnce(SELECTOR(Lobby, pushChangeGameModeDelay), 0.15);
}

void breatheAround(CCNode& button, float scale) {
  button.setScale(scale);
  button.runAction(pulse(scale * 1.04f, scale / 1.04f));
}

}  // namespace

void addPlayButton(Lobby& lobby) {
  CCMenuItem* button =
      hub::addButton(lobby, "Button_Play_Tournament.png", hub::action(lobby, pushLocate, "pushLocate"),
                     lobby.onStage({119, -111}, {98, -139}, 12), 6);
  button->setIsNormalDarkMenu(true);
  breatheAround(*button, lobby.layout.isTablet ? 0.74f : 0.78f);
  lobby.controls.locateButton = button;
}

void addCampaignButton(Lobby& lobby) {
  CCMenuItem* button = hub::addButton(lobby, "changeToCampaignMode.png",
                                      hub::action(lobby, pushChangeGameMode, "pushChangeGameMode"),
                                      lobby.fromTopRight(31, 168), 1);
  addCaption(lobby, *button, "Campaign", hub::kabel(10), lobby.fromCentreOf(*button, 0, -31));
  breatheAround(*button, 0.9f);
  lobby.controls.Button_ChangeMode = button;
}

void pushPlaySofort(Lobby& lobby) {
  // Tested before the write, so a tap under an open preview cannot change the selected level.
  if (lobby.preview.PopUpMap) return;
  key::selectedLevel.setAsText(lobby.iLevel);
  pushLevel(lobby, lobby.iLevel);
}

void startRun(Lobby& lobby) {
  if (!Lobby::sharedInstance()) return;
  // Comes before any key is written, so a player without lives stays in the lobby with the save as
  // it was.
  if (key::lives.asInt() == 0) return pushHeart(lobby);
  if (key::currentLevel.asInt() >= firstTutorialLevel) key::currentLevel.set(1);
  leaveForLevel(lobby);
  // Set before the next line, which builds the level scene at once as an argument.
  key::mergeTileMaps.set(true);
  fadeToScene(1.3, routes().levelScene({.level = key::selectedLevel.asInt()}));
}

}  // namespace tib::lobby
