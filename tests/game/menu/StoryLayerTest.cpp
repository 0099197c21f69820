/*
 * Plays the comics and checks their timing, sounds, panel places and buttons, for the editions and
 * devices listed in the tests. Each comic is shown in a scene of its own without the menu, then
 * either left to run until its button is live or skipped by a tap. The intro has two pages joined
 * by a continue button, while the other comics have one page that ends in a back button. The last
 * test needs no scene and checks the layout arithmetic alone.
 */
#include <algorithm>

#include "game/common/Nodes.h"
#include "game/menu/StoryLayer.h"
#include "tests/game/menu/MenuTest.h"

namespace tib {
namespace {

class StoryTest : public MenuTest {
protected:
  // The returned layer belongs to the scene on show, so the reference must not be used once
  // another comic has been opened.
  StoryLayer& open(int comic) {
    showScene([comic] {
      // The menu is not running here, so its sheet has to be loaded before the layer is built.
      loadSheet("Menu.plist");
      CCScene* scene = CCScene::node();
      scene->addChild(StoryLayer::newStoryLayerWithState(comic));
      return scene;
    });
    sounds();
    return *find<StoryLayer>();
  }

  void skip() {
    // A tap is ignored until the first panel is in, so the skip waits for that.
    wait(1);
    tap({200, 200});
  }

  /// Seconds until the button is up.
  double waitFor(std::string_view action) {
    int count = 0;
    // Gives up after 1000 frames and then returns about 16.7 seconds, more than any expected time,
    // so the caller's check fails.
    for (; count < 1000 && !isLive(action); ++count) frames(1);
    return count / 60.0;
  }

