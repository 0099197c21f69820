/*
 * Checks that flying enemies can be felled once only, by a stomp, a cone or a broken block, and
 * that they do no harm while they fall. The fixture holds the first enemy still, so the cases can
 * set up exact contacts by placing hero, cone and enemy. Points, kills and hearts are read around
 * the contact and again during the fall, where nothing may change any more.
 */
#include "game/gui/Gui.h"
#include "platform/base/Numbers.h"
#include "tests/game/level/world/WorldTest.h"

namespace tib {
namespace {

class Flyers : public WorldTest {
protected:
  static int points() { return gui().state().counters.iPunktetemp; }

  /// The level's first object, held still where its box can be met.
  static CCSprite& stillEnemy() {
    // The maps here hold one enemy each, so the first entry is the one under test.
    CCSprite& enemy = level().objects.itemArray[0];
    enemy.Move = 0;
    return enemy;
  }
};

TEST_F(Flyers, AStompOrAConeFellsEachOnceAndItFallsAwayHarmless) {
  struct Kind {
    const char* name;
    Gid gid;
    bool isSpiky;  ///< A stomp hurts him instead.
  };
  constexpr Kind wasp{"wasp", mark::wasp, false}, rocket{"rocket", mark::rocket, false},
      bird{"bird", mark::bird, false}, bee{"bee", mark::bumbleBee, false}, fish{"fish", mark::fish, true},
      jellyfish{"jellyfish", mark::jellyfish, true};
  // Which kinds are tried depends on the edition; the rocket is tried in duskvale alone.
  const std::map<std::string_view, std::vector<Kind>> kindsOf = {
      {"1", {wasp, bird, bee}},
      {"3", {wasp, bird, bee, fish, jellyfish}},
      {"duskvale", {wasp, rocket, bird, bee, fish, jellyfish}}};
  for (const auto& [edition, kinds] : kindsOf) {
    const bool dusk = edition == "duskvale";
    for (const auto& [name, gid, isSpiky] : kinds) {
      for (const bool byCone : {false, true}) {
        SCOPED_TRACE(fmt::format("{} {} {}", edition, name, byCone ? "cone" : "stomp"));
        // High above the floor, so that it has room to fall.
        start(edition, {".  @         Z", ". XX", ".", "."}, {{'Z', gid}});
        // Spare hearts, so that a painful stomp cannot end the level before the checks.
        gui().addHerz();
        gui().addHerz();
        CCSprite& flyer = stillEnemy();
        const int type = truncated(flyer.Type);
        const int hearts = gui().iHerz();
        const int before = points();
        if (byCone) {
          CCSprite& cone = throwCone();
          // Beyond the reach of duskvale's rocket, whose box is wide.
          flyer.setPosition(cone.position() + Point(120, -12));
          // A cone vanishes when it hits, so its visibility tells when the flyer has been met.
          framesUntil([&] { return !cone.visible(); }, 30);
        } else {
          dropHeroOn(flyer, 30);
          framesUntil([&] { return gui().iAllKills() > 0 || gui().iHerz() < hearts; }, 30);
        }

        // A stomp on a spiky one costs a heart and earns nothing, and as it does not fall, the
        // rest of the loop is skipped.
        if (isSpiky && !byCone) {
          EXPECT_EQ(gui().iHerz(), hearts - 1);
          EXPECT_EQ(points(), before);
          EXPECT_EQ(gui().iAllKills(), 0);
          EXPECT_EQ(flyer.Type, type);
          // Duskvale's jellyfish bursts on him, and the fish stays.
          const bool bursts = dusk && gid == mark::jellyfish;
          EXPECT_EQ(flyer.opacity(), bursts ? 0 : 255);
          EXPECT_EQ(flyer.position().x > 1e6, bursts);
          continue;
        }
        EXPECT_EQ(points(), before + 100);
        EXPECT_EQ(gui().iAllKills(), 1);
        EXPECT_EQ(gui().iHerz(), hearts);
        EXPECT_EQ(flyer.Type, kind::fallingAway);
        // Duskvale bursts it, and what falls is unseen.
        EXPECT_EQ(flyer.opacity(), dusk ? 0 : 255);
        if (!byCone) {
          EXPECT_TRUE(hero().isJumping);
        }

        // It drops 0.35 points more in each frame.
        const double height = onMap(flyer).y;
        frames(10);
        // The drops over ten frames add up as 1 + 2 + ... + 10 = 55 steps of 0.35, which is 19.25
        // points. The count is exact only because the first of these ten frames is the first of
        // the fall.
        EXPECT_NEAR(onMap(flyer).y, height - 0.35 * 55, 0.01);
        // Until it is gone, neither a cone nor his touch meets it.
        CCSprite& cone = throwCone();
        // The same relative height at which a thrown cone hit it above, so only the falling state
        // can let this one pass.
        cone.setPosition(flyer.position() + Point(-3, 12));
        frames(1);
        EXPECT_TRUE(cone.visible());
        // Takes the cone out of play, so that the frames below are about his touch alone.
        cone.setVisible(false);
        // The bound of 60 stops the loop if the flyer should stay visible.
        for (int falling = 13; flyer.visible(); ++falling) {
          ASSERT_LT(falling, 60);
          // Without this reset, the grace after a hit could hide a touch that hurts.
          hero().powers.immortal = 0;
          hero().Player->setPosition(flyer.position() - Point(5, 10));
          // He must count as touching it and not as landing on it.
          hero().isFalling = false;
          frames(1);
        }
        EXPECT_EQ(gui().iHerz(), hearts);
        EXPECT_EQ(points(), before + 100);
        EXPECT_EQ(gui().iAllKills(), 1);
        // As with other defeated enemies, the sprite ends far outside the map when its fall is
        // over.
        EXPECT_GT(flyer.position().x, 40000);
      }
    }
  }
}

TEST_F(Flyers, KnockedUpByABrokenBlockTheyCountOnceAndConesPassThem) {
  for (const std::string_view edition : {"1", "3"}) {
    for (const char enemy : std::string_view("aUb")) {
      SCOPED_TRACE(fmt::format("{} {}", edition, enemy));
      start(edition, {std::string(".  ") + enemy, ". XBX", ".", ".", ".  @"});
      CCSprite& knocked = stillEnemy();
      shiftBy(*hero().Player, {tile / 2, 0});
      // Both are in the same column now, so the block that breaks above his head is the one that
      // carries the enemy.
      knocked.setPosition({hero().position().x, knocked.position().y});
      hold(Control::jump);
      framesUntil([&] { return knocked.Type == kind::knockedUp; }, 20);
      // One jump is enough; a control still held could make him jump again during the checks.
      release(Control::jump);
      // Read after the knock, so this includes its points, and the last check shows that the cone
      // adds none.
      const int scored = points();
      EXPECT_EQ(gui().iAllKills(), 1);

      frames(2);
      CCSprite& cone = throwCone();
      // Placed right beside the enemy, where one that can still be hit would use the cone up.
      cone.setPosition(knocked.position() + Point(-12, 12));
      frames(1);
      EXPECT_TRUE(cone.visible());
      EXPECT_GT(knocked.Type, kind::lastFalling);
      EXPECT_EQ(gui().iAllKills(), 1);
      EXPECT_EQ(points(), scored);
    }
  }
}

}  // namespace
}  // namespace tib
