/*
 * Shows one explanatory panel at a time over the lobby. An info button calls openInfo(), which
 * lays a dimmed backdrop button over the scene, drops the panel in and records both in lobby.info.
 * That record is the only sign that a panel is open: openInfo() refuses while it is filled, and
 * closeInfo(), the backdrop's action, empties it.
 */
#include "game/daily/InfoPanels.h"

#include "engine/core/actions/Storyboard.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/hub/League.h"

namespace tib::lobby {
namespace {

constexpr int64_t infoZ = 100;
/// By tier, from 1.
constexpr double medalColumns[] = {42, 84, 126, 168, 214, 260, 306};

// Empties the record before removing anything, so a second tap finds null and returns without a
// sound.
void closeInfo(Lobby& lobby) {
  const InfoPanel info = std::exchange(lobby.info, {});
  if (!info.LPInfoPopup) return;
  playEffect("Button.caf");
  info.LPInfoPopup->removeFromParent();
  info.backMenuInfo->removeFromParent();
}

/// Null when another is open, or the preview, which lets touches through to the buttons under it.
CCSprite* openInfo(Lobby& lobby, std::string_view file, std::string_view closeAction) {
  if (lobby.info.LPInfoPopup || lobby.preview.PopUpMap) return nullptr;
  playEffect("Button.caf");
  // Added before the panel at the same z, so it is drawn beneath it.
  CCMenuItem* backdrop =
      hub::addBackdropButton(lobby, hub::action(lobby, closeInfo, closeAction), lobby.layout.centre(), infoZ);
  backdrop->setOpacity(150);

  CCSprite* panel = hub::addPicture(lobby, file, lobby.layout.centre(), 1, infoZ);
  // Makes children follow the panel's opacity, including medals that are added after this call.
  panel->setCascadeOpacityEnabled(true);
  dropIn(lobby, *panel);
  lobby.info = {hub::menuHolding(*backdrop), panel};
  return panel;
}

void addMedals(const Lobby& lobby, CCNode& panel) {
  const int reached = hub::medalTier(lobby.league.newTotalElo);
  // Starts at 1 because frame 0 is no tier but the cover laid over medals not yet reached. With
  // tier 3 reached, medals 1 and 2 are plain, 3 swings, and 4 to 7 are darkened and covered.
  for (int tier = 1; tier <= std::ssize(medalColumns); ++tier) {
    const Point position = lobby.scaled(medalColumns[tier - 1], 68);
    CCSprite* medal = place(panel, frameSprite(hub::medalFrame(tier)), position);
    medal->setScale(0.65f);
    if (tier == reached) medal->runAction(hub::medalSwing(tier));
    if (tier <= reached) continue;
    medal->setColor(ccBLACK);
    medal->setOpacity(90);
    hub::addPicture(panel, hub::medalFrame(0), position + lobby.scaled(0, 1.5), 0.65f);
  }
}

void pushInfoMission(Lobby& lobby) { openInfo(lobby, "MissionInfoPopup.png", "pushCloseInfoMission"); }

void pushInfo(Lobby& lobby) {
  // Null means that nothing was opened, and then there is no panel to put medals on.
  if (CCSprite* panel = openInfo(lobby, "LPInfoPopup.png", "pushCloseInfo")) addMedals(lobby, *panel);
}

CCMenuItem* addInfoButton(CCNode& parent, MenuAction action, Point position) {
  CCMenuItem* button = hub::addButton(parent, "InfoDailyButton.png", std::move(action), position, 1);
  hub::menuHolding(*button)->setOpacity(175);
  return button;
}

}  // namespace

void addMissionInfoButton(Lobby& lobby, CCNode& missionPanel) {
  addInfoButton(missionPanel, hub::action(lobby, pushInfoMission, "pushInfoMission"), lobby.scaled(189, 217))
      ->setScale(0.8f);
}

void addLeagueInfoButton(Lobby& lobby) {
  addInfoButton(lobby, hub::action(lobby, pushInfo, "pushInfo"), lobby.onStage({183, 49}, {162, 59}));
}

}  // namespace tib::lobby
