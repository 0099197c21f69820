#pragma once

#include "game/daily/State.h"
#include "game/hub/HubScene.h"

namespace tib {

class CCScene;

/// The tournament's lobby, with the daily missions and the league. It keeps nothing between visits: each
/// builds it anew from the save. The work is done by the free functions of `lobby` and `hub`.
class dailyChallengeScene : public hub::HubScene<LobbyScreen> {
public:
  static CCScene* scene();
  static dailyChallengeScene* sharedInstance() {
    return static_cast<dailyChallengeScene*>(LobbyScreen::sharedInstance());
  }
  bool init() override;

  lobby::Period period;
  lobby::MissionBoard missions;
  lobby::LeagueBar league;
  lobby::Portrait portrait;
  lobby::InfoPanel info;
  std::vector<Ref<CCSprite>> cloudArray;

  /// For what stands on the right, around the hero. Design points from the middle of the screen: `phone`
  /// holds for the phone of 568 points, and the wide one adds `wideShift`.
  Point onStage(Point phone, Point tablet, double wideShift = 15) const;

  // For the shell and the popups.

  /// The portrait changes when the shop closes.
  void changeCharacter() override {}
  void newCharPopupToNil() override;
  void updateCoins() override;
  void updateFromEventPopup() override;
  void updateFromSocialPopup(int) override {}

  // For the hub.

  void pushStartLevel() override;
  double extraPotDelay() const override { return league.addEloPoints != 0 ? 2 : 0; }
  void settle() override;

  // Timers.

  void update(double elapsed) override;
  void Animation();
  void pushChangeGameModeDelay();
};

namespace lobby {

using Lobby = dailyChallengeScene;

}  // namespace lobby

}  // namespace tib
