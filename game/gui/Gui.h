#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/nodes/CCLayerColor.h"
#include "engine/render/labels/CCLabelBMFont.h"
#include "engine/render/menus/CCMenu.h"
#include "engine/render/menus/CCMenuItemSprite.h"
#include "engine/render/sprites/CCSprite.h"
#include "engine/render/textures/CCRenderTexture.h"
#include "game/common/Edition.h"
#include "game/common/Layout.h"
#include "game/common/LevelControl.h"
#include "game/gui/gameGUI.h"
#include "platform/media/Image.h"
#include "platform/services/ActivityIndicator.h"
#include "platform/services/ScreenRecorder.h"

namespace tib {

/// The state of a level's interface, by concern. A node that a panel makes is null while it is not there.
struct Gui {
  using Sprite = Ref<CCSprite>;
  using Label = Ref<CCLabelBMFont>;
  using Button = Ref<CCMenuItemSprite>;
  using Menu = Ref<CCMenu>;

  /// What is being played.
  struct Run {
    LevelRequest request;
    int iLevel = 1;
    int tutorialLevel = 0;
    bool bonusLevelEnabled = false;
    bool dailyChallengeAvailable = false;  ///< A tournament run.
    bool alternativeLevel = false;
    bool speedLevelVar = false;
    int levelPartsGlobal = 1;
    int currentPartGlobal = 1;
    int iCheckpointEnabled = 0;
    bool boostUsedElo = false;     ///< A boost was used, which makes a lost tournament run cheaper.
    int newTibEloNumberValue = 0;  ///< League points won.
    int totalTime = 0;             ///< Of a friend race, in sixtieths of a second.
  };

  /// Where the run stands.
  struct Course {
    bool Pause = true;
    bool Intro = true;
    bool MultiPause = false;
    bool Gewonnen = false;   ///< Won.
    bool isTallied = false;  ///< The win is counted, and `iLevel` names the next level.
    bool bGameOver = false;
    bool timeOver = false;
    bool totalGameOver = false;    ///< No life is left, and the final panel offers to sell some.
    bool charShopEnabled = false;  ///< The next button opens the costume shop.
    bool realRestart = false;      ///< A restart would come from the pause menu.
    bool noMoveNoLife = false;     ///< Points were scored, so leaving costs a life.
    bool boostPopupOpen = false;
    bool hasLeft = false;  ///< The scene has ended; late answers of services find nothing to do.

    bool hasEnded() const { return Gewonnen || bGameOver; }
  };

  /// What a run adds to the lifetime totals.
  struct Totals {
    int points = 0;
    int coins = 0;
    int kills = 0;
    int blocks = 0;
    int items = 0;
  };

  struct Counters {
    int iHerz = 0;    ///< Hearts.
    int iZapfen = 0;  ///< Pine cones.
    int iCoin = 0;
    int iLife = 0;
    int iTime = 0;
    int timeToAdd = 0;
    int clockTicks = 0;
    int iPunkte = 0;             ///< The score as shown, which rolls up to the one earned.
    int iPunktetemp = 0;         ///< The score as earned.
    std::array<bool, 3> Topf{};  ///< The pots of gold found.
    int iAllKills = 0;
    int coinsFound = 0;
    int blocksBroken = 0;
    int itemsFound = 0;
    Totals saved;  ///< The share of the totals that the save has already.
  };

  /// A node that leaves the screen by `out`, and comes back to `home`.
  struct Slide {
    Ref<CCNode> node;
    Point home;
    Point out;
  };

  struct Display {
    std::vector<Slide> slides;
    bool isOut = false;
    int iconFrame = 0;
    Sprite BreakLeiste;          ///< The pause sign.
    std::array<Sprite, 4> Herz;  ///< The fourth is the helmet.
    std::array<Sprite, 3> potMarks;
    Sprite LifeAnimation, TimeAnimation, ZapfenAnimation, CoinAnimation, GemAnimation;
    Label LifeLabel, TimeLabel, ZapfenLabel, CoinsLabel, GemsLabel, PunkteLabel;
    Sprite Balken_Red, Balken_Green, Balken_Rahmen;  ///< The end enemy's bar: lost, left and frame.
    Sprite progressBack, progressFill, progressHead, progressFlag, mapFlagPole;
    Button progressHide;
  };

  struct Controls {
    Sprite left, right, jump, shoot;
    Sprite Button_Left_Overlay, Button_Right_Overlay, Button_Jump_Overlay, Button_Shoot_Overlay;
  };

  struct MiniGame {
    Ref<CCNodeRGBA> row;
    std::array<Sprite, 5> prizes;
    int framesLeft = 0;
  };

  struct Hint {
    int tutorialPause = 0;  ///< The hint that shows, or 0.
    Sprite globalFinger, tutorialBubble;
    Menu skipMenu;
  };

  struct BoostButtons {
    Menu BoostMenu;
    std::array<Button, 4> ButtonBoost;  ///< A to D.
    Menu BoostMenuQuick;
    Button ButtonBoostQuick;
    int ButtonBoostQuickCounter = 0;  ///< Frames for which it has been held.
    Menu BoostMenuQuickChoose;
    Sprite PopUpMapBoost;  ///< The restart popup, which borrows the first three buttons.

