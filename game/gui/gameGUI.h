#pragma once

#include <memory>

#include "engine/core/nodes/CCLayer.h"
#include "game/common/Routes.h"
#include "game/common/Screens.h"

namespace tib {

class CCSprite;
struct Gui;

/// The interface of one run of a level: its display, its counters and its panels. The state is in `Gui`, and
/// each operation is defined in the file of its concern. It reaches the level only through `LevelControl`.
class gameGUI : public CCLayer, public LevelScreen {
public:
  static gameGUI* createGameGUIWithState(const LevelRequest& request);
  static gameGUI* sharedInstance() { return static_cast<gameGUI*>(LevelScreen::sharedInstance()); }

  gameGUI();
  ~gameGUI() override;
  bool initWithState(const LevelRequest& request);
  void onExit() override;

  Gui& state() { return *_gui; }

  // What the run is.

  int iLevel() const;
  void setILevel(int level);
  /// 1 to 5, or 0 outside the tutorial.
  int tutorialLevel() const;
  void createLevelProgressParts(int parts, int currentPart);
  /// A swarm chases the hero, so the run cannot be continued after a death.
  void speedLevel();

  // Its course.

  /// Construction is done. The intro starts, and clears `Pause` and `Intro` at its end.
  void gameStarts();
  /// Once a frame.
  void Update();
  bool Pause() const;
  void setPause(bool paused);
  bool Intro() const;
  bool MultiPause() const;
  bool bGameOver() const;
  /// Ends the intro and plays the look's tune, unless that is playing already.
  void startBGSound();
  void startEffectOut();
  void startEffectIn();
  /// The hero has died or the time is up: offers a continue, or shows the final panel.
  void gameOver();
  /// The level is won.
  void gewonnen();
  void saveToUserDefaults();

  // Counters. Those that pickups raise leave the sound to the caller, unless they say otherwise.

  /// Hearts; 4 is three and the helmet.
  int iHerz() const;
  /// Plays its sound. Does nothing more at full hearts.
  void addHerz();
  void addAllHerz();
  /// Answers the hearts that are left, and plays its sound while some are. It never ends the run.
  int subHerz();
  /// Pine cones.
  int iZapfen() const;
  void addZapfen();
  void addAllZapfen();
  void subZapfen();
  int iCoin() const;
  void addCoin(int count = 1);
  /// One more in `iLife`, the plain variant's count of lives.
  void addLife();
  /// Points.
  void addPunkte(int points);
  /// Seconds left.
  int iTime() const;
  /// A loss counts at once; a gain runs up on the clock.
  void addTime(int seconds);
  /// `Topf1` to `Topf3`; false for any other number.
  bool hasPot(int number) const;
  /// A pot of gold. Plays its sound.
  void addGoldTopf(int number);
  int iAllKills() const;
  void setIAllKills(int kills);
  /// Count a broken block and a collected power-up for the lifetime totals.
  void addStone();
  void addItem();

  // The mini-game.

  /// Shows the five empty slots for as long as the mini-game lasts.
  void addMedalGUI();
  /// Fills the slot of letter 1 to 5, or with 0 the next free one, as for a bird. Answers whether that made
  /// five, which in duskvale earns the level's medal.
  bool addMedal(int letter);
  void UpdateLetters();

  // Checkpoints.

  int iCheckpointEnabled() const;
  void setICheckpointEnabled(int reached);
  /// The display's sign that a flag is planted. Never null.
  CCSprite* mapFlagPole() const;
  void enableProgressFlag();

  // The fight.

  void addWizardBalken();
  void hitGuardian();
  /// Its `scaleX` is the end enemy's health, 1 when full. Never null.
  CCSprite* Balken_Green() const;

  // The controls, which the interface only draws.

  void leftButton(bool pressed);
  void rightButton(bool pressed);
  void jumpButton(bool pressed);
  void shootButton(bool pressed);
  /// Visible while the button is held. Never null.
  CCSprite* Button_Left_Overlay() const;
  CCSprite* Button_Right_Overlay() const;

  /// Shows hint 2 to 6 of a tutorial level, and sends `stopTutPause` to the level when it is dismissed. While
  /// one shows, it dismisses that one.
  void startTutorial(int hint);

  // What the shell, the popups and the story send.

  void buyBoostA(int count) override;
  void buyBoostB(int count) override;
  void buyBoostC(int count) override;
  void buyBoostD(int count) override;
  void buyNext() override;
  void changeLifeLabel() override;
  void extraLifeBuyed() override;
  void getReward() override;
  void pushBreak() override;
  void pushCoin() override;
  void removeStoryLayer() override;
  void setBoostPopupOpen(bool open) override;
  void showError() override;
  void stopPayment() override;
  void stopRecordBreak() override;
  void updateBannerPosition() override;
  void updateCoins() override;
  void updateCoinsReward() override;

  // Its timers.

  void tick();
  void TimePoints();
  void makeScreenForVideo();

private:
  std::unique_ptr<Gui> _gui;
};

}  // namespace tib
