/*
 * Checks what the player sees: where the camera holds the hero, when it rises, zooms or stops, and
 * which items are shown. Positions come in two kinds that must not be mixed: an item's or the
 * hero's own position is relative to the screen, while heroOnMap and onMap take the scroll out.
 * Cases run or drop him somewhere, wait for the camera to settle, and compare the two.
 */
#include "game/common/Nodes.h"
#include "tests/game/level/hero/HeroTest.h"

namespace tib {
namespace {

using View = HeroTest;

TEST_F(View, TheCameraMakesRoomAheadAndStopsAtTheMapsStart) {
  startOnFlat();
  runTo(30);
  stop();
  wait(2);
  EXPECT_NEAR(hero().position().x, 202, 17);
  holdFor(Control::left, 1);
  wait(4);
  // After one frame of left the camera swings to the other side, from about 202 to 322 on the
  // screen, so the wider view is again ahead of him.
  EXPECT_NEAR(hero().position().x, 322, 17);

  holdFor(Control::left, 400);
  // The scroll ends at the left border. From there he walks on across the screen until his centre
  // is half a tile from the map's start.
  EXPECT_NEAR(level().terrain.scroll().x, level().view.leftboarder, 6);
  EXPECT_NEAR(hero().position().x, tile / 2, 4);
}

TEST_F(View, OnlyAFollowingZoneRisesWithTheHero) {
  for (const Gid zone : {mark::fixedZone, mark::followingZone}) {
    use("1");
    start(onFloor({".                  --------", ".", ".", ".", ".", ".    @"}),
          {.edit = [&](bake::TileMap& map) {
            // The first mark sets a fixed zone at the start, and the second, at column 12, sets
            // the zone under test. He has to run past column 12 for it to take effect.
            map.set("Info", 0, map.rows() - 1, mark::fixedZone);
            map.set("Info", 12, map.rows() - 1, zone);
          }});
    runTo(21);
    stop();
    const double before = level().terrain.scroll().y;
    dropAt(22, 9.2);
    wait(2);
    EXPECT_NEAR(heroOnMap().y, floorY + 6 * tile, 0.01);
    // One check serves both zones: in a following zone he is held at a height of 150 on the
    // screen, and in a fixed one the scroll has not moved.
    EXPECT_NEAR(zone == mark::followingZone ? hero().position().y - 150 : level().terrain.scroll().y - before,
                0, 1);
  }
}

TEST_F(View, EditionThreeClosesInAtRestAndKeepsTheInterfaceStill) {
  use("3");
  startOnFlat();
  wait(11);
  EXPECT_NEAR(level().layer.scaleX(), 1.19, 0.001);
  // The level's layer has grown by 19 percent, but a point of the interface must still land on the
  // same place on the screen.
  EXPECT_NEAR(gui().convertToWorldSpace({20, 30}).x, 20, 0.01);
  EXPECT_NEAR(gui().convertToWorldSpace({20, 30}).y, 30, 0.01);
  holdFor(Control::right, 150);
  EXPECT_LT(level().layer.scaleX(), 1.01);
}

TEST_F(View, AFarEnemyRestsUntilItComesIntoView) {
  start(onFloor({".    @                                  b"}));
  const CCSprite& beetle = *ofType(level().objects.itemArray, kind::beetle).at(0);
  const double home = onMap(beetle).x;
  runTo(10);
  EXPECT_FALSE(beetle.visible());
  // Until it is shown the beetle must not walk, so its place on the map is unchanged although the
  // map has scrolled under it.
  EXPECT_NEAR(onMap(beetle).x, home, 0.001);
  framesUntil([&] { return beetle.visible(); });
  EXPECT_NEAR(beetle.position().x, 568 + 60 + 50 + beetle.contentSize().width, 5);
}

TEST_F(View, ARocketThatHasLeftIsDroppedAndDoesNotStopTheCulling) {
  use("duskvale");
  startOnFlat();
  ObjectList<>& items = level().objects.itemArray;
  act([&] {
    // Both items are far off to the left. The first has to go and the second has to be hidden in
    // the same frame, so removing one must not end or upset the pass over the list.
    for (const int type : {kind::wasp, kind::inert}) {
      CCSprite* item = place(level().layer, CCSprite::node(), {-300, 100});
      item->Type = static_cast<float>(type);
      item->kreisSaw = true;
      items.addObject(item);
    }
  });
  frames(1);
  ASSERT_EQ(items.count(), 1u);
  EXPECT_FALSE(items[0].visible());
}

TEST_F(View, TheGateClosesOnceWhenDuskvalesBossComesIntoView) {
  use("duskvale");
  start(onFloor({".    @                        G          E"}),
        {.number = 20,
         .cells = {{'G', {{{"Items", gid::arenaGate}, {"Info", gid::doorFiller}}}},
                   {'E', {{{"Info", mark::endEnemy}}}}}});
  const float border = level().view.leftboarder;
  EXPECT_FALSE(level().terrain.isSolid(cellOf(30, 3)));
  runTo(28);
  EXPECT_TRUE(level().terrain.isSolid(cellOf(30, 3)));
  EXPECT_EQ(timesHeard("music_boss.mp3"), 1);
  // The border is a limit on the scroll, which grows more negative to the right. Lowering it by 25
  // tiles keeps the camera from going back further than that.
  EXPECT_NEAR(level().view.leftboarder, border - 25 * tile, 0.01);
}

TEST_F(View, DuskvalesShamrocksTrailTheHeroOneForEachSpareHeart) {
  use("duskvale");
  startOnFlat();
  const Companions& companions = hero().companions;
  for (const int hearts : {1, 2, 3}) {
    setHearts(hearts);
    frames(1);
    // Each visible shamrock counts as 1, so with 3 hearts both show and with 1 heart neither does.
    EXPECT_EQ(companions.Herz_2->visible() + companions.Herz_3->visible(), hearts - 1);
  }
  holdFor(Control::left, 1);
  wait(5);
  // He faces left, so the first shamrock comes to rest 32 points to his right, behind him.
  EXPECT_NEAR(companions.Herz_2->position().x - hero().position().x, 32, 1);
  EXPECT_FLOAT_EQ(companions.Herz_2->scaleX(), 0.8f);
}

}  // namespace
}  // namespace tib
