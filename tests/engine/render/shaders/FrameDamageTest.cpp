/*
 * Draws small scenes with frame damage switched on and checks how much of the next frame is drawn
 * again: all of it, a few boxes, or nothing. The scene tests first run frames until the picture
 * has settled, then edit nodes and classify the following frame by the counters of frameDamage().
 * Pixels read back show that places a sprite has left are repainted. The last test works on
 * PixelBox and digestOf alone and needs no engine.
 */
#include "engine/core/nodes/CCLayerColor.h"
#include "engine/render/shaders/FrameDamage.h"
#include "engine/render/sprites/CCSprite.h"
#include "tests/engine/render/sprites/SpriteFixture.h"

namespace tib {
namespace {

class FrameDamageTest : public SpriteFixture {
protected:
  void SetUp() override {
    SpriteFixture::SetUp();
    frameDamage().setEnabled(true);
  }
  void TearDown() override {
    frameDamage().setEnabled(false);
    SpriteFixture::TearDown();
  }

  enum class Frame { whole, partial, skipped };

  // Reads both counters before and after the frame. Whole is what remains when neither has moved,
  // so it is inferred and not counted.
  Frame nextFrame() {
    const uint64_t partial = frameDamage().partialFrames();
    const uint64_t skipped = frameDamage().skippedFrames();
    runFrames();
    if (frameDamage().partialFrames() != partial) return Frame::partial;
    return frameDamage().skippedFrames() != skipped ? Frame::skipped : Frame::whole;
  }
};

TEST_F(FrameDamageTest, OnlyASmallChangeIsDrawnInPartAndNoChangeNotAtAll) {
  add(CCLayerColor::layerWithColor({0, 0, 80, 255}));
  CCSprite* still = add(square(ccColor3B{255, 0, 0}, {100, 100}));
  CCSprite* moving = add(square(ccColor3B{0, 255, 0}, {300, 200}));
  runFrames(3);

  EXPECT_EQ(nextFrame(), Frame::skipped);
  moving->setPosition({310, 200});
  EXPECT_EQ(nextFrame(), Frame::partial);
  EXPECT_EQ(pixelAt({310, 200}), (ccColor4B{0, 255, 0, 255}));
  // The square is 20 wide about its position: it covered x from 290 to 310 and now covers 300 to
  // 320, so 296 lies in the old place only.
  EXPECT_EQ(pixelAt({296, 200}), (ccColor4B{0, 0, 80, 255})) << "the old place is drawn again";
  EXPECT_EQ(pixelAt({100, 100}), (ccColor4B{255, 0, 0, 255})) << "the rest is kept";
  moving->setPosition({320, 200});
  const unsigned long drawsBefore = ccNumberOfDraws;
  EXPECT_EQ(nextFrame(), Frame::partial);
  EXPECT_EQ(ccNumberOfDraws - drawsBefore, 2u) << "the still square lies outside the box, and is passed by";

  // Most of the screen changes: the frame is whole, and so is the next, which has no last one to go by.
  still->setScale(30);
  EXPECT_EQ(nextFrame(), Frame::whole);
  EXPECT_EQ(nextFrame(), Frame::whole);
  EXPECT_EQ(nextFrame(), Frame::skipped);
}

TEST_F(FrameDamageTest, ANewDrawOrAForgottenPictureDrawsTheWholeFrame) {
  add(square(ccColor3B{255, 0, 0}, {100, 100}));
  runFrames(3);
  ASSERT_EQ(nextFrame(), Frame::skipped);
  // The new square is small, but a draw the last frame did not have makes the frame whole.
  add(square(ccColor3B{0, 255, 0}, {300, 200}));
  EXPECT_EQ(nextFrame(), Frame::whole);
  EXPECT_EQ(pixelAt({300, 200}), (ccColor4B{0, 255, 0, 255}));
  runFrames(2);

  // Every draw may show the changed texture, so each is drawn again, and here they are small.
  FrameDamage::textureChanged();
  EXPECT_EQ(nextFrame(), Frame::partial);
  // No node has changed here; without a kept picture there is nothing to draw a part into.
  frameDamage().forgetPicture();
  EXPECT_EQ(nextFrame(), Frame::whole);
}

TEST_F(FrameDamageTest, ChangesFarApartAreDrawnInBoxesOfTheirOwn) {
  add(CCLayerColor::layerWithColor({0, 0, 80, 255}));
  CCSprite* left = add(square(ccColor3B{255, 0, 0}, {40, 40}));
  CCSprite* right = add(square(ccColor3B{0, 255, 0}, {440, 280}));
  // A batch whose hidden sprite lies far off: its quad is folded to a point and draws nothing.
  CCSpriteBatchNode* batch = add(CCSpriteBatchNode::batchNodeWithFile("white.png"));
  CCSprite* batched = square(ccColor3B{255, 255, 0}, {240, 160});
  batch->addChild(batched);
  CCSprite* hidden = square(ccWHITE, {0, 0});
  hidden->setVisible(false);
  batch->addChild(hidden);
  runFrames(3);

  left->setPosition({44, 40});
  right->setPosition({440, 284});
  EXPECT_EQ(nextFrame(), Frame::partial);
  EXPECT_EQ(frameDamage().frameChanges().boxes.size(), 2u);
  // The left square covered x from 30 to 50 and now covers 34 to 54, so 52 is only in the new
  // place and 31 only in the old.
  EXPECT_EQ(pixelAt({52, 40}), (ccColor4B{255, 0, 0, 255}));
  EXPECT_EQ(pixelAt({31, 40}), (ccColor4B{0, 0, 80, 255})) << "the old place is drawn again";
  EXPECT_EQ(pixelAt({440, 292}), (ccColor4B{0, 255, 0, 255}));

  // Near each other they share one box, and the hidden sprite adds nothing to the batch's.
  left->setPosition({240, 140});
  batched->setPosition({244, 160});
  EXPECT_EQ(nextFrame(), Frame::partial);
  ASSERT_EQ(frameDamage().frameChanges().boxes.size(), 2u) << "the left square's old place, far from both";
  long long area = 0;
  for (const PixelBox& box : frameDamage().frameChanges().boxes) area += box.area();
  // The shared box is about 24 by 40 and the left square's old place 20 by 20, together 1360
  // against a bound of 3168. A box stretched to the hidden sprite at the origin, about 254 by 170,
  // would exceed it.
  EXPECT_LT(area, 3 * 24 * 44);
  EXPECT_EQ(pixelAt({252, 160}), (ccColor4B{255, 255, 0, 255}));
}

TEST(PixelBox, UnitesAndIntersects) {
  const PixelBox a{0, 0, 10, 10};
  const PixelBox b{5, 5, 20, 8};
  // The four numbers are two corners, not a corner and a size: the union takes the smaller of the
  // first two and the larger of the last two.
  EXPECT_EQ(a.unitedWith(b), (PixelBox{0, 0, 20, 10}));
  EXPECT_EQ(a.intersectedWith(b), (PixelBox{5, 5, 10, 8}));
  // Boxes that only share the edge at x = 10 have no pixel in common.
  EXPECT_TRUE(a.intersectedWith({10, 0, 20, 10}).empty());
  // An empty box adds nothing to a union; it does not pull the result to the origin.
  EXPECT_EQ(PixelBox{}.unitedWith(b), b);
  EXPECT_EQ(digestOf(std::vector<int>{1, 2}), digestOf(std::vector<int>{1, 2}));
  EXPECT_NE(digestOf(std::vector<int>{1, 2}), digestOf(std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace tib