    bool createRestartBoostMenuVar() const { return PopUpMapBoost != nullptr; }
  };

  /// What the pause menu and the end panels share.
  struct Shared {
    Menu PauseMenu;
    Button Button_Resume, Button_Restart, Button_MainMenu, Button_Next, Button_Sound, Button_Music;
    Button Button_BuyLife, Button_Promo, Button_Controller, Button_Record, Button_ShareVideo;
    Button Button_Facebook, Button_Twitter, Button_GameCenter, Button_Multiplayer;
    Sprite minusHeart, minusHeartMain;  ///< What restarting and leaving would cost, on their buttons.
    Label LifeGOFont, LevelGOFont, WorldGOFont;
    Ref<CCLayerColor> backPause;
    /// Dims the screen during a purchase. Any opacity but 0 also holds back a restart.
    Ref<CCLayerColor> blackLayer;
    Ref<ActivityIndicator> spinner;
    Sprite GameOverBack, backGOHead;
    Menu FDCrossPromoMenu;
    Button Button_FD_II;
    Ref<CCNode> newCharPopup;
  };

  struct PausePanel {
    std::vector<Slide> slides;
    Sprite backPauseRight, backPauseLeft, backPauseLeftMiddle, backPauseHead, BreakFontWelt;
    Label FontMinusBreak;
    Button tapToContinueButton;
    bool SearchingForController = false;
    Ref<ActivityIndicator> searchSpinner;
  };

  struct ContinueOffer {
    bool timeBackpopup = false;          ///< It was made for this death.
    int dailyChallengeTimeBack = 99999;  ///< Continues left.
    int fiveSecLeftNumberValue = -1;     ///< Frames until it lapses; -1 for never.
    bool freeTimeBack = false;
    bool firstFreeBubbleBoost = false;
    bool videoRewardTime = false;  ///< A watched video pays for the continue.
    Menu timeBackMenu;
    Button timeBackPlayOn, timeForwardPlayOn, timeBackGiveUp;
    Sprite backGOHeadTime, fiveSecLeftBG;
    Label fiveSecLeftNumber;
  };

  struct FinalPanel {
    Sprite turnBackBubble, GameOverWelt, TibsHead, heartFull, heartBrokeLeft, heartBrokeRight, lock, finger;
    Label FontMinus, LifeGOFonttemp2;
    Menu BuyExtraLifeMenu;
  };

  struct WonPanel {
    Label tempPunkteLabel, newTibEloNumber;
    bool startTimePoints = true;
    uint32_t WonSound = 0;
    Ref<CCNode> storyPop;
  };

  struct Video {
    bool recording = false;
    Ref<RecordingPreview> globalPreviewViewController;
    /// The level as it was pictured last; read back only when it is shared.
    Ref<CCRenderTexture> img;
    Sprite videoPreviewSprite, videoFrame, emptyPreview;
    Menu buttonPlayShareMenu;
    int screenCounter = 0;  ///< Runs from a kill to its picture.
    int screenDelay = 0;    ///< Frames until a kill may be pictured again.
    int killsSeen = 0;
  };

  explicit Gui(gameGUI& owner) : layer(owner) {}

  /// The layer's own level. During a fade that is not the shared instance.
  LevelControl& level() const { return dynamic_cast<LevelControl&>(*layer.parent()); }

  bool dusk() const { return edition.dusk(); }
  bool playsForLeague() const { return run.dailyChallengeAvailable && edition.hasTournament(); }
  /// "BreakMenu" gives "BreakMenuA.png" in duskvale and "BreakMenu.png" elsewhere.
  std::string skinned(std::string_view base) const { return edition.picture(base, "A"); }

  float W() const { return layout.ScreenWidth; }
  float H() const { return layout.ScreenHeight; }
  float t() const { return layout.tileFactor; }
  /// The side inset, which the first pause changes for good.
  float o() const { return layout.iPhoneXOffset; }
  Point scaled(double x, double y) const { return layout.scaled(x, y); }
  Point fromCentre(double x, double y) const { return layout.centre() + scaled(x, y); }
  Point fromTopLeft(double x, double down) const { return Point(o(), H()) + scaled(x, -down); }
  Point fromTopRight(double in, double down) const { return Point(W() - o(), H()) - scaled(in, down); }
  /// `x` from the middle, at a height of the 320-point design screen.
  Point onPanel(double x, double height) const { return {W() / 2 + x * t(), height * H() / 320}; }

  template <class Node>
  Node* add(Node* node, Point position, int64_t z = 0) const {
    node->setPosition(position);
    layer.addChild(node, z);
    return node;
  }

  gameGUI& layer;
  Edition edition;
  Layout layout;
  Run run;
  Course course;
  Counters counters;
  Display display;
  Controls controls;
  MiniGame miniGame;
  Hint hint;
  BoostButtons boosts;
  Shared shared;
  PausePanel pause;
  ContinueOffer offer;
  FinalPanel lost;
  WonPanel won;
  Video video;
};

}  // namespace tib
