// A new player's first hour, through nothing but touches.

#include <set>

#include "game/gui/gameGUI.h"
#include "game/menu/StoryLayer.h"
#include "tests/support/GameTest.h"

namespace tib {
namespace {

// Keeps the names of the scenes it meets across presses, so a test can check afterwards which
// places the route touched.
class Journey : public GameTest {
protected:
  /// Presses whatever leads on, as an impatient player does, until a level begins. Answers its number.
  int pressOnToNextLevel() {
    // Order is priority: the first live action wins, so a popup's Close goes before pushNext or
    // pushPlay.
    constexpr std::string_view waysOn[] = {"Close",          "pushStartLevel", "pushSkip", "pushClose",
                                           "pushClosePopup", "pushContinue",   "pushNext", "pushPlay",
                                           "pushPlaySofort", "pushLocate"};
    // Holding the previous level's object keeps its address from being reused, so a different
    // pointer means that a new level has begun.
    const Ref<gameGUI> last = gameGUI::sharedInstance();
    for (int second = 0; second < 90; ++second) {
      wait(1);
      _scenesSeen.insert(sceneName());
      if (gameGUI* gui = gameGUI::sharedInstance(); gui && gui != last) return gui->iLevel();
      // pushBack counts as a way on only while a StoryLayer exists; in the list it would be
      // pressed in any scene that offers it.
      if (find<StoryLayer>() && isLive("pushBack")) {
        press("pushBack");
        continue;
      }
      const auto* way = std::ranges::find_if(waysOn, [&](std::string_view action) { return isLive(action); });
      way != std::end(waysOn) ? press(*way) : tap({480, 200});
    }
    ADD_FAILURE() << "no way on from " << sceneName() << ", whose buttons are " << run("print buttons");
    // No level expected here has number 0, so the caller's comparison fails too.
    return 0;
  }

  void win(int number) {
    // A fatal assertion leaves only this function, hence the ASSERT_NO_FATAL_FAILURE around the
    // calls.
    ASSERT_EQ(pressOnToNextLevel(), number);
    run("autoplay");
  }

  void finishTutorial() {
    launch();
    // The tutorial levels are 801 to 805, in this order.
    for (int step = 1; step <= 5; ++step) ASSERT_NO_FATAL_FAILURE(win(800 + step));
    EXPECT_THAT(_scenesSeen, testing::IsSupersetOf({"MenuScene", "MapScene"}));
  }

private:
  std::set<std::string> _scenesSeen;
};

TEST_F(Journey, LeadsThroughTheFirstWorldAcrossARelaunch) {
  ASSERT_NO_FATAL_FAILURE(finishTutorial());
  for (int number = 1; number <= 8; ++number) {
    ASSERT_NO_FATAL_FAILURE(win(number));
    // After level 4 the app is relaunched, and the next pass still expects level 5, so progress
    // must outlast quit.
    if (number != 4) continue;
    wait(12);
    quit();
    launch();
  }
  EXPECT_EQ(pressOnToNextLevel(), 9);
}

class JourneyInOtherEditions : public Journey, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(, JourneyInOtherEditions, testing::Values("2", "3", "duskvale"));

TEST_P(JourneyInOtherEditions, LeadsToAWonLevel) {
  // The edition has to be chosen before finishTutorial launches the app.
  use(GetParam());
  ASSERT_NO_FATAL_FAILURE(finishTutorial());
  ASSERT_NO_FATAL_FAILURE(win(1));
  EXPECT_EQ(pressOnToNextLevel(), 2);
}

}  // namespace
}  // namespace tib
