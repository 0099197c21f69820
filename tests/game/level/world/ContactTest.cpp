/*
 * Plays small maps drawn as rows of characters and checks what follows when the hero meets an
 * enemy: from above, from the side, or through a block broken under it. A case starts its map in
 * one or more editions, brings the two together by moving one of them or letting them walk, and
 * runs frames until the outcome shows. Hearts are mostly read beforehand, because the checks are
 * on the difference. An enemy's `Type` tells a walking one from one that is stomped or falling.
 */
#include "platform/base/Numbers.h"
#include "tests/game/level/world/WorldTest.h"

namespace tib {
namespace {

using Contact = WorldTest;

TEST_F(Contact, StompedBeetleLiesOnItsBackAndLeavesAPickup) {
  start("1", {".  @ X bX"});
  CCSprite& beetle = item(kind::beetle);
  // Counted before the stomp, because the pickup shows itself only as one more entry in this
  // array.
  const size_t props = level().objects.animationArray.count();
  const int hearts = gui().iHerz();
  // The pickup may raise either counter, so the sum is compared and both outcomes pass.
  const int pickups = gui().iCoin() + gui().iZapfen();
  dropHeroOn(beetle, 35);
  framesUntil([&] { return beetle.Type == kind::onItsBack; }, 30);
  EXPECT_TRUE(hero().isJumping);
  EXPECT_NEAR(hero().jumpspeed, 8, 0.6);
  EXPECT_EQ(gui().iAllKills(), 1);
  EXPECT_EQ(gui().iHerz(), hearts);
  // Counted from the frame in which the beetle turned over, so it lies there for 70 frames before
  // the pickup appears.
  EXPECT_EQ(framesUntil([&] { return level().objects.animationArray.count() > props; }), 70);
  // The beetle is not looked for in the array again: once it is gone, its sprite stands far
  // outside the map at x 50000.
  EXPECT_EQ(beetle.position().x, 50000);
  frames(2);
  EXPECT_EQ(gui().iCoin() + gui().iZapfen(), pickups + 1);
}

TEST_F(Contact, SideTouchCostsOneHeart) {
  for (const std::string_view edition : everyEdition) {
    SCOPED_TRACE(edition);
    start(edition, {".  @   b"});
    const int hearts = gui().iHerz();
    framesUntil([&] { return gui().iHerz() != hearts; });
    // The grace counts down by frames, and the tolerance of 1 allows for the frame of the hit
    // itself.
    EXPECT_NEAR(hero().powers.immortal, 59, 1);
    // Longer than the grace of about 59 frames, so a second heart would be lost here if the beetle
    // still touched him after it.
    frames(100);
    EXPECT_EQ(gui().iHerz(), hearts - 1);
    EXPECT_EQ(gui().iAllKills(), 0);
  }
}

TEST_F(Contact, AHitBlinksFiveTimesInASecondAlsoRightAfterTheLast) {
  // From the frame of the hit on, '#' for each frame in which he is drawn.
  std::string blinks = "#";
  // Six frames hidden and six shown make 12 per blink. With the leading frame that is 1 + 5 * 12 =
  // 61, so the string is cut to 60 to cover just the frames of one grace.
  for (int blink = 0; blink < 5; ++blink) blinks += "......######";
  blinks.resize(60);
  for (const std::string_view edition : {"1", "3", "duskvale"}) {
    SCOPED_TRACE(edition);
    start(edition, {".  @    b"});
    // Two more hearts, so that he outlives both hits and the level goes on to the last frame.
    gui().addHerz();
    gui().addHerz();
    CCSprite& beetle = item(kind::beetle);
    framesUntil([&] { return hero().powers.immortal != 0; });
    const int hearts = gui().iHerz();
    // It must not walk, because the loop below places it anew before each frame.
    beetle.Move = 0;
    std::string shown = "#";
    for (int frame = 1; frame < 150; ++frame) {
      // The same beetle is back at him on the first frame after his grace.
      beetle.setPosition(hero().position() + Point(frame == 59 ? 0 : 200, 2));
      frames(1);
      shown += hero().Player->visible() ? '#' : '.';
    }
    // `hearts` was read after the first hit, so one less means that exactly one more hit came from
    // the second meeting.
    EXPECT_EQ(gui().iHerz(), hearts - 1);
    // Index 59 is already the frame of the second hit, so the first grace is compared over 0 to 58
    // only. The second starts its pattern afresh at 59 and fills 60 characters, up to 118.
    EXPECT_EQ(shown.substr(0, 59), blinks.substr(0, 59));
    EXPECT_EQ(shown.substr(59, 60), blinks);
    // From 119 on both graces are over, and he must stay visible to the end of the 150 recorded
    // frames.
    EXPECT_EQ(shown.find('.', 119), std::string::npos);
  }
}

TEST_F(Contact, LandingDefeatsTheSoftAndHurtsOnTheSpikyUnlessInvincible) {
  const struct {
    Gid gid;
    bool isSpiky;
  } cases[] = {{mark::beetle, false},     {mark::redSnail, false}, {mark::wasp, false},
               {mark::bird, false},       {mark::toad, false},     {mark::goblin, false},
               {mark::stingBeetle, true}, {mark::spikeToad, true}, {mark::spikePlant, true},
               {mark::jellyfish, true},   {mark::pufferFish, true}};
  for (const auto& [gid, isSpiky] : cases) {
    for (const bool isInvincible : {false, true}) {
      // Invincibility makes no difference to the expected result for a soft enemy, so that
      // combination is left out.
      if (isInvincible && !isSpiky) continue;
      SCOPED_TRACE(fmt::format("{} {}", gid, isInvincible));
      start("3", {".  @       Z"}, {{'Z', gid}});
      const int hearts = gui().iHerz();
      // Far more than the 10 frames allowed below, so it cannot run out before he lands.
      if (isInvincible) hero().powers.immortal = 200;
      dropHeroOn(level().objects.itemArray[0], 26);
      // Ends on either result, so a wrong one shows up in the checks below and not as a wait that
      // runs out.
      framesUntil([&] { return gui().iAllKills() > 0 || gui().iHerz() < hearts; }, 10);
      const bool wins = !isSpiky || isInvincible;
      EXPECT_EQ(gui().iAllKills(), wins ? 1 : 0);
      EXPECT_EQ(gui().iHerz(), wins ? hearts : hearts - 1);
      // The bounce is checked for soft enemies only; for an invincible hero on a spiky one just
      // the kill and the hearts count.
      if (!isSpiky) {
        EXPECT_TRUE(hero().isJumping);
      }
    }
  }
}

TEST_F(Contact, LandingOnAWalkerStompsItWhicheverWayItWalksAndLandingInItsSideHurts) {
  struct Case {
    const char* edition;
    char walker;
    double stompHalfWidth;  ///< Half the width of the hero's and the walker's boxes together while he falls.
  };
  // The offsets, speeds and heights below are in units that `tf()` scales to the edition, and so
  // is this half width.
  for (const auto& [edition, walker, stompHalfWidth] : {Case{"1", 'r', 17.5},
                                                        {"1", 's', 17.5},
                                                        {"1", 'b', 17.5},
                                                        {"3", 'r', 19.625},
                                                        {"3", 's', 19.625},
                                                        {"3", 'b', 23}}) {
    for (const bool walksAtHim : {true, false}) {
      // The contact test comes after the walker's step, and the first one after he stands uses the wider
      // boxes of a standing hero: so he lands in its side just outside the boxes of a falling hero.
      const double side = walksAtHim ? stompHalfWidth + 2.25 : stompHalfWidth - 0.5;
      // The later editions' beetle is wider to a falling hero than to one who stands.
      const bool hasSide = stompHalfWidth < 20;
      for (const auto& [offset, isBeside] :
           {std::pair{-12.0, false}, {0.0, false}, {12.0, false}, {side, true}}) {
        if (isBeside && !hasSide) continue;
        SCOPED_TRACE(fmt::format("{} {} {} {}", edition, walker, walksAtHim ? "towards" : "away", offset));
        start(edition, {std::string(".  @         ") + walker});
        CCSprite& enemy = level().objects.itemArray[0];
        const int type = truncated(enemy.Type);
        // A positive `Move` walks to the left, where the hero comes down beside it.
        enemy.Move = static_cast<float>((walksAtHim == (offset >= 0) ? 1.25 : -1.25) * level().tf());
        // From rest, so low beside it that he stands on the next frame.
        const Point ground = hero().position();
        hero().Player->setPosition(
            {enemy.position().x - offset * level().tf(), ground.y + (isBeside ? 5 : 22) * level().tf()});
        hero().startFalling();
        const int hearts = gui().iHerz();
        frames(6);
        // Being stomped changes the type, whichever type the walker turns into, so one comparison
        // serves all three walkers.
        const bool stomped = enemy.Type != type;
        EXPECT_EQ(stomped, !isBeside);
        EXPECT_EQ(gui().iHerz(), isBeside ? hearts - 1 : hearts);
        if (stomped) {
          EXPECT_TRUE(hero().isJumping);
        }
      }
    }
  }
}

TEST_F(Contact, StompedSnailIsHarmlessUntilItWalksAgainOnFrame301) {
  for (const std::string_view edition : everyEdition) {
    SCOPED_TRACE(edition);
    start(edition, {".  @ X   r"});
    CCSprite& snail = item(kind::redSnail);
    const int hearts = gui().iHerz();
    dropHeroOn(snail, 30);
    framesUntil([&] { return snail.Type == kind::shell; }, 20);
    // Puts him on the ground right inside the shell and keeps him there, so that any harm from it
    // would show. The map height of three tiles becomes a window position by adding the scroll.
    hero().Player->setPosition({snail.position().x, 3 * tile + level().terrain.scroll().y});
    hero().isJumping = false;
    // Losing a heart ends the wait as well, so a shell that hurts early gives a count below 301.
    EXPECT_EQ(framesUntil([&] { return snail.Type == kind::redSnail || gui().iHerz() < hearts; }), 301);
    EXPECT_EQ(snail.rotation(), 0);
  }
}

TEST_F(Contact, DuskvaleWaspBurstsOnTheHero) {
  start("duskvale", {".  @       a"});
  CCSprite& wasp = item(kind::wasp);
  const int hearts = gui().iHerz();
  framesUntil([&] { return gui().iHerz() < hearts; });
  // The burst wasp is moved far out of the map, much farther than a stomped beetle is.
  EXPECT_GT(wasp.position().x, 1e6);
  EXPECT_TRUE(heard("EnemyExplosion.caf"));
}

TEST_F(Contact, EnemyOnABrokenBlockIsKnockedUpAndFallsAway) {
  start("1", {".  b", ". XBX", ".", ".", ".  @"});
  CCSprite& beetle = item(kind::beetle);
  beetle.Move = 0;
  shiftBy(*hero().Player, {tile / 2, 0});
  // Lines the beetle up with the hero, so that the block he breaks with his head is the one under
  // it.
  beetle.setPosition({hero().position().x, beetle.position().y});
  hold(Control::jump);
  framesUntil([&] { return beetle.Type > kind::lastFalling; }, 40);
  // Read when the knock has just happened; the peak over the next 20 frames is measured from here.
  const double ground = onMap(beetle).y;
  EXPECT_NEAR(rangeOf(beetle, 20).maxY() - ground, 26.25, 0.01);
  framesUntil([&] { return beetle.position().x > 40000; }, 60);
}

}  // namespace
}  // namespace tib
