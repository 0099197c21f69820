/*
 * Builds particle systems, batches and streaks from code or from descriptions, advances them by
 * frames or seconds, and compares counts, atlas ranges and screen pixels with values worked out by
 * hand. The shared helper makes plain squares that don't move or change, so that a pixel at a
 * known place tells whether a particle is there and which system was drawn last. Systems given to
 * a parent are advanced by running the scene, while a loose one has to be updated and cleaned up
 * by its test.
 */
#include "engine/render/textures/CCTextureAtlas.h"
#include "engine/render/textures/CCTextureCache.h"
#include "engine/world/particles/CCMotionStreak.h"
#include "engine/world/particles/CCParticleBatchNode.h"
#include "engine/world/particles/CCParticleSystemQuad.h"
#include "engine/world/particles/ParticlePresets.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

using System = CCParticleSystemQuad;

class Particles : public EngineTest {
protected:
  // The expected numbers depend on this screen: snow, for one, is centred at x 240 and spreads 240
  // to either side.
  Particles() : EngineTest({.device = "phone-small"}) {}

  CCTexture2D* white() {
    writeResource("white.png", solidImage(4, 4, {255, 255, 255, 255}));
    return CCTextureCache::sharedTextureCache()->addImage("white.png");
  }

  /// Fills at its first step with squares of side 10 that stand still for a second.
  System* squares(size_t count, Point position, ccColor4F color = {0, 1, 0, 1}) {
    System* system = System::particleWithTotalParticles(count);
    system->setTexture(white());
    system->setPosition(position);
    system->setDuration(kCCParticleForever);
    // At this rate any step is due more particles than the system may hold, so the total is the
    // only limit and all of them appear at once.
    system->setEmissionRate(1e9);
    system->setLife(1);
    system->setStartSize(10);
    system->setEndSize(kCCParticleSameSize);
    system->setStartColor(color);
    system->setEndColor(color);
    return system;
  }

  const testing::Matcher<ccColor4B> isGreen = IsColor(0, 255, 0), isBlack = IsColor(0, 0, 0);
  const Point place{100, 50};
};

TEST_F(Particles, ADescriptionGivesRateMotionAndTheEmbeddedTexture) {
  System* ring = add(System::particleWithFile(TIB_SOURCE_DIR "/tests/fuzz/seeds/Particle/ring.plist"));
  runSeconds(1);
  EXPECT_NEAR(ring->particleCount(), 50, 1);
  EXPECT_TRUE(ring->blendAdditive());
  EXPECT_THAT(pixelAt({200, 150}), isGreen);
  EXPECT_THAT(pixelAt({200, 100}), isBlack);
  // A missing image file would have been logged, so an empty log shows that the texture came out
  // of the description itself.
  EXPECT_THAT(takeLog(LogKind::missingResource), testing::IsEmpty());
}

TEST_F(Particles, UnusableDescriptionsAreRefused) {
  writeResource("broken.plist", "<plist><dict>");
  EXPECT_EQ(System::particleWithFile("broken.plist"), nullptr);
  EXPECT_EQ(System::particleWithFile("absent.plist"), nullptr);
  // The upper bound is inclusive: 16384 quads have 65536 corners, as many as 16-bit indices can
  // tell apart. Zero particles is a valid count, a negative one is not.
  for (const auto& [count, accepted] : {std::pair(-1, false), {0, true}, {16384, true}, {16385, false}}) {
    EXPECT_EQ(TIB_CREATE(System, initWithDictionary(ValueMap{{"maxParticles", count}})) != nullptr, accepted);
  }
}

TEST_F(Particles, AQuadTurnsClockwiseAndIsPremultiplied) {
  System* system = squares(1, {}, {1, 0.5, 0, 0.5});
  system->setSourcePosition(place);
  system->setStartSpin(90);
  system->setEndSpin(90);
  // The system has no parent, so nothing else advances it; for the same reason the test calls
  // cleanup itself at the end.
  system->update(0.1);
  const ccV3F_C4B_T2F corner = system->quads()[0].tl;
  // Half the size is 5, so the top left corner starts at (95, 55). A clockwise quarter turn about
  // (100, 50) brings it to (105, 55); the other direction would give (95, 45).
  EXPECT_THAT(Point(corner.vertices.x, corner.vertices.y), IsNear({105, 55}));
  // Colour is multiplied by alpha and then cut to a whole number: 0.5 * 0.5 * 255 = 63.75 becomes
  // 63.
  EXPECT_EQ(corner.colors, (ccColor4B{127, 63, 0, 127}));
  system->cleanup();
}

