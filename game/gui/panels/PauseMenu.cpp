/*
 * Opens and closes the pause menu. pushBreak builds the boards on first use and keeps them, then
 * slides boards and shared buttons in while slideIn notes each movement in gui.pause.slides.
 * pushResume plays those movements backwards, and BreakVisibility hides the menu and lets play go
 * on once they are over. Whether PauseMenu takes touches doubles as the sign that the menu is
 * open, which canPause and BreakVisibility both rely on.
 */
#include "engine/render/textures/CCTexture2D.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/gui/Saving.h"
#include "game/gui/Widgets.h"
#include "game/gui/boosts/BoostButtons.h"
#include "game/gui/display/Display.h"
#include "game/gui/outside/Outside.h"
#include "game/gui/panels/Panels.h"
#include "game/shell/MyNavigationController.h"

namespace tib {
namespace {

// Refuses during a hint, while the first heart is still animated, when the menu already takes
// touches, and when the level has ended or is paused.
bool canPause(const Gui& gui) {
  return gui.hint.tutorialPause == 0 && gui.display.Herz[0]->numberOfRunningActions() == 0 &&
         !gui.shared.PauseMenu->isTouchEnabled() && !gui.course.hasEnded() && !gui.course.Pause &&
         !gui.level().timeBackEnabled();
}

/// Duskvale shows a tutorial's or a bonus level's number alone.
bool showsSingleNumber(const Gui& gui) {
  return gui.dusk() && (gui.run.tutorialLevel != 0 || gui.run.bonusLevelEnabled);
}

std::string titlePicture(const Gui& gui) {
  if (gui.run.tutorialLevel != 0 && (gui.dusk() || gui.edition.is(1))) return "Tutorial_English.png";
  if (gui.edition.is(1))
    return gui.run.dailyChallengeAvailable ? "Tournament_English.png" : "Welt_English.png";
  return gui.dusk() && gui.run.bonusLevelEnabled ? "Bonus_English.png" : translated(gui, "Welt");
}

/// Carries both boards on to the edges of the wide phone.
void extendBoards(const Gui& gui) {
  // The format applies to textures created from here on, so it has to be set before the extra
  // pictures are loaded.
  CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA8888);
  CCSprite& board = *gui.pause.backPauseRight;
  const Size size = board.contentSize();
  CCSprite* more = frameSprite(gui.skinned("BreakMenu"));
  if (gui.dusk()) {
    place(board, more, Point(0, size.height / 2) + gui.scaled(201, -15), 1)->setScaleY(1.1f * board.scaleY());
  } else {
    // The mirrored copy adjoins the board's right edge: for a width of 100 its centre lies at 150,
    // so it covers 100 to 200.
    place(board, more, {1.5 * size.width, size.height / 2}, 1)->setScaleX(-1);
  }

