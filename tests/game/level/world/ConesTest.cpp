/*
 * Throws cones at enemies, blocks and walls and follows them until they are spent. A cone's
 * visibility is the main signal: it turns invisible when it hits something that stops it. Each
 * case draws a map with the hero at column 3, throws, steps until the cone is gone or a set time
 * has passed, then reads the enemy's type, the kills, the sound or the tile.
 */
#include "tests/game/level/world/WorldTest.h"

namespace tib {
namespace {

using Cones = WorldTest;

TEST_F(Cones, FlySevenAFrameAndHitOnlyTheFirstInTheList) {
  start("1", {".  @        bb"});
  CCSprite &first = item(kind::beetle, 0), &second = item(kind::beetle, 1);
  // The second beetle is put one point nearer the hero than the first, so the cone does not choose
  // by distance: the one earlier in the list takes the hit.
  second.setPosition(first.position() - Point(1, 0));
  CCSprite& cone = throwCone();
  const double x = onMap(cone).x;
  const float rotation = cone.rotation();
  frames(3);
  // Three frames give 3 * 7 = 21 points of flight and 3 * 10 = 30 degrees of turn.
  EXPECT_NEAR(onMap(cone).x, x + 21, 0.01);
  EXPECT_EQ(cone.rotation(), rotation + 30);
  framesUntil([&] { return !cone.visible(); });
  EXPECT_EQ(first.Type, kind::onItsBack);
  EXPECT_EQ(second.Type, kind::beetle);

  // The puff and the spent cone clear themselves away.
  frames(160);
  EXPECT_EQ(level().objects.itemArray.count(), 2u);
  EXPECT_EQ(level().objects.stoneEffektArray.count(), 0u);
}

TEST_F(Cones, FlyLevelFromWhereverTheyAreThrownAndHitAnEnemyAtTheHerosSide) {
  for (const std::string_view edition : {"1", "3"}) {
    SCOPED_TRACE(edition);
    // Standing, rising and falling.
    for (const int framesIntoAJump : {-1, 3, 22}) {
      start(edition, {".  @"});
      if (framesIntoAJump >= 0) {
        holdFor(Control::jump, 1);
        frames(framesIntoAJump);
      }
      CCSprite& cone = throwCone();
      const double height = onMap(cone).y;
      const Rect path = rangeOf(cone, 25);
      // Both ends of the range are compared exactly, so the hero's own rise or fall must not reach
      // the cone at all.
      EXPECT_EQ(path.minY(), height);
      EXPECT_EQ(path.maxY(), height);
    }
    // The beetle is set from 5 points behind his centre to 20 ahead of it and kept from walking.
    // The cone has to hit in its first frame, before it can fly past.
    for (const double side : {-5.0, 0.0, 10.0, 20.0}) {
      SCOPED_TRACE(side);
      start(edition, {".  @       b"});
      CCSprite& beetle = item(kind::beetle);
      beetle.Move = 0;
      beetle.setPosition({hero().position().x + side, beetle.position().y});
      // In his grace after a hit, so that its touch neither hurts him nor fells it.
      hero().powers.immortal = 40;
      const int hearts = gui().iHerz();
      CCSprite& cone = throwCone();
      frames(1);
      EXPECT_FALSE(cone.visible());
      EXPECT_EQ(gui().iAllKills(), 1);
      EXPECT_EQ(gui().iHerz(), hearts);
      EXPECT_GT(beetle.Type, kind::beetle);
      EXPECT_LT(beetle.Type, kind::fallingAway);
    }
  }
}

TEST_F(Cones, FellEachKindAsItShould) {
  for (const std::string_view edition : {"2", "duskvale"}) {
    for (const char character : std::string_view("xsga")) {
      SCOPED_TRACE(fmt::format("{} {}", edition, character));
      start(edition, {fmt::format(".  @        {}", character)});
      // The pointers are gathered before a cone is thrown, since an enemy may be made of several
      // items and the thrown cones must not be counted among them.
      std::vector<CCSprite*> parts;
      for (CCSprite& part : level().objects.itemArray) parts.push_back(&part);
      // The enemy drawn as s needs two cones, the others one. Before each throw the first part
      // must not be lying on its back yet.
      for (int cones = character == 's' ? 2 : 1; cones > 0; --cones) {
        EXPECT_FALSE(parts[0]->Type >= kind::onItsBack && parts[0]->Type < kind::shell);
        CCSprite& cone = throwCone();
        framesUntil([&] { return !cone.visible(); }, 60);
      }
      for (const CCSprite* part : parts) EXPECT_EQ(part->Type, kind::fallingAway);
    }
  }
}

TEST_F(Cones, PiercingOneSurvivesItsFirstEnemyButNoWall) {
  start("3", {".  @     x  x  x"});
  CCSprite& cone = throwCone();
  cone.slopy = true;
  framesUntil([&] { return !cone.visible(); });
  // The three enemies stand in line. The cone goes through the first and is used up by the second,
  // so the third is left and the count is 2.
  EXPECT_EQ(gui().iAllKills(), 2);

  start("3", {".      X", ".  @   X"});
  throwCone().slopy = true;
  frames(30);
  EXPECT_FALSE(lastShot().visible());
}

TEST_F(Cones, MeetEachTerrainAsTheyShould) {
  const struct {
    const char* edition;
    std::string wall;
    const char* sound;  ///< Null where the cone passes.
    bool breaks = false;
  } cases[] = {{"1", "X", "ShootWall.caf"},
               {"1", "TT", "ShootTree.caf"},
               {"1", "B", "DestroyBrickBlock.caf", true},
               {"3", "?", "DestroyItemBlock.caf", true},
               {"duskvale", "C", "DestroyBrickBlock.caf", true},
               {"3", "-", "ShootWall.caf"},
               {"duskvale", "-", nullptr},
               {"3", "([#", "ShootWall.caf"}};
  for (const auto& [edition, wall, sound, breaks] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", edition, wall));
    // The hero's row has the wall from column 8 on, the cell that is read below. It is empty
    // afterwards only where the block breaks.
    start(edition, {".  @    " + wall});
    CCSprite& cone = throwCone();
    frames(45);
    // With no sound named the cone must still be flying, as it does through duskvale's ledge,
    // while the same ledge stops it in edition 3.
    EXPECT_EQ(cone.visible(), !sound);
    EXPECT_TRUE(!sound || heard(sound));
    EXPECT_EQ(tileAt(8, 0) == 0, breaks);
  }
}

TEST_F(Cones, EmptyAVanishingBlockForThreeSeconds) {
  start("duskvale", {".  @    Z"}, {}, {.cells = {{'Z', {{{"Items", gid::vanishingBlock}}}}}});
  throwCone();
  framesUntil([&] { return tileAt(8, 0) == 0; }, 40);
  // The block returns after 180 frames, three seconds at 60 frames each.
  EXPECT_NEAR(framesUntil([&] { return tileAt(8, 0) == gid::vanishingBlock; }), 180, 1);
}

TEST_F(Cones, WaitAScreenAheadOfTheHero) {
  start("1", {".  @"});
  CCSprite& cone = throwCone();
  frames(200);
  // In 200 frames at 7 points a cone would get 1400 points away, but it is held about 585 ahead of
  // him.
  EXPECT_NEAR(cone.position().x - hero().position().x, 568 + 17, 5);
}

}  // namespace
}  // namespace tib
