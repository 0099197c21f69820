/*
 * Checks the things in a level that carry, throw, hurt or switch: platforms, a flail, cannons,
 * portals and plungers. The cases draw a map around one device, bring the hero to it with the
 * fixture's helpers or by placing him, and then compare positions on the map, sounds and the state
 * of level objects. Map positions exclude the scroll and window positions include it, so the two
 * must be converted before they are mixed.
 */
#include "game/level/world/MoveItems.h"
#include "tests/game/level/world/WorldTest.h"

namespace tib {
namespace {

// Adds shared ways to reach a device. They rely on the map holding a single moving object, since
// the platform is taken as the first entry of `movingArray`.
class Devices : public WorldTest {
protected:
  static CCSprite& platform() { return level().objects.movingArray[0]; }

  // Returns in the frame in which he is first on the platform, so frame counts taken afterwards
  // start from there.
  void standOnPlatform() {
    dropHeroOn(platform(), 30);
    framesUntil([&] { return hero().OnPlatForm; }, 30);
  }

  // Releases the control when the condition holds, so that the walk does not run on into the next
  // step of a case.
  void walkUntil(const std::function<bool()>& isDone) {
    hold(Control::right);
    framesUntil(isDone, 300);
    release(Control::right);
  }
};

TEST_F(Devices, PlatformCarriesTheHeroThereAndBack) {
  for (const std::string_view edition : everyEdition) {
    SCOPED_TRACE(edition);
    start(edition, {".      M:::::", ".", ".  @"});
    standOnPlatform();
    const double offset = heroOnMap().x - onMap(platform()).x;
    // The track is drawn as five cells after the platform's own, so riding it for 300 frames must
    // move him over five tiles.
    EXPECT_NEAR(rangeOf(*hero().Player, 300).size.width, 5 * tile, 8);
    EXPECT_TRUE(hero().OnPlatForm);
    // He is compared with the platform and not with the map, which shows that he moved along with
    // it and did not slide.
    EXPECT_NEAR(heroOnMap().x - onMap(platform()).x, offset, 3);
  }
}

TEST_F(Devices, HeroJumpsUpThroughAPlatformWhichThenDropsToTheGround) {
  start("3", {".  D", ".", ".  @"});
  holdFor(Control::jump, 20);
  framesUntil([&] { return hero().OnPlatForm; }, 40);
  // The platform is drawn in the hero's own column two rows above him, in the sixth row from the
  // bottom. Standing higher than five tiles therefore means that he came up through it.
  EXPECT_GT(heroOnMap().y, 5 * tile);
  frames(100);
  // The ground is three tiles high, so after 100 frames the sinking platform rests just above it.
  EXPECT_NEAR(onMap(platform()).y, 3 * tile + 4, 2);
}

TEST_F(Devices, FloatingWoodBreaksAfterSeventyFrames) {
  for (const std::string_view edition : everyEdition) {
    start(edition, {".      W", ".", ".  @"});
    standOnPlatform();
    // 69 and not 70, because the frame that put him on the wood has already run inside
    // `standOnPlatform`.
    EXPECT_EQ(framesUntil([&] { return heard("PlatformBreaks.caf"); }), 69);
    // The platform flag, the ground flag and the height are asked together, so that he is known to
    // have come down on the floor three tiles high.
    framesUntil([&] { return !hero().OnPlatForm && hero().isOnGround() && heroOnMap().y < 3.3 * tile; }, 60);
  }
}

TEST_F(Devices, FlailHurts) {
  const bake::CellContent pivot{{{"Info", mark::pathPlatformA}, {"Waterbridge", bridge::smallestRadius + 1}}};
  start("3", {".     Y", ".    Z1", ".", ".    @"}, {{'Y', mark::flail}, {'1', mark::groupStartSide}},
        {.cells = {{'Z', pivot}}});
  const int hearts = gui().iHerz();
  framesUntil([&] { return gui().iHerz() < hearts; });
  // The pivot carries a platform's path mark, yet what swings from it must not be something he
  // stands on.
  EXPECT_FALSE(hero().OnPlatForm);
}

TEST_F(Devices, CannonLaunchesByItsAngleAndStopsTheShotsForThatFrame) {
  const struct {
    const char* edition;
    Rows rows;
    float right, jumpspeed;
  } cases[] = {{"1", {".  @    ZY"}, -250, 7},
               {"3", {".  @    ZY"}, -256.25f, 7.175f},
               {"2", {".        Y", ".  @    Z"}, -130, 13},
               {"duskvale", {".       Y", ".  @    Z"}, 0, 16.4f}};
  for (const auto& [edition, rows, right, jumpspeed] : cases) {
    SCOPED_TRACE(edition);
    start(edition, rows, {{'Z', mark::cannon}, {'Y', mark::cannonAim}});
    const CCSprite& cone = throwCone();
    const Point before = cone.position();
    hero().Player->setPosition(item(kind::cannon).position() - Point(10, 0));
    // Calls just this one step of the frame, so that a cone which moved could only have been moved
    // by it.
    act([] { moveItems(level()); });
    EXPECT_EQ(cone.position(), before);
    EXPECT_EQ(hero().Zustand, pose::cannonBall);
    EXPECT_FLOAT_EQ(hero().right, right);
    EXPECT_FLOAT_EQ(hero().jumpspeed, jumpspeed);
    // A vertical shot does not carry him across the map, so there is no distance to check.
    if (right == 0) continue;
    framesUntil([&] { return hero().kanoneActivated == 0; });
    EXPECT_GT(heroOnMap().x, 14 * tile);
  }
}

TEST_F(Devices, NearPortalsMoveTheHeroAndFarOnesTheWorld) {
  for (const std::string_view edition : {"2", "3", "duskvale"}) {
    for (const size_t gap : {1u, 20u}) {
      SCOPED_TRACE(fmt::format("{} {}", edition, gap));
      // The wall is as high as three rows and stands between the portals, so he gets past it
      // through them and not on foot.
      const std::string wall(gap, 'X');
      start(edition, {".      " + wall, ".      " + wall, ".  @  Z" + wall + "Y"},
            {{'Z', mark::bluePortal1}, {'Y', mark::redPortal1}});
      const double scroll = level().terrain.scroll().x;
      walkUntil([&] { return heard("Portal.caf"); });
      EXPECT_GT(heroOnMap().x, static_cast<double>(7 + gap) * tile);
      // With 20 cells between the portals the world must scroll by more than 300, and with one
      // cell it must not; comparing with `gap == 20` checks both directions.
      EXPECT_EQ(level().terrain.scroll().x < scroll - 300, gap == 20);
      frames(60);
      // A second later he must not have been sent back through the portal he came out of.
      EXPECT_FALSE(heard("Portal.caf"));
      EXPECT_NEAR(heroOnMap().y, 3 * tile, 5);
    }
  }
}

TEST_F(Devices, FloorPortalsThrowTheHeroUp) {
  // With no wall beside them the marks become portals in the floor, which is why he leaves the
  // second one jumping.
  start("3", {".  @   Z      Y"}, {{'Z', mark::bluePortal1}, {'Y', mark::redPortal1}});
  walkUntil([&] { return heard("Portal.caf"); });
  EXPECT_TRUE(hero().isJumping);
  EXPECT_NEAR(heroOnMap().x, 14.5 * tile, tile);
}

TEST_F(Devices, PlungerReleasesPrizesThatCanBeTakenUntilTimeIsUp) {
  for (const std::string_view edition : everyEdition) {
    SCOPED_TRACE(edition);
    start(edition, {".       Z", ". Y @   D    Y"}, {{'Z', mark::plunger}, {'Y', mark::miniGamePrize}},
          {.cells = {{'D', {{{"Items", gid::miniGameDoor}}}}}});
    CCSprite& plunger = item(kind::plunger);
    const Point rest = onMap(plunger);
    EXPECT_NEAR(rest.x, 8.5 * tile, 0.01);
    dropHeroOn(plunger, 20);
    framesUntil([&] { return plunger.help == plungerPressed; }, 40);
    EXPECT_NEAR(onMap(plunger).y, rest.y - 10 * tile / 16, 0.01);
    EXPECT_EQ(level().objects.miniGameTime, level().edition.dusk() ? 539 : 719);

    // Gives the door under the plunger time to open and him time to come down before he walks.
    frames(90);
    const auto prizes = [&] { return ofType(level().objects.animationArray, prop::coin); };
    // Walking right from the plunger takes the prize in column 13; the one in column 2 lies behind
    // him and is left for the check after the time is up.
    walkUntil([&] { return prizes().size() == 1; });
    framesUntil([&] { return level().objects.miniGameTime == 0; });
    // A prize's position is on the map and the hero's is in the window, so the scroll is added to
    // put him right on it.
    hero().Player->setPosition(prizes()[0]->position() + level().terrain.scroll());
    frames(5);
    EXPECT_EQ(prizes().size(), 1u);
  }
}

TEST_F(Devices, ColourSwitchActsOnceHoweverManyBoxesThereAre) {
  const auto red = [](Gid tileGid) {
    return bake::CellContent{{{"Items", tileGid}, {"Info", mark::firstColour}}};
  };
  // The first row has one filler box and the second has two doors, all of the same colour, and the
  // switch must give the same result for both.
  for (const char* row : {".  @    1     2", ".  @    D     2  D"}) {
    SCOPED_TRACE(row);
    start(
        "duskvale", {".       Z", row}, {{'Z', mark::plunger}},
        {.cells = {{'D', red(gid::miniGameDoor)}, {'1', red(gid::doorFiller)}, {'2', red(gid::itemBlock)}}});
    EXPECT_EQ(tileAt(14, 0), gid::firstHiddenBlock);
    dropHeroOn(item(kind::plunger), 10);
    framesUntil([&] { return level().hints.tutorialPause != 0; }, 40);
    // The hidden block has already changed while the tutorial still holds the game.
    EXPECT_EQ(tileAt(14, 0), gid::itemBlock);
    EXPECT_TRUE(key::specialTileA.asBool());
    wait(2);
    // The tap dismisses the tutorial; the plunger reaches its pressed state only after that.
    tap({284, 160});
    framesUntil([&] { return item(kind::plunger).help == plungerPressed; }, 90);
  }
}

}  // namespace
}  // namespace tib