TEST_F(Particles, ThePositionTypeSaysWhatTheyMoveWith) {
  // The parent moves by (0, 40) and the system by (40, 0). A free particle follows neither, a
  // relative one only the parent, and a grouped one both.
  const std::pair<CCParticlePositionType, Point> cases[] = {{kCCParticlePositionFree, {0, 0}},
                                                            {kCCParticlePositionRelative, {0, 40}},
                                                            {kCCParticlePositionGrouped, {40, 40}}};
  for (const auto& [type, shift] : cases) {
    CCNode* parent = add(CCNode::node());
    System* system = squares(1, place);
    system->setPositionType(type);
    parent->addChild(system);
    // The particle must be born before the moves, because one born afterwards would appear at the
    // new place whatever the type.
    runFrames();
    parent->setPosition({0, 40});
    system->setPosition(place + Point(40, 0));
    runFrames();
    EXPECT_THAT(pixelAt(place + shift), isGreen) << type;
    parent->removeFromParent();
  }
}

TEST_F(Particles, ASystemRemovesItselfOnlyOnceItHasStopped) {
  for (CCNode* parent :
       {CCNode::node(), static_cast<CCNode*>(CCParticleBatchNode::batchNodeWithTexture(white()))})
    add(parent);
  for (const size_t index : {0, 1}) {
    CCNode* parent = scene()->childAt(index);
    System* system = squares(3, place);
    system->setAutoRemoveOnFinish(true);
    parent->addChild(system);
    // With the pool drained, the parent keeps the system alive. The raw pointer is therefore good
    // only while the system is still a child, which the assertion below confirms before it is used
    // again.
    drainPool();
    // Longer than the one second life, so the first particles have died at least once; a system
    // that still emits must stay.
    runSeconds(1.5);
    ASSERT_EQ(parent->childCount(), 1u);
    system->stopSystem();
    runSeconds(1);
    EXPECT_EQ(parent->childCount(), 0u);
    EXPECT_THAT(pixelAt(place), isBlack);
  }
}

TEST_F(Particles, ResizingNeverPassesTheStorage) {
  CCParticleSystem* plain = add(CCParticleSystem::particleWithTotalParticles(5));
  plain->setTotalParticles(50);
  while (plain->addParticle()) continue;
  EXPECT_EQ(plain->particleCount(), 5u);
  plain->setTotalParticles(2);
  EXPECT_FALSE(plain->addParticle());
  EXPECT_EQ(plain->particleCount(), 2u);

  System* drawn = add(squares(1, place));
  drawn->setTotalParticles(100000);
  ASSERT_EQ(drawn->totalParticles(), maxParticles);
  // Growing has to fill in the texture coordinates up to the last quad. They lie half a texel
  // inside the 4 texel image: 1 - 0.5 / 4 = 0.875.
  EXPECT_EQ(drawn->quads().back().br.texCoords, (ccTex2F{0.875, 0.875}));
}

