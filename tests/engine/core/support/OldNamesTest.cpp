// The old names that reorder or derive their arguments, and those that are templates and would otherwise
// never be compiled.

#include "engine/core/actions/CCAnimate.h"
#include "engine/core/scheduler/CCScheduler.h"
#include "engine/render/labels/CCLabelTTF.h"
#include "engine/render/menus/CCMenuItemLabel.h"
#include "engine/render/menus/CCMenuItemSprite.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "engine/world/grids/SheetEffects.h"
#include "engine/world/grids/TileEffects.h"
#include "tests/support/EngineTest.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace tib {
namespace {

class OldNames : public EngineTest {};

struct Counter : CCNode {
  void count() { ++calls; }
  int calls = 0;
};

TEST_F(OldNames, ThatDeriveAValueDoSo) {
  CCNode* node = CCNode::node();
  node->setIsRelativeAnchorPoint(false);
  EXPECT_TRUE(node->ignoreAnchorPointForPosition());
  EXPECT_FALSE(node->isRelativeAnchorPoint());

  writeResource("dot.png", solidImage(8, 8, {255, 255, 255, 255}));
  CCSpriteBatchNode* batch = CCSpriteBatchNode::batchNodeWithFile("dot.png");
  const CCSprite* sprite = CCSprite::spriteWithBatchNode(batch, {0, 0, 2, 2});
  EXPECT_EQ(sprite->batchNode(), batch);
  EXPECT_EQ(sprite->texture(), batch->texture());

  CCAnimation* animation = CCAnimation::animationWithFrames(std::vector(4, sprite->displayedFrame()), 0.1f);
  const CCAnimate* action = CCAnimate::actionWithDuration(2, animation, true);
  EXPECT_EQ(action->duration(), 2);
  EXPECT_TRUE(action->animation()->restoreOriginalFrame());
  EXPECT_EQ(animation->delayPerUnit(), 0.1f);
}

TEST_F(OldNames, PutTheirArgumentsInTheNewOrder) {
  Counter* counter = create<Counter>();
  CCScheduler::sharedScheduler()->scheduleSelectorPaused(SELECTOR(Counter, count), counter, 0, false, 2, 0);
  runFrames(10);
  EXPECT_EQ(counter->calls, 3);

  const CCLabelTTF* label = CCLabelTTF::labelWithString("a", {80, 30}, TextAlignment::right, "Helvetica", 14);
  EXPECT_EQ(label->dimensions(), Size(80, 30));
  EXPECT_EQ(label->fontSize(), 14);

  const Size grid{3, 3};
  const Point centre{200, 100};
  const std::pair<CCGridAction*, CCGridAction*> effects[] = {
      {CCLiquid::actionWithWaves(2, 9, grid, 5), CCLiquid::actionWithDuration(5, grid, 2, 9)},
      {CCWaves::actionWithWaves(2, 9, true, false, grid, 5),
       CCWaves::actionWithDuration(5, grid, 2, 9, true, false)},
      {CCLens3D::actionWithPosition(centre, 90, grid, 5), CCLens3D::actionWithDuration(5, grid, centre, 90)},
      {CCRipple3D::actionWithPosition(centre, 90, 2, 9, grid, 5),
       CCRipple3D::actionWithDuration(5, grid, centre, 90, 2, 9)},
      {CCTwirl::actionWithPosition(centre, 2, 9, grid, 5),
       CCTwirl::actionWithDuration(5, grid, centre, 2, 9)},
      {TIB_CREATE(CCShaky3D, initWithRange(9, true, grid, 5)),
       CCShaky3D::actionWithDuration(5, grid, 9, true)},
      {CCShuffleTiles::actionWithSeed(9, grid, 5), CCShuffleTiles::actionWithDuration(5, grid, 9)},
      {CCJumpTiles3D::actionWithJumps(2, 9, grid, 5), CCJumpTiles3D::actionWithDuration(5, grid, 2, 9)},
      {CCSplitRows::actionWithRows(3, 5), CCSplitRows::actionWithDuration(5, 3)},
      {CCPageTurn3D::actionWithSize(grid, 5), CCPageTurn3D::actionWithDuration(5, grid)},
  };
  const auto trace = [](CCGridAction* effect) {
    Random::shared().seed(1);
    effect->startWithTarget(scene());
    effect->update(0.3);
    const auto* sheet = dynamic_cast<CCGrid3DAction*>(effect);
    return std::pair(effect->duration(), sheet ? sheet->vertex({1, 1})
                                               : dynamic_cast<CCTiledGrid3DAction&>(*effect).tile({0, 1}).tr);
  };
  for (const auto& [byOldName, byNewName] : effects)
    EXPECT_TRUE(trace(byOldName) == trace(byNewName)) << byOldName->className();
}

TEST_F(OldNames, OfMenuItemsTakeBlocksAndSelectors) {
  writeResource("dot.png", solidImage(64, 64, {255, 255, 255, 255}));
  Counter* counter = create<Counter>();
  const Selector count = SELECTOR(Counter, count);
  const auto block = [counter] { counter->count(); };
  const std::initializer_list<CCMenuItem*> items = {
      CCMenuItemFont::itemFromString("a", block),
      TIB_CREATE(CCMenuItemFont, initFromString("a", counter, count)),
      CCMenuItemAtlasFont::itemFromString("0", "dot.png", 8, 8, '0', counter, count),
      TIB_CREATE(CCMenuItemAtlasFont, initFromString("0", "dot.png", 8, 8, '0', block)),
      CCMenuItemSprite::itemFromNormalSprite(CCSprite::node(), nullptr, block),
      TIB_CREATE(CCMenuItemSprite, initFromNormalSprite(CCSprite::node(), nullptr, nullptr, counter, count)),
      CCMenuItemImage::itemFromNormalImage("dot.png", "", counter, count),
      TIB_CREATE(CCMenuItemImage, initFromNormalImage("dot.png", "", "", block)),
  };
  for (CCMenuItem* item : items) item->activate();
  EXPECT_EQ(counter->calls, std::ssize(items));
}

}  // namespace
}  // namespace tib
