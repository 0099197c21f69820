#pragma once

#include "engine/core/nodes/CCLayer.h"
#include "game/common/Screens.h"
#include "game/menu/title/MenuPages.h"

namespace tib {

class CCScene;

/// The title and main menu, with the leaderboard, options and about pages. The pages are no scenes: each
/// builds its nodes into this layer when it is first opened, and slides them in and out from then on.
class MenuScene : public CCLayer, public MenuScreen {
public:
  /// Every state gives the same menu.
  static CCScene* sceneWithState(int state);
  /// Null from the moment that the menu is being left.
  static MenuScene* sharedMenu() { return static_cast<MenuScene*>(sharedInstance()); }

  bool initWithState(int state);
  ~MenuScene() override;

  CCMenuItem* Button_GameCenter() const override { return title.Button_GameCenter; }
  void startGameScene() override;

  void ccTouchesBegan(const TouchSet& touches, const TouchEvent& event) override;
  void ccTouchesMoved(const TouchSet& touches, const TouchEvent& event) override;
  void ccTouchesEnded(const TouchSet& touches, const TouchEvent& event) override;
  void ccTouchesCancelled(const TouchSet& touches, const TouchEvent& event) override;

private:
  // MenuScene.cpp
  void addHeadline(CCNode& backdrop);
  void HeadAnimation();
  enum class Page { title, options, about, gameCenter };
  /// False while the gate is shut, and for a button whose page has left since the finger came down on it.
  bool turnPage(Page from, Page to);
  void closeGateFor(double seconds);
  void enableTouch() { touchEnabled = true; }

  // title/Title.cpp
  void showTapToStart();
  void startMenu();
  void buildShopSign();
  void buildMainMenu();
  void setTitleTouchable(bool touchable);
  void visitSocialPage(int achievement, const std::string& address);
  void pushFacebook();
  void pushTwitter();
  void pushCrossPromo();

  // title/StartGame.cpp
  void pushPlay();

  // title/GameCenterPage.cpp
  void pushGameCenter();
  void buildGameCenterPage();
  void pushHighscore();
  void pushAchievements();
  void pushBack2();
  void pushMultiplayer();
  void showMultiplayerLoading();
  void startMultiplayerGameScene();

  // title/OptionsPage.cpp
  void pushOption();
  void buildOptionsPage();
  void pushBack4();
  void pushSound();
  void pushMusic();
  void pushPrivacy();
  void pushLanguage();

  // title/AboutPage.cpp
  void pushAbout();
  void buildAboutPage();
  void pushBack3();

  Layout layout;
  /// The gate of the buttons that change the page: shut while one slides. It is not the layer's own
  /// `isTouchEnabled`, which is off under the intro while this stays open for the way to the map.
  bool touchEnabled = false;
  Page currentPage = Page::title;
  bool touchToStart = true;  ///< The title waits for a tap.
  Ref<CCSpriteBatchNode> Coinsheet;

  TitlePage title;
  GameCenterPage gameCenter;
  OptionsPage options;
  AboutPage about;
};

}  // namespace tib
