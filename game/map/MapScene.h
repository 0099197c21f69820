#pragma once

#include "engine/render/menus/ScrollingScreen.h"
#include "game/hub/HubScene.h"
#include "game/map/Land.h"
#include "game/map/State.h"

namespace tib {

class CCScene;

/// The world map, from which the levels of the campaign are started. It keeps nothing between visits: each
/// builds it anew from the save. The work is done by the free functions of `worldmap`.
class MapScene : public hub::HubScene<MapScreen>, public ScrollingScreen {
public:
  static CCScene* scene();
  static MapScene* sharedInstance() { return static_cast<MapScene*>(MapScreen::sharedInstance()); }
  bool init() override;

  worldmap::Land land;
  worldmap::Progress progress;
  worldmap::Markers markers;
  worldmap::Camera view;
  worldmap::Fingers fingers;
  worldmap::Treasure treasure;
  worldmap::League league;
  worldmap::Hint hint;
  worldmap::Overlays overlays;

  // For the shell and the popups.

  void changeCharacter() override;
  void createDailyGift() override { hub::createDailyGift(*this); }
  void createWheelButton() override { hub::createWheelButton(*this); }
  void pushCoin() override;
  void removeStory() override;
  bool showEventPopup() override;
  void updateCoinEvent() override { Hub::updateCoinEvent(); }
  void updateFromEventPopup() override;
  void updateFromSocialPopup(int type) override;

  // For the hub.

  void pushStartLevel() override;
  void pushRedChar() override;
  void pushPromo(Promotion promotion) override;
  void forgetFingers() override { fingers.fingerTest = fingers.fingeronScreen = 0; }
  void stopGliding() override { view.bounceSrollingEnabled = false; }
  void previewWillClose() override;
  void settle() override;

  // Timers.

  void update(double elapsed) override;
  void Animation();
  void sekundenTickSchatz();
  void calculateSchatz();

  // Touches: those that menus pass on, then those that miss every button. See Touches.cpp.

  bool ccTouchBegan(Touch* touch, const TouchEvent& event) override;
  void ccTouchMoved(Touch* touch, const TouchEvent& event) override;
  void ccTouchEnded(Touch* touch, const TouchEvent& event) override;
  void addAFinger() override;
  void ccTouchesBegan(const TouchSet& touches, const TouchEvent& event) override;
  void ccTouchesMoved(const TouchSet& touches, const TouchEvent& event) override;
  void ccTouchesEnded(const TouchSet& touches, const TouchEvent& event) override;
  void ccTouchesCancelled(const TouchSet& touches, const TouchEvent& event) override;
};

namespace worldmap {

using hub::action;

}  // namespace worldmap

}  // namespace tib
