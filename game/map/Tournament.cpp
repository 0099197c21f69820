/*
 * Puts the tournament button on the map, with a medal and the league points once enough pots are
 * won, or with a pot counter before that. Newly won points leave the save when the button is built
 * and wait in league.addEloPoints while one token per point flies to the button. Each landing
 * moves one point into the stored total, and creditTokensInFlight pays what is left in one go. A
 * popup announces the unlocking and leads to the lobby or back to the map.
 */
#include "game/map/Tournament.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Routes.h"
#include "game/common/Sounds.h"
#include "game/hub/League.h"
#include "game/map/Camera.h"
#include "game/map/Launch.h"
#include "game/map/Pots.h"
#include "game/shell/TibAppDelegate.h"
#include "platform/base/Random.h"

namespace tib::worldmap {
namespace {

bool isUnlocked(const MapScene& map) { return map.progress.currentPotsVar >= tournamentPots; }

std::string pointsText(const League& league) { return fmt::format("LP: {}", league.tibEloInt); }

// Runs when a token lands. The count is already zero if creditTokensInFlight has paid the rest;
// the landing then adds nothing, so no point is counted twice.
void calculateEloPoints(MapScene& map) {
  League& league = map.league;
  if (league.addEloPoints <= 0) return;
  --league.addEloPoints;
  league.tibEloInt = hub::storeLeaguePoints(int64_t{league.tibEloInt} + 1);
  // The caption is made by addLeagueMedal, which the button uses in the unlocked case.
  if (isUnlocked(map)) league.eloName.setString(pointsText(league));
}

void flyToken(MapScene& map, double start) {
  CCSprite* token = hub::addPicture(map, "1LE.png", map.layout.centre(), 0.7f, 2);
  const int x = randomBelow(80) - 40;
  const int y = randomBelow(80) - 40;
  const Point goal = map.controls.Button_ChangeMode->position();
  token->setOpacity(0);
  // The token is seen for 1.9 s: 0.2 fading in, 1.5 scaling to full size, 0.2 fading out. The
  // flight below takes 0.5 + 0.55 + 1.1 = 2.15 s, so the point is added just after the token has
  // faded.
  token->runAction(sequence(delay(start), fadeIn(0.2), scaleTo(1.5, 1), fadeOut(0.2)));
  token->runAction(sequence(delay(start), easeIn(moveTo(0.5, map.fromCentre(x, y)), 1.15f), delay(0.55),
                            easeOut(jumpTo(1.1, goal, 70 * map.layout.iPadFactor), 1.25f),
                            call(hub::bound(map, calculateEloPoints)), removeSelf()));
}

// The medal is chosen by the points including those in flight, while the text begins with the
// stored total and counts up. With 98 stored and 5 flying, the text reads LP: 98 beside the medal
// for 103.
CCSprite* addLeagueMedal(MapScene& map, CCNode& button) {
  League& league = map.league;
  league.eloName =
      addCaption(map, button, pointsText(league), hub::kabel(9.5), map.fromCentreOf(button, 0, -26));
  const int tier = hub::medalTier(int64_t{league.tibEloInt} + league.addEloPoints);
  CCSprite* medal = place(button, frameSprite(hub::medalFrame(tier)), map.fromCentreOf(button, 0, 1));
  medal->setScale(0.75f);
  medal->runAction(hub::medalSwing(tier));
  return medal;
}

/// The pot counter is wider than the button at the screen's edge: it moves in as far as it would stick out,
/// with room for the button's pulse.
void keepOnScreen(const MapScene& map, const CCNode& button, CCSprite& panel) {
  constexpr double margin = 3;
  // The panel's position counts from the button's lower left corner, hence the step back by half
  // the button's width. With a button 60 wide at 450 and a panel at 31, 80 wide at scale 0.7, the
  // right edge is 450 - 30 + 31 + 28 = 479. On a screen of 480 with factor 1 the limit is 477, so
  // the panel moves 2 to the left.
  const double right = button.position().x - button.contentSize().width / 2 + panel.position().x +
                       panel.contentSize().width * panel.scaleX() / 2;
  const double overhang = right - (map.layout.ScreenWidth - margin * map.layout.iPadFactor);
  if (overhang > 0) panel.setPosition(panel.position() - Point(overhang, 0));
}

CCSprite* addLockedMedal(const MapScene& map, CCNode& button) {
  CCSprite& panel =
      *hub::addPicture(button, "mapAllPots.png", map.fromCentreOf(button, 0.75, -24.75), 0.7f, 6);
  keepOnScreen(map, button, panel);
  // Padded to two digits, so 7 pots read 07. Both numbers are children of the panel and share its
  // shift.
  hub::addNumber(panel, fmt::format("{:02}", map.progress.currentPotsVar), map.fromCentreOf(panel, -5, 0),
                 0.8f, 6);
  hub::addNumber(panel, std::to_string(tournamentPots), map.fromCentreOf(panel, 26.5, 0), 0.8f, 6);
  return hub::addPicture(button, hub::medalFrame(0), map.fromCentreOf(button, 0, 3));
}

void pushChangeGameMode(MapScene& map) {
  // Tested at the press, which covers the button itself and the popup's way here through pushShow.
  if (!isUnlocked(map)) return void(playEffect("purchase_fail.caf"));
  map.openPopup = true;
  map.settle();
  fadeToScene(1, routes().lobbyScene());
  playEffect("Button.caf");
}

// Needs an open popup. The field is cleared as the node is taken out, so it does not go on
// pointing to a removed popup.
void removePopup(MapScene& map) {
  std::exchange(map.league.tournamentUnlockedPopup, nullptr)->removeFromParent();
}

void pushShow(MapScene& map) {
  removePopup(map);
  pushChangeGameMode(map);
}

void pushLater(MapScene& map) {
  // Set by createNewModePopup. Staying on the map clears it, while going to the lobby leaves it
  // set.
  map.openPopup = false;
  playOpenSound(map);
  removePopup(map);
  map.land.WorldMap->setPosition(centredOn(map, map.markers.playersHead->position()));
  pushLocate(map);
}

CCMenuItem* addChoice(const MapScene& map, CCNode& popup, std::string_view file, MenuAction choose,
                      double x) {
  CCMenuItemSprite* button =
      hub::addButton(popup, file, std::move(choose), map.fromCentreOf(popup, x, -70), 100);
  button->setSelectedImage(fileSprite(file));
  button->setScale(0.85f);
  button->setIsNormalDarkMenu(true);
  button->setDarken();
  return button;
}

}  // namespace

void addTournamentButton(MapScene& map) {
  CCMenuItem& button = *hub::addButton(
      map, isUnlocked(map) ? "Button_TournamentsSmall.png" : "Button_TournamentsSmallLocked.png",
      action(map, pushChangeGameMode, "pushChangeGameMode"), map.fromTopRight(30, 167), 1);
  button.setVisible(map.tutorialVar == 0);
  button.runAction(pulse(1.05f, 0.95f));
  // Must be set before the tokens are made, as flyToken reads its goal from here.
  map.controls.Button_ChangeMode = &button;

  League& league = map.league;
  league.tibEloInt = key::leaguePoints.asInt();
  league.addEloPoints = std::min(key::newEloPoints.asInt(), hub::mostLeaguePoints);
  // Cleared at once, so that a later visit does not fly the same points again. Until they land or
  // are credited, they exist only in addEloPoints.
  key::newEloPoints.set(0);
  // Tokens start 0.15 s apart: of ten, the last starts at 0.75 + 1.35 = 2.1 s and lands at 4.25 s.
  for (int i = 0; i < league.addEloPoints; ++i) flyToken(map, 0.75 + 0.15 * i);

  // Comes after addEloPoints is set, since the tier of the league medal includes it.
  CCSprite* medal = isUnlocked(map) ? addLeagueMedal(map, button) : addLockedMedal(map, button);
  // The beat is relative to the scale that the medal already has: the league medal goes from 0.75
  // to 0.825 and back, then rests for 2 s.
  medal->runAction(
      forever(sequence(scaleTo(0.2, medal->scale() * 1.1f), scaleTo(0.2, medal->scale()), delay(2))));
}

void creditTokensInFlight(MapScene& map) {
  // Zeroed as it is read, so tokens that land afterwards find nothing to add. If 2 of 5 have
  // landed, the other 3 are paid here.
  const int tokens = std::exchange(map.league.addEloPoints, 0);
  if (tokens > 0) map.league.tibEloInt = hub::storeLeaguePoints(int64_t{map.league.tibEloInt} + tokens);
}

void createNewModePopup(MapScene& map) {
  map.progress.newModeAvailable = false;
  TibAppDelegate::resetTournamentVars();
  map.openPopup = true;
  map.forgetFingers();

  CCSprite& popup = *hub::addPicture(map, "tournamentUnlockedPopup.png", map.layout.centre(), 1, 100);
  // The negative order draws it behind the popup's picture although it is the popup's child. Its
  // press does nothing, so a tap beside the choices leaves the popup open.
  hub::addBackdropButton(popup, {[] {}, "pushEmpty"}, map.layout.centre(), -10)->setOpacity(140);
  addChoice(map, popup, "buttonLater.png", action(map, pushLater, "pushLater"), -62);
  // Width and height swell in turn: 0.8925 by 0.85, then 0.85 by 0.8925. The base is the scale set
  // in addChoice, so the two must change together.
  addChoice(map, popup, "buttonShow.png", action(map, pushShow, "pushShow"), 62)
      ->runAction(forever(sequence(scaleTo(1, 0.85f * 1.05f, 0.85f), scaleTo(1, 0.85f, 0.85f * 1.05f))));

  // Lets the buttons and the backdrop fade in with the popup; without it they would stand there at
  // once.
  popup.setCascadeOpacityEnabled(true);
  popup.setOpacity(0);
  popup.runAction(sequence(delay(0.2), fadeIn(0.5)));
  map.league.tournamentUnlockedPopup = &popup;
}

}  // namespace tib::worldmap
