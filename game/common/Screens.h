#pragma once

#include "game/common/Boosts.h"
#include "game/common/SharedInstance.h"

// The screens as the shell, the popups and the story see them. `MapScreen::sharedInstance()` is the
// live map or null, and likewise for the others.

namespace tib {

class CCMenuItem;

/// A screen over which popups open.
class PopupHost {
public:
  /// The balance may have changed, or a popup has closed.
  virtual void updateCoins() = 0;
  /// Opens the coin shop.
  virtual void pushCoin() = 0;
  virtual void buyBoostA(int count) = 0;
  virtual void buyBoostB(int count) = 0;
  virtual void buyBoostC(int count) = 0;

protected:
  ~PopupHost() = default;
};

/// The world map or the tournament lobby.
class HubScreen : public PopupHost {
public:
  virtual void calculateHearts() = 0;
  virtual void changeCharacter() = 0;
  virtual void dailyGiftReward() = 0;
  virtual void newCharPopupToNil() = 0;
  virtual void updateCoinsFromWheel() = 0;
  virtual void updateFromEventPopup() = 0;
  virtual void updateFromGift() = 0;
  virtual void updateFromSocialPopup(int type) = 0;
  virtual void updateFromWheel() = 0;
  /// Hides the level preview's buttons and recording switch while a popup that leaves them in sight lies
  /// over it, and shows them again; nothing while there is no preview.
  virtual void coverPreview(bool covered) = 0;

protected:
  ~HubScreen() = default;
};

class MapScreen : public HubScreen, public SharedInstance<MapScreen> {
public:
  virtual void createDailyGift() = 0;
  virtual void createWheelButton() = 0;
  virtual void removeStory() = 0;
  /// Answers false when it opened the deal.
  virtual bool showEventPopup() = 0;
  virtual void updateCoinEvent() = 0;

protected:
  ~MapScreen() = default;
};

class LobbyScreen : public HubScreen, public SharedInstance<LobbyScreen> {
protected:
  ~LobbyScreen() = default;
};

/// The interface of a level.
class LevelScreen : public PopupHost, public SharedInstance<LevelScreen> {
public:
  virtual void buyBoostD(int count) = 0;
  virtual void buyNext() = 0;
  virtual void changeLifeLabel() = 0;
  virtual void extraLifeBuyed() = 0;
  virtual void getReward() = 0;
  virtual void pushBreak() = 0;
  virtual void removeStoryLayer() = 0;
  virtual void setBoostPopupOpen(bool open) = 0;
  virtual void showError() = 0;
  virtual void stopPayment() = 0;
  virtual void stopRecordBreak() = 0;
  virtual void updateBannerPosition() = 0;
  virtual void updateCoinsReward() = 0;

protected:
  ~LevelScreen() = default;
};

class MenuScreen : public SharedInstance<MenuScreen> {
public:
  /// Null until the title screen has built it.
  virtual CCMenuItem* Button_GameCenter() const = 0;
  /// Leaves for the world map, or on the very first start opens the intro.
  virtual void startGameScene() = 0;

protected:
  ~MenuScreen() = default;
};

/// The lobby when it is live, else the map. Null when neither is.
HubScreen* liveHub();
/// The same, but null while a level runs.
HubScreen* hubOutsideLevel();
/// The level's interface while a level runs, else `liveHub()`.
PopupHost* liveHost();

}  // namespace tib
