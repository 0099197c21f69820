#pragma once

#include "game/common/save/SaveKey.h"
#include "game/hub/State.h"
#include "game/hub/Style.h"
#include "game/shell/GameSettings.h"

namespace tib::hub {

/// What the world map and the tournament lobby have in common: a layer with lives, a balance, a wheel, a
/// gift and a level preview. It holds their state; the free functions of this folder build and run them.
/// A screen derives from `HubScene`.
class Hub : public CCLayer {
public:
  Edition edition;
  Layout layout;
  Style style;
  double iPhoneXOffset = 0;  ///< The inset of the buttons at the sides.
  double phoneHeartOffset = 0;
  bool gemUpdate = false;
  bool internetAvailable = false;

  int iLevel = 0;       ///< The highest level unlocked.
  int mapLevel = 0;     ///< What that was when the map was last shown.
  int iHerz = 0;        ///< The hero's hearts.
  int tutorialVar = 0;  ///< The tutorial's step. Only the map has one.
  int selectedLevel = 0;

  /// The gate: buttons ignore taps while it is shut. `openGate` opens it.
  bool touchEnabledVariable = false;
  bool openPopup = false;
  bool recording = false;
  bool noMusic = false;
  Ref<CCNode> newCharPopup;

  Controls controls;
  Lives lives;
  Counter counter;
  WheelButton wheel;
  Preview preview;

  /// Design points from the bottom left corner, and so on. The forms for the sides heed `iPhoneXOffset`.
  Point scaled(double x, double y) const { return layout.scaled(x, y); }
  Point fromCentre(double x, double y) const { return layout.centre() + scaled(x, y); }
  Point fromBottomLeft(double x, double y) const { return Point(iPhoneXOffset, 0) + scaled(x, y); }
  Point fromTopLeft(double x, double y) const {
    return fromBottomLeft(x, -y) + Point(0, layout.ScreenHeight);
  }
  Point fromBottomRight(double x, double y) const {
    return Point(layout.ScreenWidth - iPhoneXOffset, 0) + scaled(-x, y);
  }
  Point fromTopRight(double x, double y) const {
    return fromBottomRight(x, -y) + Point(0, layout.ScreenHeight);
  }
  Point fromCentreOf(const CCNode& node, double x, double y) const {
    return node.contentSize().centre() + scaled(x, y);
  }

  /// Opens the gate, and makes up for a refresh that was dropped while it was shut.
  void openGate();
  /// Pays out what is still on its way. Call it before building the next scene; `cleanup` does too.
  virtual void settle();
  void cleanup() override;

  // Buttons whose answer a screen decides or extends.

  virtual void pushStartLevel() = 0;
  virtual void pushRedChar();
  virtual void pushHighscore();
  virtual void pushPromo(Promotion promotion);
  void pushBack();
  virtual void pushCoin();

  // Hooks.

  /// A popup opens or closes, so the fingers that are down no longer count.
  virtual void forgetFingers() {}
  virtual void stopGliding() {}
  virtual void previewWillClose() {}
  /// Seconds that new pots wait for another animation.
  virtual double extraPotDelay() const { return 0; }
  /// Clears the screen's class pointer.
  virtual void resign() = 0;

  // Timers.

  void calculateHearts();
  void sekundenTick();
  void calculateWheelTime();
  void updateCoinEvent();

protected:
  /// Clears what the last level left in the save, raises `sceneFlag` alone among the scene flags, reads
  /// the save into the fields above, and loads the shared sheets. It builds no node.
  bool initWithStyle(Style (*styleFor)(const Edition&, const Layout&), SaveKey sceneFlag);
};

/// A step of an action that calls `function(screen)`.
template <class Screen, class Function>
auto bound(Screen& screen, Function function) {
  return [held = Ref<Screen>(&screen), function] { function(*held); };
}

/// Takes out of the save what a run leaves there for its own restart and its next part.
void clearLastRun(const Edition& edition);

/// A button's action that calls `function(screen)`.
template <class Screen>
MenuAction action(Screen& screen, void (*function)(Screen&), std::string_view name) {
  return {[&screen, function] { function(screen); }, name};
}

}  // namespace tib::hub
