/*
 * Walks through the title and its pages as a player would: the first showing, the intro, options,
 * language, credits, multiplayer, leaderboards and the update notice. Most tests start from the
 * opened main menu and then press actions by name or tap fixed points. The outcome is read from
 * stored keys, drained sounds and the counters that the fixture's empty scenes fill. Pages take
 * about a second to change, so a press that comes too soon meets a shut gate.
 */
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Sounds.h"
#include "game/menu/title/Headline.h"
#include "game/menu/title/UpdateNotice.h"
#include "platform/services/Addresses.h"
#include "platform/services/Leaderboards.h"
#include "platform/services/Network.h"
#include "tests/game/menu/MenuTest.h"
#include "tools/playtest/Buttons.h"

namespace tib {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(MenuTest, TheTitleWaitsOnlyOnItsFirstShowing) {
  launch();
  wait(1.2);
  EXPECT_FALSE(isLive("pushPlay"));
  EXPECT_THAT(sounds(), Contains("2FallsDown.caf"));
  // Four of the five children are dust and remove themselves within the next second.
  EXPECT_EQ(find<Headline>()->childCount(), 5u);
  wait(1);
  EXPECT_EQ(find<Headline>()->childCount(), 1u) << "the dust has settled";

  set({{key::inGame, true}, {key::wheelPopup, true}, {key::newWheelGoldPots, 3}});
  showScene([] { return MenuScene::sceneWithState(0); });
  wait(0.6);
  // On a second showing the button is live after only 0.6 seconds, but the gate ignores the press,
  // so no start bonus is written.
  press("pushPlay");
  EXPECT_FALSE(key::coinStart.exists()) << "the gate is still shut";
  // Showing the title again clears what an interrupted game left behind.
  EXPECT_FALSE(key::inGame.asBool() || key::wheelPopup.asBool() || key::newWheelGoldPots.asBool());
  EXPECT_NE(MenuScene::sharedMenu(), nullptr);
}

TEST_F(MenuTest, EveryEditionReachesTheMapThroughTheIntroOnce) {
  for (std::string_view edition : everyEdition) {
    SCOPED_TRACE(edition);
    use(edition);
    // The fixture lives through the whole loop, so the counter must start again for each edition.
    mapsOpened = 0;
    openMainMenu();
    tap({284, 175});
    for (int page = 0; page < 2; ++page) {
      wait(1);
      // The intro has two pages. On each, the first tap skips the panels and the second hits the
      // button that leads on.
      tap({480, 200});
      wait(0.2);
      tap({494, 30});
    }
    EXPECT_EQ(mapsOpened, 1);
    EXPECT_EQ(MenuScene::sharedMenu(), nullptr);
    EXPECT_EQ(key::selectedLevel.asText(), "801");
    wait(1.5);
    quit();

    // Storage survives the quit, so the second start goes straight to the map: the count rises
    // from 1 to 2 with no intro between. Multiplayer and slot 4 are left over on purpose and must
    // be reset.
    openMainMenu({{key::multiplayer, true}, {key::currentSlot, 4}});
    tap({284, 175});
    EXPECT_EQ(mapsOpened, 2);
    EXPECT_EQ(key::gems.asInt(), 100);
    EXPECT_FALSE(key::multiplayer.asBool());
    EXPECT_EQ(key::currentSlot.asInt(), 1);
  }
}

TEST_F(MenuTest, TheStartBonusIsAddedToTheCurrencyInUse) {
  struct Case {
    bool usesGems, holiday;
    int gems, coins;
  };
  // From 30 gems and 20 coins the bonus is 100 gems, or 50 on the holiday. With coins in use it is
  // 7500, or 2500 on the holiday, giving 7520 or 2520. The other currency stays as it was.
  for (const Case& c : {Case{true, false, 130, 20}, Case{true, true, 80, 20}, Case{false, false, 30, 7520},
                        Case{false, true, 30, 2520}}) {
    use("1");
    openMainMenu();
    set({{key::gemUpdate, c.usesGems},
         {key::brindlemas, c.holiday},
         {key::gems, 30},
         {key::coinPurse, "20"}});
    press("pushPlay");
    EXPECT_EQ(key::gems.asInt(), c.gems);
    EXPECT_EQ(key::coinPurse.asInt(), c.coins);
  }
}

TEST_F(MenuTest, TheTitleTakesNoTapsUnderTheIntro) {
  openMainMenu();
  pressAndWait("pushPlay");
  // Taps bare points, because covered buttons cannot be pressed by name. They are the title's
  // button places, and none may open an address, a sheet, a map or multiplayer.
  for (Point button : {Point{284, 175}, {284, 117}, {487, 30}, {532, 30}, {38, 32}, {65, 243}}) tap(button);
  EXPECT_THAT(Addresses::shared().opened, IsEmpty());
  EXPECT_FALSE(key::multiplayer.asBool());
  EXPECT_FALSE(showsSheet());
  EXPECT_EQ(mapsOpened, 0);
}

TEST_F(MenuTest, SwitchesSetTheVolumesAndSurviveARestart) {
  openMainMenu();
  tap({38, 32});
  wait(1);
  EXPECT_THAT(sounds(), testing::IsSupersetOf({"GearButton.caf", "Button.caf"}));
  tap({223, 195});
  EXPECT_EQ(audio().effectsVolume(), 0);
  // Switching the effects off must leave the music at its usual 0.3.
  EXPECT_FLOAT_EQ(audio().backgroundMusicVolume(), 0.3f);
  tap({345, 195});
  EXPECT_EQ(audio().backgroundMusicVolume(), 0);
  quit();

  openMainMenu();
  // Volumes are not negative, so a sum of 0 means that both switches were restored.
  EXPECT_EQ(audio().effectsVolume() + audio().backgroundMusicVolume(), 0);
  pressAndWait("pushOption");
  EXPECT_TRUE(spriteOf("Button_SoundOff.png") && spriteOf("Button_MusicOff.png"));
  press("pushSound");
  EXPECT_EQ(audio().effectsVolume(), 1);
  EXPECT_FALSE(spriteOf("Button_SoundOff.png"));
}

TEST_F(MenuTest, TheLanguageButtonCyclesEveryWord) {
  openMainMenu({{key::language, "unknown"}});
  // An unknown language falls back to French, so the cycle below starts with English and comes
  // round to French again.
  EXPECT_TRUE(spriteOf("Play_French.png"));
  for (const char* action : {"pushOption", "pushAbout", "pushBack3"}) pressAndWait(action);
  const std::array<std::string, 3> steps[] = {{"ENG", "English", "FlagButtonEnglish.caf"},
                                              {"GER", "German", "FlagButtonDeutsch.caf"},
                                              {"FRA", "French", "FlagButtonFrancais.caf"}};
  for (const auto& [code, suffix, sound] : steps) {
    // Empties the list of played sounds, so that the check below sees only the one from this tap.
    sounds();
    tap({284, 142});
    EXPECT_EQ(key::language.asText(), code);
    EXPECT_THAT(sounds(), ElementsAre(sound));
    for (const char* base : {"Play", "followUs", "Button_Language", "Head_Language", "Head_About", "About"}) {
      EXPECT_TRUE(spriteOf(fmt::format("{}_{}.png", base, suffix))) << base << suffix;
    }
  }
}

TEST_F(MenuTest, EveryPageLeadsBackToTheSamePlacesAndIsBuiltOnce) {
  const auto tour = [this] {
    for (const char* action :
         {"pushGameCenter", "pushBack2", "pushOption", "pushAbout", "pushBack3", "pushBack4"}) {
      pressAndWait(action);
    }
  };
  for (const char* device : {"phone-small", "phone-wide", "tablet", "tablet-hd"}) {
    SCOPED_TRACE(device);
    use("1", device);
    openMainMenu();
    tour();
    // Positions are taken after a full tour, when every page on it has been built and has come to
    // rest.
    std::vector<Point> places;
    for (CCMenuItem* item : findAll<CCMenuItem>()) places.push_back(item->position());
    tour();
    const std::vector<CCMenuItem*> items = findAll<CCMenuItem>();
    // A page built twice would add menu items. The equal count also keeps the index below in
    // range.
    ASSERT_EQ(items.size(), places.size());
    for (size_t i = 0; i < items.size(); ++i)
      EXPECT_THAT(items[i]->position(), IsAt(places[i].x, places[i].y));
  }
}

TEST_F(MenuTest, TheRollCreepsGlidesAndWraps) {
  openMainMenu();
  pressAndWait("pushOption");
  tap({284, 89});
  const CreditsRoll& roll = *find<CreditsRoll>();
  const double start = roll.position().y;
  // The tolerance leaves room for one frame of creeping, which is 0.3.
  EXPECT_NEAR(start, -240, 0.31);
  frames(100);
  // A hundred frames at 0.3 each make 30 points.
  EXPECT_NEAR(roll.position().y, start + 30, 0.01);
  EXPECT_EQ(Leaderboards::shared().percentComplete(Leaderboards::shared().achievementEntries[7].identifier),
            100);

  game().down(1, {284, 100});
  game().move(1, {284, 130});
  game().move(1, {284, 140});
  frames(5);
  // The finger moved 40 points in all, so 30 + 40 = 70. The five frames add nothing, because the
  // roll does not creep while it is held.
  EXPECT_NEAR(roll.position().y, start + 70, 0.01);
  game().up(1);
  frames(1);
  // After the lift the roll glides on and slows down: the first frame gains 10.3, the second 9.1.
  EXPECT_NEAR(roll.position().y, start + 80.3, 0.01);
  frames(1);
  EXPECT_NEAR(roll.position().y, start + 89.4, 0.01);

  // Puts the roll at its upper end, from where the next frame sends it back to -265, below the
  // window.
  find<CreditsRoll>()->setPosition({0, 1180});
  frames(1);
  EXPECT_EQ(roll.position().y, -265);
}

TEST_F(MenuTest, TheRollStaysWrappedInALowTabletWindow) {
  use("1", "tablet-hd");
  openMainMenu();
  pressAndWait("pushOption");
  pressAndWait("pushAbout");
  find<CreditsRoll>()->setPosition({0, 1416});
  frames(2);
  // All distances are 1.2 times those of the phone: 1416 for 1180, -318 for -265 and 0.36 for 0.3.
  // The first frame wraps and the second must only creep, not wrap again.
  EXPECT_NEAR(find<CreditsRoll>()->position().y, -318 + 0.36, 0.01);
}

TEST_F(MenuTest, MultiplayerNeedsTheNetworkAndStartsOnAFreshSlot) {
  const Slot& race = slot(multiplayerSlot);
  // The race slot starts with one life left, so that the refill to five shows up further down.
  openMainMenu({{race.lifes, 1}, {key::selectedLevel, "7"}});
  pressAndWait("pushGameCenter");
  run("service network off");
  tap({284, 89});
  answer("OK");
  // A cellular route is refused with an alert just like no network, and the slot stays at 1.
  Network::shared().setFlags(routeFlag::reachable | routeFlag::cellular);
  tap({284, 89});
  answer("OK");
  EXPECT_EQ(key::currentSlot.asInt(), 1);

  run("service network on");
  pressAndWait("pushBack2");
  pressAndWait("pushGameCenter");
  tap({284, 89});
  // The tap first moves to slot 2. Slot 4 and the level scene follow within 0.35 seconds.
  EXPECT_EQ(key::currentSlot.asInt(), 2);
  wait(0.35);
  EXPECT_EQ(key::currentSlot.asInt(), 4);
  EXPECT_EQ(race.lifes.asInt(), 5);
  EXPECT_EQ(race.hearts.asInt(), 2);
  EXPECT_EQ(levelOpened, 7);
  EXPECT_EQ(MenuScene::sharedMenu(), nullptr);
}

TEST_F(MenuTest, MultiplayerBeforeTheFirstGamePlaysTheFirstLevel) {
  openMainMenu();
  pressAndWait("pushGameCenter");
  pressAndWait("pushMultiplayer");
  // No level has been selected yet, so the level request falls back to 1.
  EXPECT_EQ(levelOpened, 1);
}

TEST_F(MenuTest, TheLeaderboardButtonFollowsTheSignIn) {
  openMainMenu();
  EXPECT_TRUE(isLive("pushGameCenter"));
  act([] { Leaderboards::shared().signOut(); });
  wait(0.2);
  EXPECT_FALSE(isLive("pushGameCenter"));
  showScene([] { return MenuScene::sceneWithState(0); });
  // A title built after the sign-out shows the button dimmed from the start.
  EXPECT_EQ(MenuScene::sharedMenu()->Button_GameCenter()->opacity(), 150);
}

TEST_F(MenuTest, TheUpdateNoticeIgnoresEarlyTapsAndStillCoversTheWindow) {
  launchBlank({{key::gemUpdateText, true}, {key::realStart, true}});
  showScene([] { return MenuScene::sceneWithState(0); });
  // The flag is cleared as soon as the notice is shown, so the notice appears only once.
  EXPECT_FALSE(key::gemUpdateText.asBool());
  // Comes too early to close the notice, which must swallow it all the same. The same tap after
  // 2.6 seconds closes it.
  tap({20, 300});
  wait(2.6);
  ASSERT_TRUE(find<UpdateNotice>());
  tap({20, 300});
  EXPECT_FALSE(find<UpdateNotice>());
  EXPECT_FALSE(spriteOf("Button_Option.png")) << "neither tap reached the title";
}

TEST_F(MenuTest, ASecondFingerOnTheUpdateNoticeReachesNothingBeneathIt) {
  launchBlank({{key::gemUpdateText, true}, {key::realStart, false}});
  showScene([] { return MenuScene::sceneWithState(0); });
  wait(3);
  ASSERT_TRUE(find<UpdateNotice>());
  // Play counts as live even beneath the notice, which gives the point for the second finger.
  const std::optional<LiveButton> play = liveButton("pushPlay");
  ASSERT_TRUE(play);
  // Finger 1 stays down on the notice while another finger taps Play, so the notice has to block
  // each finger and not just the first.
  game().down(1, {20, 300});
  wait(0.1);
  tap(play->middle);
  game().up(1);
  wait(2);
  EXPECT_FALSE(find<UpdateNotice>());
  EXPECT_EQ(sceneName(), "MenuScene");
  EXPECT_TRUE(isLive("pushPlay")) << "the second finger started the game under the notice";
}

TEST_F(MenuTest, AFingerHeldOnALeavingButtonTurnsNoSecondPage) {
  openMainMenu();
  press("pushOption");
  // Lands on a title button while the title is already leaving for the options. The late lift must
  // not turn another page, or the way back would not end at Play.
  game().down(1, {284, 117});
  wait(1.2);
  game().up(1);
  wait(1.2);
  pressAndWait("pushBack4");
  EXPECT_TRUE(isLive("pushPlay"));
}

}  // namespace
}  // namespace tib
