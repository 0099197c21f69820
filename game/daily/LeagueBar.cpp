/*
 * Plays the last run's change of league points into the bar, token by token. takeLeaguePoints()
 * must run first: it moves the pending change from the save into addEloPoints. addLeagueBar() then
 * draws the old total and launches the tokens, and each landing shifts points from addEloPoints to
 * newTotalElo and stores the new total. creditTokensInFlight() books whatever has not landed,
 * without touching the picture. While tokens are due, lobby.openPopup is held true; the landing
 * that brings the rest to zero releases it and has the achievements calculated.
 */
#include "game/daily/LeagueBar.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/hub/League.h"
#include "game/shell/MyNavigationController.h"
#include "platform/base/Random.h"

namespace tib::lobby {
namespace {

/// Even an empty bar shows a sliver of its fill.
float fillScale(int points) { return 0.15f + 0.85f * hub::tierProgress(points); }

std::string rankPicture(int tier) { return fmt::format("medalRank_{}.png", tier); }

void changeMedal(LeagueBar& league, int tier) {
  league.oldMedalValue = tier;
  CCSprite& plate = *league.medalRank;
  showTexture(plate, rankPicture(tier));
  // Turned back by 30 degrees first, so that the turn forward ends at the angle where the plate
  // stood.
  plate.setRotation(plate.rotation() - 30);
  plate.setOpacity(0);
  plate.runAction(spawn(rotateBy(0.5, 30), fadeIn(0.5)));

  CCSprite& medal = *league.medalTournament;
  // Ends the old tier's swing before the new tier's begins on the same sprite.
  medal.stopAllActions();
  medal.setOpacity(0);
  medal.runAction(spawn(rotateBy(0.5, 360), fadeIn(0.5)));
  medal.runAction(hub::medalSwing(tier));
}

void applyChange(LeagueBar& league, int change) {
  league.addEloPoints -= change;
  // Added in 64 bits, so the sum cannot overflow before storeLeaguePoints() sees it. The total
  // kept is the one that function returns.
  league.newTotalElo = hub::storeLeaguePoints(int64_t{league.newTotalElo} + change);
}

void showPoints(LeagueBar& league) {
  league.tibEloBackgroundBarFull->setScaleX(fillScale(league.newTotalElo));
  league.tibEloScore->setString(std::to_string(league.newTotalElo));
  const int tier = hub::medalTier(league.newTotalElo);
  if (tier != league.oldMedalValue) changeMedal(league, tier);
}

/// A token has landed: one point of a gain, or the whole of a loss.
void calculateEloPoints(Lobby& lobby) {
  LeagueBar& league = lobby.league;
  // Nothing is left when creditTokensInFlight() was quicker than this token; the points must not
  // count twice.
  if (league.addEloPoints == 0) return;
  // A gain of 3 is applied as 1 at each of three landings, while a loss of -10 is below 1 and goes
  // in whole.
  applyChange(league, std::min(league.addEloPoints, 1));
  showPoints(league);
  if (league.addEloPoints != 0) return;
  lobby.openPopup = false;
  MyNavigationController::current()->calculateAchievements();
}

/// `linger` is the seconds by which it starts later and flies longer.
void flyToken(Lobby& lobby, std::string_view file, int index, double linger, Point goal) {
  const int spread = randomBelow(20);
  const Point origin =
      lobby.layout.isTablet ? lobby.fromCentre(84 + spread, -3) : lobby.fromCentre(105 + spread, -13);
  CCSprite* token = hub::addPicture(lobby, file, origin, 0.7f, 2);
  token->setOpacity(0);

  const double start = 0.8 + 0.15 * index + linger;
  // Chosen so that the two swells and the two fades of 0.1 last exactly as long as the flight: 0.1
  // + 0.15 + 0.15 + 0.1 = 0.5 seconds without linger, and 1.0 with a linger of 0.5. Change one of
  // the times and the token no longer fades out on landing.
  const double swell = 0.15 + linger / 2;
  const double flight = 0.5 + linger;
  // Between 50 and -29 before scaling, so some tokens arc upwards and others dip.
  const double height = (50 - randomBelow(80)) * lobby.layout.iPadFactor;
  token->runAction(
      sequence(delay(start), fadeIn(0.1), scaleTo(swell, 1), scaleTo(swell, 0.7f), fadeOut(0.1)));
  // The sound comes after the landing, so the token is hidden rather than removed.
  token->runAction(
      sequence(delay(start + flight / 0.6), call([] { playEffect("Intro.caf", 1, 0.5f, 0.55f); })));
  token->runAction(sequence(delay(start), easeOut(jumpTo(flight, goal, height), 1.25f),
                            call(hub::bound(lobby, calculateEloPoints)), hide()));
}

void flyTokens(Lobby& lobby, Point goal) {
  const int change = lobby.league.addEloPoints;
  // Set before the tokens start; without a change no token would ever come to release it.
  lobby.openPopup = change != 0;
  if (change < 0) flyToken(lobby, change == -10 ? "-10LE.png" : "-15LE.png", 0, 0.5, goal);
  for (int i = 0; i < change; ++i) flyToken(lobby, "1LE.png", i, 0, goal);
}

void addMedal(Lobby& lobby, CCNode& bar) {
  LeagueBar& league = lobby.league;
  // Recording the tier here keeps the first showPoints() from playing the change of medal.
  const int tier = league.oldMedalValue = hub::medalTier(league.newTotalElo);
  const Point left(0, bar.contentSize().height / 2);
  league.medalRank = hub::addPicture(bar, rankPicture(tier), left + lobby.scaled(6.5, 23.5), 0.7f);
  league.medalRank->setAnchorPoint({0, 0.5});
  addGlowAt(bar, left + lobby.scaled(8.5, 0.5),
            {.scale = 0.5f, .opacity = static_cast<uint8_t>(60 + 10 * tier), .z = 0});

  CCSprite* medal = place(bar, frameSprite(hub::medalFrame(tier)), left + lobby.scaled(8.5, 5.5));
  medal->runAction(hub::medalSwing(tier));
  medal->runAction(forever(sequence(scaleTo(0.2, 1.05f), scaleTo(0.2, 0.95f), delay(4))));
  league.medalTournament = medal;
}

void pushLeagueBar(Lobby& lobby) {
  // The bar lies under the preview, which lets touches through.
  if (!lobby.preview.PopUpMap) lobby.pushHighscore();
}

}  // namespace

void takeLeaguePoints(Lobby& lobby) {
  lobby.league.newTotalElo = key::leaguePoints.asInt();
  lobby.league.addEloPoints = std::min(key::newEloPoints.asInt(), hub::mostLeaguePoints);
  // Cleared so that the next visit does not credit the change again. From here on it exists in
  // memory only, until it lands or creditTokensInFlight() stores it.
  key::newEloPoints.set(0);
}

void addLeagueBar(Lobby& lobby) {
  LeagueBar& league = lobby.league;
  CCMenuItem& bar =
      *hub::addButton(lobby, "tibEloBackgroundBar.png", hub::action(lobby, pushLeagueBar, "pushHighscore"),
                      lobby.onStage({123, 72}, {102, 82}), 1);
  league.tibEloBackgroundBarFull =
      hub::addPicture(bar, "tibEloBackgroundBarFull.png", lobby.fromCentreOf(bar, -56.5, 0));
  league.tibEloBackgroundBarFull->setAnchorPoint({0.1, 0.5});
  addMedal(lobby, bar);
  league.tibEloScore = hub::addNumber(bar, "0", lobby.fromCentreOf(bar, 10, 0.5), 0.65f, 6);
  // Needs the fill, the medal and the number label in place, as it writes to them; it also
  // replaces the "0" above.
  showPoints(league);
  flyTokens(lobby, bar.position() + lobby.scaled(-58, 6.5));
}

void creditTokensInFlight(Lobby& lobby) {
  if (lobby.league.addEloPoints != 0) applyChange(lobby.league, lobby.league.addEloPoints);
}

}  // namespace tib::lobby