  void expectPanelsInsideAndApart(const StoryLayer& story, int count) {
    const Size window = Layout::current().size();
    for (int i = 1; i <= count; ++i) {
      const Rect box = story.part(i)->boundingBox();
      EXPECT_TRUE(box.minX() >= 0 && box.minY() >= 0 && box.maxX() <= window.width &&
                  box.maxY() <= window.height)
          << "panel " << i;
      // Duskvale's tall first panel is empty where the fourth lies.
      const bool halfEmpty = Edition::current().dusk() && story.state() == page::comic2;
      // Compares each panel with those before it, so each pair is tested once. On the half empty
      // page panel 1 is left out of all pairs.
      for (int j = halfEmpty ? 2 : 1; j < i; ++j) {
        EXPECT_FALSE(box.intersects(story.part(j)->boundingBox())) << "panels " << j << " and " << i;
      }
    }
  }
};

struct Telling {
  std::string_view edition;
  int comic;
  int panels;
  double seconds;
};

constexpr Telling onePageComics[] = {
    {"3", 2, 5, 11.45},        {"3", 3, 4, 7.75},         {"3", 4, 6, 9.75},
    {"3", 5, 8, 14.35},        {"3", 6, 7, 12.05},        {"2", 2, 5, 10.55},
    {"2", 8, 5, 8.25},         {"duskvale", 2, 5, 11.75}, {"duskvale", 3, 5, 10.25},
    {"duskvale", 4, 5, 10.25}, {"duskvale", 5, 5, 10.25}, {"duskvale", 6, 5, 11.75}};

/// Each link of the chain may take up to two frames longer.
constexpr double slack = 0.3;

TEST_F(StoryTest, EachComicPlaysToItsBackButton) {
  for (const auto& [edition, comic, panels, seconds] : onePageComics) {
    SCOPED_TRACE(fmt::format("edition {}, comic {}", edition, comic));
    use(edition);
    launchBlank();
    const StoryLayer& story = open(comic);
    EXPECT_NEAR(waitFor("pushBack"), seconds, slack);
    // Each panel plays this sound once as it comes in, so the count equals the number of panels.
    EXPECT_EQ(std::ranges::count(sounds(), "Intro.caf"), panels);
    EXPECT_FALSE(isLive("pushContinue"));
    expectPanelsInsideAndApart(story, panels);
  }
}

TEST_F(StoryTest, TheIntroPlaysTwoPages) {
  for (const auto& [edition, first, second] :
       {std::tuple{"1", 10.25, 10.85}, {"2", 12.45, 9.95}, {"duskvale", 10.25, 9.35}}) {
    SCOPED_TRACE(edition);
    use(edition);
    launchBlank();
    const StoryLayer& story = open(StoryLayer::intro);
    EXPECT_NEAR(waitFor("pushContinue"), first, slack);
    EXPECT_EQ(story.state(), page::firstComplete);
    EXPECT_FALSE(isLive("pushBack"));
    press("pushContinue");
    EXPECT_NEAR(waitFor("pushBack"), second, slack);
    EXPECT_EQ(story.part(3)->opacity(), Edition::current().dusk() ? 0 : 255);
    // The page reuses its panel sprites with new frames, and edition 2 numbers its frames
    // differently.
    EXPECT_EQ(spriteOf(Edition::current().is(2) ? "Comic1-13.png" : "Comic1-11.png"), story.part(6));
  }
}

TEST_F(StoryTest, EveryPageCanBeSkippedAndFitsEveryDevice) {
  for (const char* device : {"phone-small", "phone-wide", "tablet", "tablet-hd"}) {
    for (std::string_view edition : {"2", "3", "duskvale"}) {
      SCOPED_TRACE(fmt::format("{}, edition {}", device, edition));
      use(edition, device);
      launchBlank();
      const StoryLayer& intro = open(StoryLayer::intro);
      skip();
      expectPanelsInsideAndApart(intro, edition == "2" ? 7 : 5);
      press("pushContinue");
      skip();
      expectPanelsInsideAndApart(intro, 6);
      for (const Telling& telling : onePageComics) {
        // The table covers all editions, but only the one in use has its sheets and comics ready.
        if (telling.edition != edition) continue;
        SCOPED_TRACE(telling.comic);
        const StoryLayer& story = open(telling.comic);
        skip();
        EXPECT_TRUE(isLive("pushBack"));
        expectPanelsInsideAndApart(story, telling.panels);
      }
    }
  }
}

TEST_F(StoryTest, ASkipEndsTheChainSilentlyButNotBeforeTheFirstPanelIsIn) {
  launchBlank();
  const StoryLayer& story = open(StoryLayer::intro);
  tap({200, 200});
  EXPECT_FALSE(isLive("pushContinue"));
  wait(2);
  sounds();
  tap({200, 200});
  const Point second = story.part(2)->position();
  // With the two seconds before it this outlasts the slowest first page, 12.45 seconds, so a link
  // of the chain still running would move a panel or play a sound.
  wait(12);
  EXPECT_EQ(story.part(2)->position(), second);
  EXPECT_THAT(sounds(), testing::IsEmpty());
  // A skip leaves the state at the page itself, whereas a page that plays to its end moves on to
  // firstComplete.
  EXPECT_EQ(story.state(), page::first);
  EXPECT_TRUE(isLive("pushContinue"));
}

TEST_F(StoryTest, AnUnknownComicShowsOnePanelAndCanBeLeft) {
  use("2");
  launchBlank();
  // Edition 2 has comics 2 and 8 in the table but no 7.
  const StoryLayer& story = open(7);
  wait(5);
  // The second panel never slides in and still waits at its starting place.
  EXPECT_EQ(story.part(2)->position(), designPointToScreen({380, 400}));
  tap({200, 200});
  EXPECT_TRUE(isLive("pushBack"));
}

TEST(PageLayout, PlacesTheIntroFromItsPanelsSizes) {
  const auto ends = [](const Layout& layout, Size panel) {
    PanelSizes sizes;
    // All panels get the same size, so the expected points follow from simple sums.
    sizes.fill({panel});
    std::vector<Point> points;
    for (const Slide& slide : layOutPage(page::first, Arrival::sliding, sizes, layout, {}))
      points.push_back(slide.end);
    return points;
  };
  EXPECT_THAT(
      ends({.ScreenWidth = 480, .ScreenHeight = 320, .tileFactor = 1}, {150, 120}),
      testing::ElementsAre(IsAt(86, 230), IsAt(240, 230), IsAt(394, 230), IsAt(86, 106), IsAt(240.4, 106)));
  EXPECT_THAT(
      ends({.ScreenWidth = 1024, .ScreenHeight = 768, .tileFactor = 2, .isTablet = true}, {300, 240}),
      testing::ElementsAre(IsAt(204, 520), IsAt(512, 520), IsAt(820, 520), IsAt(204, 272), IsAt(512.8, 272)));
}

}  // namespace
}  // namespace tib