  // The extra piece becomes a child of a node that slides in anyway, and so travels with it
  // without a slide of its own.
  CCNode& corner =
      gui.edition.is(3) ? static_cast<CCNode&>(*gui.pause.backPauseLeft) : *gui.shared.Button_Sound;
  const Point beside(-corner.contentSize().width / 2, corner.contentSize().height / 2);
  if (gui.edition.is(3)) {
    place(corner, frameSprite(gui.skinned("BreakMenuCornerLeft")), beside + gui.scaled(0.5, 0), 1)
        ->setScaleX(-1);
  } else {
    place(corner, fileSprite("SoundX_GUI.png"), beside - gui.scaled(gui.edition.is(1) ? 10.5 : 1.5, 0), 1);
  }
}

// Everything starts out of sight, because the bringIn methods set the real positions at each
// pause.
void buildBoards(Gui& gui) {
  Gui::PausePanel& pause = gui.pause;
  const auto add = [&](std::string_view picture) { return gui.add(frameSprite(picture), outOfSight, 1); };
  // Copies the level's text where one number is shown, so showLevelNumber must have run before.
  pause.FontMinusBreak =
      gui.add(numberLabel(showsSingleNumber(gui) ? gui.shared.LevelGOFont->string() : "-"), outOfSight, 2);
  pause.FontMinusBreak->setVisible(!gui.playsForLeague());
  pause.backPauseLeftMiddle = add("blackLeftMiddle.png");
  pause.backPauseLeftMiddle->setVisible(false);
  pause.backPauseLeft = add(gui.skinned("BreakMenuCornerLeft"));
  pause.backPauseRight = add(gui.skinned("BreakMenu"));
  fitBoard(gui, *pause.backPauseRight, 1);
  pause.backPauseRight->setScaleX(0.9f);
  if (gui.layout.iPhoneX) extendBoards(gui);

  pause.backPauseHead = add(gui.edition.is(1) ? "Break_English.png" : translated(gui, "Break"));
  pause.BreakFontWelt = add(titlePicture(gui));
  pause.BreakFontWelt->setScale(gui.edition.is(1) ? 0.55f : 0.8f);
  // The toggle exists in edition 1 alone, which is why bringInLeftBoard tests the pointer before
  // using it.
  if (!gui.edition.is(1)) return;
  pause.tapToContinueButton = button(autoPausePicture(), GUI_ACTION(gui, enableTapToContinue));
  addButton(gui.layer, pause.tapToContinueButton, outOfSight, 2);
}

// Starts the node displaced by `out` and brings it to `rest`. Both are stored, since pushResume
// needs them to send the node back the same way.
void slideIn(Gui& gui, CCNode* node, Point rest, Point out) {
  node->setPosition(rest + out);
  slideTo(*node, rest);
  gui.pause.slides.push_back({node, rest, out});
}

void bringInRightBoard(Gui& gui) {
  const Gui::Shared& shared = gui.shared;
  const Gui::PausePanel& pause = gui.pause;
  const Point out(gui.W(), 0);
  // `inwards` counts from the right edge in units of t(), and `height` runs on a scale of 320: 160
  // is the middle of any screen, or 320 where H() is 640.
  const auto bring = [&](CCNode* node, double inwards, double height) {
    slideIn(gui, node, {gui.W() - gui.o() - inwards * gui.t(), height * gui.H() / 320}, out);
  };
  // Dividing by t() cancels the multiplication in `bring`, so the board's own width decides the
  // distance.
  bring(pause.backPauseRight, pause.backPauseRight->contentSize().width / 2.4 / gui.t(), 160);
  bring(pause.backPauseHead, gui.dusk() ? 55 : 58, 294);
  bring(pause.BreakFontWelt, gui.dusk() ? 52 : gui.edition.is(1) ? 62 : 50, 45);
  bring(shared.LevelGOFont, 26, 19);
  bring(pause.FontMinusBreak, 50, 20);
  bring(shared.WorldGOFont, 74, 19);
  slideIn(gui, shared.Button_Record, gui.fromTopRight(160, 35), out);
  // Comes down from above, while its neighbours enter from the right.
  slideIn(gui, shared.Button_Controller, gui.fromTopRight(160, 80), {0, gui.H()});

  const bool forLeague = gui.playsForLeague();
  const bool isBonus = gui.run.bonusLevelEnabled;
  // A league game has no restart button, so resume and main menu stand one above the other at the
  // same inset.
  forLeague ? bring(shared.Button_Resume, 55, 205) : bring(shared.Button_Resume, 100, 160);
  bring(shared.Button_MainMenu, isBonus ? 38 : forLeague ? 55 : 47, isBonus ? 160 : forLeague ? 130 : 118);
  if (!forLeague && !isBonus) bring(shared.Button_Restart, 47, 202);
}

void bringInLeftBoard(Gui& gui) {
  const Gui::Shared& shared = gui.shared;
  const Point out(-gui.W(), 0);
  // Half the node's size puts its top left corner into the corner of the screen: a node of 80 by
  // 60 gets its centre 40 from the left and 30 from the top, before insets and offset.
  const auto inCorner = [&](CCNode* node, double insets, Point offset = {}) {
    const Size size = node->contentSize();
    slideIn(gui, node, Point(size.width / 2 + insets * gui.o(), gui.H() - size.height / 2) + offset * gui.t(),
            out);
  };
  inCorner(gui.pause.backPauseLeft, gui.dusk() ? 1.63 : 1.5);
  inCorner(shared.Button_Sound, gui.edition.is(1) ? 2.5 : 1, gui.edition.is(3) ? Point() : Point(-5, 5));
  inCorner(shared.Button_Music, 1, {0, -50});

  const bool isRace = key::multiplayer.asBool();
  setPicture(*shared.Button_BuyLife, isRace ? "BreakButtonShop.png" : "Button_Shop.png");
  // In a race the button enters from the right, because negating `out` turns the direction round.
  slideIn(gui, shared.Button_BuyLife, {gui.o() + 32 * gui.t(), gui.H() / 2}, isRace ? -out : out);
  if (CCMenuItemSprite* toggle = gui.pause.tapToContinueButton) {
    // The boards are built once, so the picture is chosen again at each pause to match the present
    // setting. BreakVisibility also hid the button at the last resume.
    setPicture(*toggle, autoPausePicture());
    toggle->setVisible(true);
    slideIn(gui, toggle, Point(0, gui.H()) + gui.scaled(gui.layout.iPhoneX ? 145 : 115, -73), out);
  }
}

void dressPanel(const Gui& gui) {
  const Gui::Shared& shared = gui.shared;
  setPicture(*shared.Button_Music, musicPicture(gui));
  shared.Button_Music->setVisible(gui.edition.is(3));
  shared.Button_Multiplayer->setVisible(false);
  shared.Button_Record->setVisible(hasScreenRecorder());
  setOpacity({shared.Button_Promo, shared.Button_Next}, 0);
  setOpacity({shared.LevelGOFont, shared.WorldGOFont},
             showsSingleNumber(gui) || gui.playsForLeague() ? 0 : 255);
  shared.LevelGOFont->setScale(0.85f);
  shared.WorldGOFont->setScale(0.85f);
  setVisible({gui.pause.backPauseRight, shared.PauseMenu, shared.WorldGOFont, shared.LevelGOFont}, true);
  // Marks the menu as open: from here canPause refuses a second pause.
  shared.PauseMenu->setTouchEnabled(true);
  dimLevel(gui, slideSeconds);
}

/// The progress bar dives and comes up further left, above the banner if there is one. Without a banner it
/// comes up where it was, below the ground on which the hero stands.
void moveProgressBar(const Gui& gui, bool aside) {
  const Point home = progressBarHome(gui);
  // The way leads through this low point. From home (500, 50) on a screen of 1000 by 600 the bar
  // dives to (430, -100) and comes up at (360, 50). Above a banner it reaches a height of 128,
  // before the wide phone's offset.
  const Point dive = home - Point(0.07 * gui.W(), 0.25 * gui.H());
  const MyNavigationController* shell = MyNavigationController::current();
  const bool hasBanner = adsAreOn() && shell && shell->showsBanners();
  // In Duskvale a stored setting decides, whether or not there is a banner; elsewhere the banner
  // does.
  const bool staysLow = gui.dusk() ? key::progressBar.asBool() : !hasBanner;
  const double rise = staysLow ? 0.25 * gui.H() : 0.38 * gui.H() + gui.layout.iPhoneXOffsetHome / 2;
  const double seconds = aside ? 0.25 : 0.28;
  slideAlong(
      *gui.display.progressBack,
      sequence(moveTo(seconds, dive), moveTo(seconds, aside ? dive + Point(-0.07 * gui.W(), rise) : home)));
  gui.display.progressHide->stopAllActions();
  gui.display.progressHide->runAction(aside ? fadeTo(0.1, 0) : sequence(delay(0.3), fadeTo(0.1, 255)));
}

void BreakVisibility(Gui& gui) {
  const Gui::Shared& shared = gui.shared;
  // A shop that closed meanwhile ended the pause early, and the menu has been opened again.
  if (shared.PauseMenu->isTouchEnabled()) return;
  // Play goes on from here, not from pushResume, and stays halted if the boost popup is still
  // open.
  gui.course.Pause = gui.course.boostPopupOpen;
  gui.course.MultiPause = false;
  setVisible({shared.backPause, gui.pause.backPauseRight, shared.PauseMenu, shared.WorldGOFont,
              shared.LevelGOFont, gui.pause.tapToContinueButton},
             false);
}

}  // namespace

