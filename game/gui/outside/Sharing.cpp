/*
 * Handles the buttons for sharing: a share sheet with the level's picture, two social pages, the
 * leaderboard and a score challenge.
 */
#include "game/gui/Widgets.h"
#include "game/gui/outside/Outside.h"
#include "game/shell/GameSettings.h"
#include "game/shell/MyNavigationController.h"
#include "platform/services/Addresses.h"
#include "platform/services/Dialogs.h"

namespace tib {

void pushPostToFBTimeline(Gui& gui) {
  // With the daily challenge available the text names the league points, otherwise the highest
  // level.
  const std::string boast = gui.run.dailyChallengeAvailable
                                ? fmt::format("I have a LP Score by {}", key::leaguePoints.asInt())
                                : fmt::format("I have just completed level {}", key::highestLevel.asInt());
  // `levelPicture` is empty until the run has drawn its first picture, so the text must make sense
  // alone.
  showShareSheet(
      {fmt::format("\nHello!\n\n{}. Can you beat that? Try it out! \n \n{}", boast, settings::shareLink()),
       levelPicture(gui)});
}

void pushFacebook(Gui&) {
  click();
  // Granted on the tap, before the page opens; nothing here checks what the player does there.
  shell().setAchievement(achievement::facebookPage, 100);
  key::unlockedFacebookLike.set(true);
  openURL(settings::facebookPage());
}

void pushTwitter(Gui& gui) {
  click();
  if (!gui.edition.is(1)) shell().setAchievement(achievement::twitterPage, 100);
  openURL(settings::twitterPage());
}

void pushGameCenter(Gui&) {
  click();
  shell().openLeaderboard();
}

void pushMultiplayer(Gui&) {
  GameCenterManager::sharedGameKitHelper()->sendScoreChallengeToPlayers(
      {}, key::totalPoints.asInt(), "Here is my new highscore. \nTry to beat it! :)");
}

}  // namespace tib
