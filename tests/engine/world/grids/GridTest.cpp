/*
 * Starts grid effects on the scene and sets their progress by hand, then reads back the vertices
 * or tiles. The scene holds one grid at a time, so several tests turn on what a new effect does
 * with the grid it finds there: reuse it, refuse it or replace it. The last test draws frames and
 * checks pixels instead.
 */
#include "engine/core/nodes/CCLayerColor.h"
#include "engine/world/grids/AmplitudeEnvelopes.h"
#include "engine/world/grids/SheetEffects.h"
#include "engine/world/grids/TileEffects.h"
#include "platform/base/Exception.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

class Grid : public EngineTest {
protected:
  /// Runs `action` on the scene up to `progress`.
  template <class Action>
  static Action* apply(Action* action, double progress = 0) {
    // Starting comes first because it gives the scene the grid that the update then deforms.
    action->startWithTarget(scene());
    action->update(progress);
    return action;
  }

  static CCGrid3D& sheet() { return dynamic_cast<CCGrid3D&>(*scene()->grid()); }
};

TEST_F(Grid, RefusesMoreVerticesThanItsIndicesReach) {
  // A sheet of 255 by 255 cells has 256 * 256 = 65536 vertices, the full reach of a 16-bit index.
  // Tiles share no corners, so 128 * 128 * 4 meets the same limit.
  EXPECT_NE(CCGrid3D::gridWithSize({255, 255}), nullptr);
  EXPECT_EQ(CCGrid3D::gridWithSize({256, 255}), nullptr);
  EXPECT_NE(CCTiledGrid3D::gridWithSize({128, 128}), nullptr);
  EXPECT_EQ(CCTiledGrid3D::gridWithSize({129, 128}), nullptr);
  // Two negative sides multiply to a positive count, so a check of the product alone would let
  // them through.
  EXPECT_EQ(CCGrid3D::gridWithSize({-3, -3}), nullptr);
  apply(CCShuffleTiles::actionWithDuration(1, {1e6, 1e6}, 1), 0.5);
  EXPECT_EQ(scene()->grid(), nullptr);
}

TEST_F(Grid, IsReusedOnlyByAnEffectThatFitsIt) {
  apply(CCFlipX3D::actionWithDuration(1), 1);
  const CCGridBase* first = scene()->grid();
  apply(CCReuseGrid::actionWithTimes(2)->copy());
  // The first flip took x from 0 to 568. Reuse makes that the original position, and this flip
  // takes it back to 0.
  apply(CCFlipX3D::actionWithDuration(1), 1);
  EXPECT_EQ(scene()->grid(), first);
  EXPECT_NEAR(sheet().originalVertex({0, 0}).x, 568, 0.01);
  EXPECT_NEAR(sheet().vertex({0, 0}).x, 0, 0.01);

  EXPECT_THROW(apply(CCPageTurn3D::actionWithDuration(1, {2, 1})), Exception);
  EXPECT_THROW(apply(CCTurnOffTiles::actionWithDuration(1, {1, 1})), Exception);
  // One of the two reuses went to the flip above, so two more starts are enough to pass the limit
  // and bring in a new grid.
  apply(CCFlipY3D::actionWithDuration(1));
  apply(CCFlipY3D::actionWithDuration(1));
  EXPECT_NE(scene()->grid(), first);
  EXPECT_FALSE(first->active());
}

TEST_F(Grid, AnEffectLeavesALaterOnesGridAlone) {
  CCActionInterval* large = apply(CCShakyTiles3D::actionWithDuration(1, {40, 40}, 9, true));
  apply(CCWaves::actionWithDuration(1, {1, 1}));
  // The scene now has a sheet of a single cell, and an update meant for 40 by 40 tiles must not
  // write to it.
  large->update(0.5);
  EXPECT_EQ(sheet().vertex({1, 1}), (ccVertex3F{568, 320, 0}));
}

TEST_F(Grid, TurnsOffItsShareOfTheTiles) {
  for (const auto& [progress, expected] : {std::pair(0.0, 0), {0.35, 3}, {1.0, 10}}) {
    const CCTurnOffTiles* effect = apply(CCTurnOffTiles::actionWithDuration(1, {5, 2}, 4), progress);
    int off = 0;
    // A default quad marks a tile that is off. At 0.35, 10 tiles give 3.5, which is cut to 3.
    for (int i = 0; i < 10; ++i) off += effect->tile(Point(i / 2, i % 2)) == ccQuad3();
    EXPECT_EQ(off, expected);
  }
}

TEST_F(Grid, VerticesStaySoundAtTheEdgesOfTheFormulas) {
  apply(CCShaky3D::actionWithDuration(1, {2, 2}, 0, true));
  EXPECT_EQ(sheet().vertex({1, 1}), (ccVertex3F{284, 160, 0}));
  apply(CCPageTurn3D::actionWithDuration(1, {2, 2}), 1);
  for (int i = 0; i < 9; ++i) {
    const ccVertex3F vertex = sheet().vertex(Point(i / 3, i % 3));
    // A NaN or infinity in one coordinate carries over into the sum, so one check covers all
    // three.
    EXPECT_TRUE(std::isfinite(vertex.x + vertex.y + vertex.z));
  }
}

TEST_F(Grid, EnvelopesShapeTheAmplitudeAlsoAsCopiesAndReversed) {
  const auto heightAt = [](CCActionInterval* envelope, double progress) {
    apply(envelope, progress);
    // Dividing by the sine at this vertex leaves the effective amplitude, to be read as a share of
    // 100.
    return sheet().vertex({0, 1}).z / std::sin(3.2f);
  };
  CCWaves3D* still = CCWaves3D::actionWithDuration(1, {1, 1}, 0, 100);
  CCAccelDeccelAmplitude* swell = CCAccelDeccelAmplitude::actionWithAction(still, 1);
  // The swell peaks halfway, so 0.75 gives (1 - 0.75) * 2 = 0.5 of the amplitude. With rate 2
  // below, 0.25 gives 0.5 squared, or 25.
  EXPECT_NEAR(heightAt(swell, 0.75), 50, 0.1);
  EXPECT_NEAR(heightAt(swell->reverse(), 0.25), 50, 0.1);
  swell->setRate(2);
  EXPECT_NEAR(heightAt(swell->copy(), 0.25), 25, 0.1);
  EXPECT_NEAR(heightAt(CCAccelAmplitude::actionWithAction(still, 1), 0.2), 20, 0.1);
  EXPECT_NEAR(heightAt(CCDeccelAmplitude::actionWithAction(still, 1), 0.2), 80, 0.1);
  EXPECT_THROW(apply(CCAccelAmplitude::actionWithAction(CCFlipX3D::actionWithDuration(1), 1)), Exception);
}

TEST_F(Grid, OneInsideAnotherKeepsItsPictureInPlace) {
  CCLayerColor* square = add(CCLayerColor::layerWithColor({0, 255, 0, 255}));
  square->setContentSize({100, 100});
  CCWaves::actionWithDuration(1, {2, 2})->startWithTarget(square);
  apply(CCWaves::actionWithDuration(1, {2, 2}));
  runFrames();
  EXPECT_THAT(pixelAt({95, 95}), IsColor(0, 255, 0));
  EXPECT_THAT(pixelAt({105, 95}), IsColor(0, 0, 0));
}

}  // namespace
}  // namespace tib
