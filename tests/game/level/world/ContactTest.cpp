#include "tests/game/level/world/WorldTest.h"

namespace tib {
namespace {

using Contact = WorldTest;

TEST_F(Contact, StompedBeetleLiesOnItsBackAndLeavesAPickup) {
  start("1", {".  @ X bX"});
  CCSprite& beetle = item(kind::beetle);
  const size_t props = level().objects.animationArray.count();
  const int hearts = gui().iHerz();
  const int pickups = gui().iCoin() + gui().iZapfen();
  dropHeroOn(beetle, 35);
  framesUntil([&] { return beetle.Type == kind::onItsBack; }, 30);
  EXPECT_TRUE(hero().isJumping);
  EXPECT_NEAR(hero().jumpspeed, 8, 0.6);
  EXPECT_EQ(gui().iAllKills(), 1);
  EXPECT_EQ(gui().iHerz(), hearts);
  EXPECT_EQ(framesUntil([&] { return level().objects.animationArray.count() > props; }), 70);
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
    EXPECT_NEAR(hero().powers.immortal, 59, 1);
    frames(100);
    EXPECT_EQ(gui().iHerz(), hearts - 1);
    EXPECT_EQ(gui().iAllKills(), 0);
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
      if (isInvincible && !isSpiky) continue;
      SCOPED_TRACE(fmt::format("{} {}", gid, isInvincible));
      start("3", {".  @       Z"}, {{'Z', gid}});
      const int hearts = gui().iHerz();
      if (isInvincible) hero().powers.immortal = 200;
      dropHeroOn(level().objects.itemArray[0], 26);
      framesUntil([&] { return gui().iAllKills() > 0 || gui().iHerz() < hearts; }, 10);
      const bool wins = !isSpiky || isInvincible;
      EXPECT_EQ(gui().iAllKills(), wins ? 1 : 0);
      EXPECT_EQ(gui().iHerz(), wins ? hearts : hearts - 1);
      if (!isSpiky) {
        EXPECT_TRUE(hero().isJumping);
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
    hero().Player->setPosition({snail.position().x, 3 * tile + level().terrain.scroll().y});
    hero().isJumping = false;
    EXPECT_EQ(framesUntil([&] { return snail.Type == kind::redSnail || gui().iHerz() < hearts; }), 301);
    EXPECT_EQ(snail.rotation(), 0);
  }
}

TEST_F(Contact, DuskvaleWaspBurstsOnTheHero) {
  start("duskvale", {".  @       a"});
  CCSprite& wasp = item(kind::wasp);
  const int hearts = gui().iHerz();
  framesUntil([&] { return gui().iHerz() < hearts; });
  EXPECT_GT(wasp.position().x, 1e6);
  EXPECT_TRUE(heard("EnemyExplosion.caf"));
}

TEST_F(Contact, EnemyOnABrokenBlockIsKnockedUpAndFallsAway) {
  start("1", {".  b", ". XBX", ".", ".", ".  @"});
  CCSprite& beetle = item(kind::beetle);
  beetle.Move = 0;
  shiftBy(*hero().Player, {tile / 2, 0});
  beetle.setPosition({hero().position().x, beetle.position().y});
  hold(Control::jump);
  framesUntil([&] { return beetle.Type > kind::lastFalling; }, 40);
  const double ground = onMap(beetle).y;
  EXPECT_NEAR(rangeOf(beetle, 20).maxY() - ground, 26.25, 0.01);
  framesUntil([&] { return beetle.position().x > 40000; }, 60);
}

}  // namespace
}  // namespace tib