void pushBreak(Gui& gui) {
  if (!canPause(gui)) return;
  // A reference, so both assignments change the layout itself: edition 1 works with 17 units while
  // the boards are placed, and the end sets 45 for each edition. A zero inset stays zero.
  float& inset = gui.layout.iPhoneXOffset;
  dismiss(gui.boosts.BoostMenuQuickChoose);
  if (inset != 0 && gui.edition.is(1)) inset = 17 * gui.t();
  fadeBossBar(gui, false);
  moveProgressBar(gui, true);
  gui.level().addBlurScreen();
  shell().calculateAchievements();
  showLevelNumber(gui);
  if (!gui.pause.backPauseRight) buildBoards(gui);

  // With realRestart set, a restart chosen from this menu can cost a life in pushRestart.
  gui.course.Pause = gui.course.realRestart = true;
  playEffect("Pause.caf");
  startEffectOut(gui);
  if (!isInFirstTutorial()) shell().enableAdsBreak();
  audio().pauseBackgroundMusic();

  dressPanel(gui);
  // Entries of the last pause must go first, or pushResume would move their nodes as well.
  gui.pause.slides.clear();
  bringInRightBoard(gui);
  bringInLeftBoard(gui);
  // The tag lets pushResume cancel the drop if play resumes within the 0.2 seconds.
  gui.layer.runAction(
      tagged(sequence(delay(0.2), call([&gui] { dropBoostRow(gui, 138, 28); })), boostDropTag));
  if (inset != 0) inset = 45 * gui.t();
}

void pushResume(Gui& gui) {
  if (gui.course.hasEnded()) return;
  if (gui.pause.SearchingForController) pushSearchController(gui);
  if (!gui.course.Pause) return;

  gui.level().removeBlurScreen();
  playEffect("Continue.caf");
  startEffectIn(gui);
  fadeBossBar(gui, true);
  // Cancelled before the row is raised, or a drop still waiting would bring it down again in the
  // middle of play.
  gui.layer.stopActionByTag(boostDropTag);
  raiseBoostRow(gui);
  moveProgressBar(gui, false);
  audio().resumeBackgroundMusic();
  // The music may have been off when the level began.
  playTune(gui);

  // Touches go off before the slides begin, so that BreakVisibility can tell from them whether the
  // menu was opened again meanwhile.
  gui.shared.PauseMenu->setTouchEnabled(false);
  for (const Gui::Slide& slide : gui.pause.slides) slideTo(*slide.node, slide.home + slide.out);
  gui.shared.backPause->stopAllActions();
  gui.shared.backPause->runAction(fadeTo(slideSeconds, 0));
  // The extra 0.3 seconds let the slides finish before the nodes are hidden.
  gui.shared.WorldGOFont->runAction(
      sequence(delay(slideSeconds + 0.3), call([&gui] { BreakVisibility(gui); })));
  reopenQuickChooser(gui);
  shell().disableAds();
}

}  // namespace tib