TEST_F(Particles, ABatchKeepsItsRangesInOrderThroughEveryChange) {
  // Room for 15 is less than the 60 quads added below, so the atlas has to grow along the way.
  CCParticleBatchNode* batch = add(CCParticleBatchNode::batchNodeWithTexture(white(), 15));
  System *red = squares(10, place, {1, 0, 0, 1}), *lone = squares(20, {200, 50}), *green = squares(30, place);
  for (System* system : {red, lone, green}) batch->addChild(system);
  const auto ranges = [&] {
    return std::vector{red->atlasIndex(), green->atlasIndex(), batch->textureAtlas()->totalQuads()};
  };
  // Ranges follow the order of adding: red has 0 to 9, lone 10 to 29 and green 30 to 59. Green
  // comes last and covers red.
  EXPECT_THAT(ranges(), testing::ElementsAre(0, 30, 60));
  runFrames();
  EXPECT_THAT(pixelAt(place), isGreen);

  batch->removeChild(lone, false);
  red->setZOrder(5);
  // Without lone 40 quads remain, and the higher z order moves red behind green's 30, where it is
  // drawn on top.
  EXPECT_THAT(ranges(), testing::ElementsAre(30, 0, 40));
  // Outside the batch the system has to draw from quads of its own again.
  add(lone);
  runFrames();
  EXPECT_THAT(pixelAt(place), IsColor(255, 0, 0));
  EXPECT_THAT(pixelAt({200, 50}), isGreen);

  green->setPosition({300, 50});
  green->setTotalParticles(100000);
  // Green gets what the limit leaves once red's 10 are counted, not the 100000 asked for.
  EXPECT_THAT(ranges(), testing::ElementsAre(maxParticles - 10, 0, maxParticles));
  green->setTotalParticles(2);
  runFrames(2);
  EXPECT_THAT(ranges(), testing::ElementsAre(2, 0, 12));
  EXPECT_THAT(pixelAt(place), IsColor(255, 0, 0));
  EXPECT_THAT(pixelAt({300, 50}), isGreen);
}

TEST_F(Particles, APresetSpreadsItsCountOverItsLifeUnlessItFallsAtAFixedRate) {
  writeResource("fire.png", solidImage(4, 4, {255, 255, 255, 255}));
  const struct {
    CCParticleSystem* system;
    size_t count;
    float rate;
  } cases[] = {
      {CCParticleFire::node(), 250, 250 / 3.f},
      {TIB_CREATE(CCParticleFire, initWithTotalParticles(30)), 30, 10},
      {TIB_CREATE(CCParticleExplosion, initWithTotalParticles(100)), 100, 1000},
      {TIB_CREATE(CCParticleSnow, initWithTotalParticles(50)), 50, 10},
      {CCParticleRain::node(), 1000, 20},
  };
  for (const auto& [system, count, rate] : cases) {
    EXPECT_EQ(system->totalParticles(), count);
    EXPECT_FLOAT_EQ(system->emissionRate(), rate) << system->className();
  }
  EXPECT_EQ(cases[2].system->duration(), 0.1f);

  const CCParticleSystem* snow = cases[3].system;
  EXPECT_EQ(snow->position(), Point(240, 330));
  EXPECT_EQ(snow->posVar(), Point(240, 0));
  EXPECT_TRUE(CCParticleSun::node()->blendAdditive());
  EXPECT_FALSE(CCParticleSmoke::node()->blendAdditive());
}

TEST_F(Particles, AStreakFollowsItsHeadAndFadesAway) {
  // NaN fails every ordered comparison, so it slips past a test that only looks for values of zero
  // or less.
  for (const float fade : {0.f, -1.f, NAN})
    EXPECT_EQ(CCMotionStreak::streakWithFade(fade, 1, 1, ccWHITE, white()), nullptr);
  for (const bool fast : {true, false}) {
    CCMotionStreak* streak = add(CCMotionStreak::streakWithFade(0.5, -1, 20, {0, 255, 0}, white()));
    streak->setFastMode(fast);
    for (int step = 0; step <= 20; ++step) {
      // The head goes right from (100, 50) to (300, 50) in ten steps, then up to (300, 250) in ten
      // more.
      streak->setPosition(step <= 10 ? Point(100 + 20 * step, 50) : Point(300, 20 * step - 150));
      runFrames();
    }
    // The head passed x 200 at step 5, 15 frames before the end. At 60 frames a second that is
    // 0.25 of the 0.5 second fade, so half the green is left. A width of 20 reaches y 60, which
    // puts 58 inside and 62 outside.
    EXPECT_THAT(pixelAt({200, 58}), IsColor(0, 127, 0, 4));
    EXPECT_THAT(pixelAt({200, 62}), isBlack);
    EXPECT_THAT(pixelAt({292, 248}), IsColor(0, 254, 0, 4));
    runSeconds(0.6);
    // After more than the fade time at rest, the trail has shrunk to the two vertices at the head.
    EXPECT_EQ(streak->vertices().size(), 2u);
    streak->removeFromParent();
  }
}

}  // namespace
}  // namespace tib
