/*
 * Joins a hub's shared state to the `Screen` interface through which the popups report back. The
 * overrides hold no logic of their own: they forward to `Hub`'s version or to a free function of
 * this folder, handing over the hub itself.
 */
#pragma once

#include "game/common/Nodes.h"
#include "game/common/Screens.h"
#include "game/hub/Boosters.h"
#include "game/hub/Counter.h"
#include "game/hub/Gift.h"
#include "game/hub/Hub.h"
#include "game/hub/Preview.h"
#include "game/hub/Wheel.h"

namespace tib::hub {

/// A hub that answers the popups. `Screen` is `MapScreen` or `LobbyScreen`.
template <class Screen>
class HubScene : public Hub, public Screen {
public:
  ~HubScene() override { purgeCachesOnceGone(); }

  void updateCoins() override { hub::updateCoins(*this); }
  // The qualified name matters: a plain `pushCoin()` would call this override again without end.
  void pushCoin() override { Hub::pushCoin(); }
  void buyBoostA(int count) override { creditBoosters(*this, 0, count); }
  void buyBoostB(int count) override { creditBoosters(*this, 1, count); }
  void buyBoostC(int count) override { creditBoosters(*this, 2, count); }
  void calculateHearts() override { Hub::calculateHearts(); }
  void dailyGiftReward() override { hub::dailyGiftReward(*this); }
  void newCharPopupToNil() override { newCharPopup = nullptr; }
  void updateCoinsFromWheel() override { hub::updateCoinsFromWheel(*this); }
  void updateFromGift() override { hub::updateFromGift(*this); }
  void updateFromWheel() override { hub::updateFromWheel(*this); }
  void coverPreview(bool covered) override { hub::coverPreview(*this, covered); }
  // `this->` is needed because the method comes from a base that depends on the template
  // parameter.
  void resign() override { this->resignSharedInstance(); }
};

}  // namespace tib::hub
