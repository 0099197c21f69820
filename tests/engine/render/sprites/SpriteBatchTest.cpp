/*
 * Checks that a batch keeps its list of descendants, their atlas indices and the picture in step
 * while sprites are added, sorted, inserted, refused and removed. Children are first listed as
 * they were added and are sorted into drawing order when a frame runs. The broadest test plays the
 * same random edits on a plain node and on a batch and compares the screens.
 */
#include "platform/base/Random.h"
#include "tests/engine/render/sprites/SpriteFixture.h"

namespace tib {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr ccColor3B red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

class SpriteBatchTest : public SpriteFixture {
protected:
  static CCSpriteBatchNode* newBatch() { return CCSpriteBatchNode::batchNodeWithFile("white.png"); }

  // The rule to keep: one quad for each descendant, and each descendant's atlasIndex is its place
  // in the list. A wrong count ends the function before the loop, since the indices would then
  // mean little.
  static void expectConsistent(const CCSpriteBatchNode& batch) {
    ASSERT_EQ(batch.textureAtlas()->totalQuads(), batch.descendants().size());
    for (size_t i = 0; i < batch.descendants().size(); ++i) {
      EXPECT_EQ(batch.descendants()[i]->atlasIndex(), i);
      EXPECT_EQ(batch.descendants()[i]->batchNode(), &batch);
    }
  }
};

TEST_F(SpriteBatchTest, GrowsByAThirdAndDrawsInOneCall) {
  CCSpriteBatchNode* batch = add(newBatch());
  EXPECT_EQ(drawsInAFrame(), 0u);
  std::map<size_t, int> countAtGrowth;
  for (int count = 1; count <= 41; ++count) {
    batch->addChild(square(red, {count * 10.0, 50}));
    // emplace leaves an existing key alone, so each capacity keeps the count at which it first
    // appeared.
    countAtGrowth.emplace(batch->textureAtlas()->capacity(), count);
  }
  // The 30th child no longer fits in 29 and gives 30 * 4 / 3 = 40; the 41st gives 41 * 4 / 3,
  // rounded down to 54.
  EXPECT_EQ(countAtGrowth, (std::map<size_t, int>{{29, 1}, {40, 30}, {54, 41}}));
  EXPECT_EQ(drawsInAFrame(), 1u);
  EXPECT_THAT(pixelAt({415, 50}), IsColor(255, 0, 0));
}

TEST_F(SpriteBatchTest, ChildrenAreOrderedAroundTheirParentAndHideWithIt) {
  CCSprite *parent = square(green, {100, 100}), *behind = square(red, {0, 10}),
           *front = square(blue, {20, 10});
  parent->addChild(behind, -1);
  parent->addChild(front, 1);
  CCSpriteBatchNode* batch = add(newBatch());
  batch->addChild(parent);
  EXPECT_THAT(batch->descendants(), ElementsAre(parent, behind, front));

  runFrames();
  EXPECT_THAT(batch->descendants(), ElementsAre(behind, parent, front));
  // Children are placed from the parent's lower left corner, (90, 90). So behind covers x from 80
  // to 100, parent 90 to 110 and front 100 to 120; 95 and 105 lie where two overlap and show which
  // is on top.
  EXPECT_THAT(pixelAt({85, 100}), IsColor(255, 0, 0));
  EXPECT_THAT(pixelAt({95, 100}), IsColor(0, 255, 0));
  EXPECT_THAT(pixelAt({105, 100}), IsColor(0, 0, 255));

  parent->setVisible(false);
  runFrames();
  for (const double x : {85, 95, 105}) EXPECT_THAT(pixelAt({x, 100}), IsColor(0, 0, 0));
}

TEST_F(SpriteBatchTest, AnyEditsDrawAsTheyWouldWithoutABatch) {
  const auto play = [&](CCNode* root) {
    scene()->removeAllChildren();
    // The references keep removed nodes alive, so a later step can pick them again, edit them or
    // put them back.
    std::vector<Ref<CCNode>> nodes{add(root)};
    std::vector<Bytes> pictures;
    // The fixed seed gives both runs the same sequence of edits.
    Random random(7);
    for (int step = 1; step <= 300; ++step) {
      CCNode* node = nodes[random.below(std::ssize(nodes))];
      // The root is only ever given new children. For other nodes four edits in nine add a square,
      // so the tree tends to grow.
      const int z = random.below(5) - 2, edit = node == root ? 0 : random.below(9);
      const Point position{static_cast<double>(random.below(24)), static_cast<double>(random.below(24))};
      const ccColor3B color{lowByte(step * 37), lowByte(step * 91), lowByte(step * 13)};
      if (edit < 4) node->addChild(nodes.emplace_back(square(color, position)), z);
      if (edit == 4) node->setPosition(position);
      if (edit == 5) node->setVisible(z != 0);
      if (edit == 6 && z != node->zOrder()) node->setZOrder(z);
      if (edit == 7) node->removeFromParent();
      if (edit == 8) root->addChild(node, z);
      // A picture is taken after every 30 edits, ten in all, so many edits pile up between two
      // frames.
      if (step % 30 != 0) continue;
      runFrames();
      pictures.push_back(screenshot().pixels);
    }
    return pictures;
  };
  CCSpriteBatchNode* batch = newBatch();
  const std::vector<Bytes> unbatched = play(CCNode::node());
  EXPECT_TRUE(play(batch) == unbatched);
  // Guards against a comparison of nearly empty pictures.
  EXPECT_GT(batch->descendants().size(), 20u);
  expectConsistent(*batch);
}

TEST_F(SpriteBatchTest, InsertingASubtreeNumbersItInDrawingOrder) {
  CCSpriteBatchNode* batch = newBatch();
  CCSprite *first = square(), *last = square(), *parent = square(), *behind = square(), *front = square();
  batch->addChild(first);
  batch->addChild(last);
  parent->addChild(behind, -1);
  parent->addChild(front, 1);
  batch->insertChild(parent, 1);
  EXPECT_THAT(batch->descendants(), ElementsAre(first, behind, parent, front, last));
  expectConsistent(*batch);
  // Numbering the three sprites of the subtree from 1 gives 1, 2 and 3; the result is the next
  // free index.
  EXPECT_EQ(batch->rebuildIndexInOrder(parent, 1), 4u);
  expectConsistent(*batch);
}

TEST_F(SpriteBatchTest, StrangersChangeNothing) {
  CCSpriteBatchNode* batch = newBatch();
  CCSprite *removed = square(), *kept = square(), *foreign = add(square()), *carrier = square();
  batch->addChild(removed);
  batch->addChild(kept);
  batch->removeChild(removed);
  EXPECT_EQ(removed->atlasIndex(), 0xFFFFFFFFu);
  // A carrier with a child that is no sprite cannot go into a batch, and is refused as a whole.
  carrier->addChild(CCNode::node());

  for (CCNode* parent : std::initializer_list<CCNode*>{batch, kept}) {
    parent->removeChild(removed);
    // Picks a node that is not a child of this parent: the foreign sprite for the batch, and kept
    // itself when kept is the parent.
    parent->removeChild(kept->parent() == parent ? foreign : kept);
    parent->addChild(foreign);
    parent->addChild(carrier);
  }
  EXPECT_THAT(batch->descendants(), ElementsAre(kept));
  expectConsistent(*batch);
  EXPECT_EQ(foreign->batchNode(), nullptr);
  EXPECT_EQ(carrier->parent(), nullptr);
  EXPECT_THAT(takeLog(), SizeIs(2));
}

TEST_F(SpriteBatchTest, AFullAtlasRefusesTheChild) {
  CCSpriteBatchNode* batch = newBatch();
  for (size_t i = 0; i < CCTextureAtlas::maxQuads; ++i) batch->addChild(CCSprite::node());
  CCSprite* surplus = square();
  batch->addChild(surplus);
  EXPECT_EQ(batch->childCount(), CCTextureAtlas::maxQuads);
  EXPECT_EQ(surplus->batchNode(), nullptr);
  EXPECT_THAT(takeLog(), SizeIs(1));
}

TEST_F(SpriteBatchTest, SpritesThatOutliveTheirBatchDrawThemselves) {
  // These references alone keep the sprites alive once the scene has let go of the batch and the
  // pool is drained.
  const Ref<CCSprite> parent = square(red, {50, 50}), child = square(red, {40, 10});
  parent->addChild(child);
  add(newBatch())->addChild(parent);
  runFrames();
  scene()->removeAllChildren();
  drainPool();

  EXPECT_EQ(child->batchNode(), nullptr);
  // The colour must reach the sprite's own quad, as there is no atlas left to write to.
  child->setColor(green);
  add(parent.get());
  // Without a batch each sprite costs a draw of its own.
  EXPECT_EQ(drawsInAFrame(), 2u);
  EXPECT_THAT(pixelAt({80, 50}), IsColor(0, 255, 0));
}

}  // namespace
}  // namespace tib
