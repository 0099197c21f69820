/*
 * Builds the nodes that several panels have in common and offers the helpers that arrange them.
 * buildSharedNodes comes first: it makes every button once, off the screen and in a menu that is
 * hidden and takes no touches, and the panels later move the ones they need into view. The other
 * functions work on these nodes through gui.shared, or add small decorations such as the finger
 * and the broken heart. Level numbers are worked out here too, so that titles and labels agree.
 */
#include "game/gui/Saving.h"
#include "game/gui/Widgets.h"
#include "game/gui/outside/Outside.h"
#include "game/gui/panels/Panels.h"

namespace tib {
namespace {

/// The shop button, the video button and the promotion have their places, but lead nowhere.
void pushShop(Gui&) { click(); }
void pushVideoShare(Gui&) {}
void pushPromoApp(Gui&) {}

void buildButtons(Gui& gui) {
  Gui::Shared& shared = gui.shared;
  // An empty menu at the origin; the buttons join it below, so their positions can be given as
  // window points.
  shared.PauseMenu = gui.add(menuOf({}), {}, 8);
  shared.PauseMenu->setVisible(false);
  shared.PauseMenu->setTouchEnabled(false);
  // A transparent button still takes taps, so each waits off the screen until a panel wants it.
  const auto add = [&](std::string_view picture, MenuAction action) {
    return place(*shared.PauseMenu, button(picture, std::move(action)), outOfSight);
  };
  const bool isChallenge = gui.run.dailyChallengeAvailable && !gui.dusk();
  shared.Button_Resume =
      add(isChallenge ? "BreakButtonResumeChallenge.png" : gui.skinned("BreakButtonResume"),
          GUI_ACTION(gui, pushResume));
  shared.Button_Restart = add(gui.skinned("BreakButtonRetry"), GUI_ACTION(gui, pushRestart));
  shared.Button_MainMenu = add(gui.skinned("BreakButtonMainMenu"), GUI_ACTION(gui, pushMainMenu));
  shared.Button_Next = add("BreakButtonMainNext.png", GUI_ACTION(gui, pushNext));
  shared.Button_Sound = add(soundPicture(gui), GUI_ACTION(gui, pushSound));
  shared.Button_Music = add(musicPicture(gui), GUI_ACTION(gui, pushMusic));
  shared.Button_BuyLife = add("BreakButtonShop.png", GUI_ACTION(gui, pushShop));
  shared.Button_Promo = add("ButtonPromo.png", GUI_ACTION(gui, pushPromoApp));
  shared.Button_Controller = add("buttonControllerDisabled.png", GUI_ACTION(gui, pushSearchController));
  shared.Button_Record = add(recordPicture(gui), GUI_ACTION(gui, pushRecord));
  shared.Button_Facebook = add("BreakButtonFriends.png", GUI_ACTION(gui, pushFacebook));
  shared.Button_Twitter = add("BreakButtonNews.png", GUI_ACTION(gui, pushTwitter));
  shared.Button_GameCenter = add("BreakButtonLeaderboard.png", GUI_ACTION(gui, pushGameCenter));
  shared.Button_Multiplayer = add("BreakButtonMultiplayer.png", GUI_ACTION(gui, pushMultiplayer));
  shared.Button_ShareVideo = add("buttonGUIRedVideo.png", GUI_ACTION(gui, pushVideoShare));
  // Needs Button_Next, so it comes after the buttons are made.
  resetNextButton(gui);
}

// The sign is a child of the button, at its lower right corner, and follows wherever a panel moves
// it. It starts hidden.
CCSprite* addCostSign(const Gui& gui, CCNode& item, std::string_view picture) {
  CCSprite* sign =
      place(item, frameSprite(picture), Point(item.contentSize().width, 0) + gui.scaled(-12, 5), 1);
  sign->setVisible(false);
  return sign;
}

CCLabelBMFont* addHiddenLabel(const Gui& gui) {
  CCLabelBMFont* label = gui.add(numberLabel("00"), outOfSight, 7);
  label->setVisible(false);
  return label;
}

/// Larger than the window, which shakes.
CCLayerColor* addCover(const Gui& gui, int64_t z) {
  // Twice the window in each direction, shifted by half a window. For 480 by 320 that is 960 by
  // 640 from (-240, -160), which leaves 240 spare on each side and 160 above and below.
  return gui.add(CCLayerColor::layerWithColor({0, 0, 0, 0}, 2 * gui.W(), 2 * gui.H()), -gui.layout.centre(),
                 z);
}

}  // namespace

void buildSharedNodes(Gui& gui) {
  Gui::Shared& shared = gui.shared;
  // The cost signs below hang on two of these buttons, so the buttons have to come first.
  buildButtons(gui);
  shared.minusHeart = addCostSign(gui, *shared.Button_Restart, "minusHeart.png");
  shared.minusHeartMain =
      addCostSign(gui, *shared.Button_MainMenu, gui.playsForLeague() ? "-15LE.png" : "minusHeart.png");
  shared.minusHeartMain->setVisible(gui.playsForLeague());
  shared.LifeGOFont = addHiddenLabel(gui);
  shared.LevelGOFont = addHiddenLabel(gui);
  shared.WorldGOFont = addHiddenLabel(gui);
  shared.backPause = addCover(gui, -1);
  shared.backPause->setVisible(false);
  shared.blackLayer = addCover(gui, 100);
  shared.spinner = ActivityIndicator::centredIndicator(2);
}

// Splits the level, which counts from 1, into world and place. With 8 levels to a world, level 14
// is world 2, level 6. A tutorial gets world 0, and an alternative level also gets a route: in
// dusk, with 10 to a world, level 33 is world 4, level 3 and so route B.
LevelNumber levelNumber(const Gui& gui) {
  if (gui.run.tutorialLevel != 0) return {0, gui.run.tutorialLevel, {}};
  const int perWorld = gui.dusk() ? 10 : gui.edition.is(3) ? 20 : 8;
  LevelNumber number{(gui.run.iLevel - 1) / perWorld + 1, (gui.run.iLevel - 1) % perWorld + 1, {}};
  if (gui.run.alternativeLevel) {
    number.route = number.level == 3 && (number.world == 1 || number.world == 4) ? "B" : "A";
  }
  return number;
}

// Gives "02-06" for an ordinary level, "4 - B" for a route and only the level for a bonus level in
// dusk.
std::string levelTitle(const Gui& gui) {
  const LevelNumber number = levelNumber(gui);
  if (gui.dusk() && gui.run.bonusLevelEnabled) return fmt::format("{:02}", number.level);
  if (!number.route.empty()) return fmt::format("{} - {}", number.world, number.route);
  return fmt::format("{:02}-{:02}", number.world, number.level);
}

void showLevelNumber(const Gui& gui) {
  const LevelNumber number = levelNumber(gui);
  const bool isRoute = !number.route.empty();
  // The inner braces take the width from the second argument, so the world has no leading zero
  // beside a route.
  gui.shared.WorldGOFont->setString(fmt::format("{:0{}}", number.world, isRoute ? 1 : 2));
  gui.shared.LevelGOFont->setString(isRoute ? std::string(number.route) : fmt::format("{:02}", number.level));
}

void fitBoard(const Gui& gui, CCSprite& board, float onPhone) {
  // On a tablet the board is stretched to the window's height, taking 320 units as its own, and
  // onPhone is ignored. A height of 768 with t() at 2 gives 1.2.
  board.setScaleY(gui.layout.isTablet ? gui.H() / (320 * gui.t()) : onPhone);
}

void addGameOverBack(Gui& gui) {
  dismiss(gui.shared.GameOverBack);
  CCSprite& back = *gui.add(frameSprite(gui.skinned("GameOverBack")), gui.layout.centre(), 4);
  gui.shared.GameOverBack = &back;
  fitBoard(gui, back, 1.05f);
  // Multiplies what fitBoard has set, so it has to follow that call: on a phone 1.05 becomes about
  // 1.21.
  if (gui.edition.is(2)) back.setScaleY(back.scaleY() * 1.15f);
  if (!gui.dusk()) back.setScaleX(0.93f);
  appear({&back});
}

void dimLevel(const Gui& gui, double seconds) {
  CCLayerColor& cover = *gui.shared.backPause;
  cover.stopAllActions();
  // A cover that is already showing fades on from its present opacity, so a second call doesn't
  // make the level flash bright.
  if (!cover.visible()) cover.setOpacity(0);
  cover.setVisible(true);
  cover.runAction(fadeTo(seconds, gui.dusk() ? 180 : 100));
}

void resetNextButton(const Gui& gui) {
  CCMenuItemSprite& next = *gui.shared.Button_Next;
  setPicture(next, gui.dusk() ? "BreakButtonResumeA.png" : "BreakButtonMainNext.png");
  // Without this, each further call would add another endless pulse to the button.
  next.stopAllActions();
  next.setRotation(0);
  next.runAction(pulse(1.03f, 0.97f));
}

// Each button starts 200 units above its place and drops after the wait. extraHeight shifts only
// the lower two, GameCenter and Multiplayer.
void dropSocialButtons(const Gui& gui, double wait, double extraHeight) {
  const Gui::Shared& shared = gui.shared;
  const auto drop = [&](CCNode& item, Point rest) {
    // Ends the pulses of an earlier call, so this has to happen before the loop below starts new
    // ones.
    item.stopAllActions();
    item.setPosition(rest + gui.scaled(0, 200));
    item.runAction(sequence(delay(wait), moveTo(0.4, rest)));
  };
  setOpacity({shared.Button_Facebook, shared.Button_Twitter}, 255);
  drop(*shared.Button_Facebook, gui.fromTopRight(30, 30));
  drop(*shared.Button_Twitter, gui.fromTopRight(30, 80));
  drop(*shared.Button_GameCenter, gui.fromTopRight(30, 130 - extraHeight) + Point(gui.o(), 0));
  drop(*shared.Button_Multiplayer, gui.fromTopRight(30, 180 - extraHeight) + Point(gui.o(), 0));
  for (CCNode* item : {shared.Button_Facebook, shared.Button_Twitter, shared.Button_GameCenter}) {
    if (gui.edition.is(2)) {
      item->runAction(pulse(1.21f, 1.25f));
    } else if (gui.course.Gewonnen) {
      item->runAction(pulse(1.03f, 0.97f));
    }
  }
}

// Side is -1 for the left half and 1 for the right; they fly apart and turn opposite ways. The
// caller has to add the returned half to a node.
CCSprite* heartHalf(const Gui& gui, int side, double wait, double drop) {
  CCSprite* half = fileSprite(side < 0 ? "heartBrokeLeft.png" : "heartBrokeRight.png");
  half->setScale(1.55f);
  half->setVisible(livesAreCharged(gui));
  // Only the right half carries the sound, so a pair of halves plays it once.
  CCFiniteTimeAction* crack = side < 0 ? nullptr : call([] { playEffect("großKlein4.caf", 1, 0.5f, 0.35f); });
  half->runAction(sequence(delay(wait), crack,
                           spawn(jumpBy(1.75, gui.scaled(150 * side, -drop), 225 * gui.t()),
                                 rotateBy(1.75, static_cast<float>(360 * side)))));
  return half;
}

// Tilts the item by 4 degrees first, so that swings of 8 go equally far to both sides of its old
// angle. The scale is set outright, which overrides one the item had before.
void sway(CCNode& item) {
  item.setRotation(item.rotation() + 4);
  item.runAction(forever(sequence(scaleTo(0.3, 0.95f), scaleTo(0.3, 1.05f))));
  item.runAction(forever(sequence(rotateBy(0.6, -8), rotateBy(0.6, 8))));
}

CCSprite* addFinger(CCNode& item, Point position, float rotation) {
  // Drawn behind the item, as its child.
  CCSprite* finger = place(item, fileSprite("finger.png"), position, -1);
  finger->setRotation(rotation);
  finger->runAction(pulse(1.15f, 1));
  appear({finger}, 2.3);
  return finger;
}

}  // namespace tib
