// Nothing else calls the old names, so those that are templates are compiled only here.

#include "engine/core/actions/CCActionManager.h"
#include "engine/core/actions/CCAnimate.h"
#include "engine/core/director/CCDirector.h"
#include "engine/core/nodes/CCLayer.h"
#include "engine/core/scheduler/CCScheduler.h"
#include "engine/core/touch/CCTouchDispatcher.h"
#include "engine/render/files/CCFileUtils.h"
#include "engine/render/labels/CCLabelTTF.h"
#include "engine/render/menus/CCMenuItemLabel.h"
#include "engine/render/menus/CCMenuItemSprite.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "engine/render/textures/CCRenderTexture.h"
#include "engine/render/textures/CCTexture2D.h"
#include "engine/world/grids/SheetEffects.h"
#include "engine/world/grids/TileEffects.h"
#include "tests/support/EngineTest.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace tib {
namespace {

// Calls deprecated factories, initialisers and accessors of the engine and checks them against the
// current names or against a value worked out by hand. A reordered argument may raise no compile
// error, so the numbers passed to one call mostly differ and a swap can show in the result.
// Effects are compared by playing the old and the new one under the same random seed; timers and
// menu items are judged by how often they reach a Counter.
class OldNames : public EngineTest {};

// The target of timers and menu items. `calls` is never reset, so a test that uses one Counter for
// several rounds sees the sum.
struct Counter : CCNode {
  void count() { ++calls; }
  int calls = 0;
};

TEST_F(OldNames, ThatDeriveAValueDoSo) {
  CCNode* node = CCNode::node();
  // The old flag has the opposite sense: relative false has to arrive as ignore true, and must
  // read back as false.
  node->setIsRelativeAnchorPoint(false);
  EXPECT_TRUE(node->ignoreAnchorPointForPosition());
  EXPECT_FALSE(node->isRelativeAnchorPoint());

  writeResource("dot.png", solidImage(8, 8, {255, 255, 255, 255}));
  CCSpriteBatchNode* batch = CCSpriteBatchNode::batchNodeWithFile("dot.png");
  const CCSprite* sprite = CCSprite::spriteWithBatchNode(batch, {0, 0, 2, 2});
  EXPECT_EQ(sprite->batchNode(), batch);
  EXPECT_EQ(sprite->texture(), batch->texture());

  // Four copies of one frame at 0.1 seconds would play for 0.4, so the 2 below can come only from
  // the duration given to the action. The animation handed in has to keep its own delay.
  CCAnimation* animation = CCAnimation::animationWithFrames(std::vector(4, sprite->displayedFrame()), 0.1f);
  const CCAnimate* action = CCAnimate::actionWithDuration(2, animation, true);
  EXPECT_EQ(action->duration(), 2);
  EXPECT_TRUE(action->animation()->restoreOriginalFrame());
  EXPECT_EQ(animation->delayPerUnit(), 0.1f);
}

TEST_F(OldNames, PutTheirArgumentsInTheNewOrder) {
  Counter* counter = create<Counter>();
  // The 2 counts the repeats after the first call, so the timer fires three times and stops. Ten
  // frames leave room for a call too many to show.
  CCScheduler::sharedScheduler()->scheduleSelectorPaused(SELECTOR(Counter, count), counter, 0, false, 2, 0);
  runFrames(10);
  EXPECT_EQ(counter->calls, 3);

  const CCLabelTTF* label = CCLabelTTF::labelWithString("a", {80, 30}, TextAlignment::right, "Helvetica", 14);
  EXPECT_EQ(label->dimensions(), Size(80, 30));
  EXPECT_EQ(label->fontSize(), 14);

  const Size grid{3, 3};
  const Point centre{200, 100};
  // Old name on the left, new name on the right. The old calls take the duration of 5 last, the
  // new ones take it first. Rows whose left side uses TIB_CREATE go through an old initialiser,
  // the others through an old factory.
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
      {TIB_CREATE(CCWaves3D, initWithWaves(2, 9, grid, 5)), CCWaves3D::actionWithDuration(5, grid, 2, 9)},
      {TIB_CREATE(CCWavesTiles3D, initWithWaves(2, 9, grid, 5)),
       CCWavesTiles3D::actionWithDuration(5, grid, 2, 9)},
      {TIB_CREATE(CCWaves, initWithWaves(2, 9, true, false, grid, 5)),
       CCWaves::actionWithDuration(5, grid, 2, 9, true, false)},
      {TIB_CREATE(CCLens3D, initWithPosition(centre, 90, grid, 5)),
       CCLens3D::actionWithDuration(5, grid, centre, 90)},
      {TIB_CREATE(CCRipple3D, initWithPosition(centre, 90, 2, 9, grid, 5)),
       CCRipple3D::actionWithDuration(5, grid, centre, 90, 2, 9)},
      {TIB_CREATE(CCTwirl, initWithPosition(centre, 2, 9, grid, 5)),
       CCTwirl::actionWithDuration(5, grid, centre, 2, 9)},
      {TIB_CREATE(CCTurnOffTiles, initWithSeed(9, grid, 5)), CCTurnOffTiles::actionWithDuration(5, grid, 9)},
      {TIB_CREATE(CCJumpTiles3D, initWithJumps(2, 9, grid, 5)),
       CCJumpTiles3D::actionWithDuration(5, grid, 2, 9)},
      {TIB_CREATE(CCSplitRows, initWithRows(3, 5)), CCSplitRows::actionWithDuration(5, 3)},
      {TIB_CREATE(CCSplitCols, initWithCols(3, 5)), CCSplitCols::actionWithDuration(5, 3)},
      {CCSplitCols::actionWithCols(3, 5), CCSplitCols::actionWithDuration(5, 3)},
      {CCShakyTiles3D::actionWithRange(9, true, grid, 5),
       CCShakyTiles3D::actionWithDuration(5, grid, 9, true)},
  };
  // Plays an effect to 0.3 and returns its duration with one point of its shape. Seeding comes
  // before the start, so both effects of a pair draw the same random numbers, whether they draw
  // them at the start or while updating.
  const auto trace = [](CCGridAction* effect) {
    Random::shared().seed(1);
    effect->startWithTarget(scene());
    effect->update(0.3);
    // Null here means a tiled effect, which is asked for the corner of a tile instead. The
    // reference cast below throws std::bad_cast if the effect is of neither kind, so a wrong type
    // cannot pass as a match.
    const auto* sheet = dynamic_cast<CCGrid3DAction*>(effect);
    return std::pair(effect->duration(), sheet ? sheet->vertex({1, 1})
                                               : dynamic_cast<CCTiledGrid3DAction&>(*effect).tile({0, 1}).tr);
  };
  // The two operands may be evaluated in either order, which does no harm because `trace` seeds
  // anew on both calls.
  for (const auto& [byOldName, byNewName] : effects)
    EXPECT_TRUE(trace(byOldName) == trace(byNewName)) << byOldName->className();
}

TEST_F(OldNames, OfTheDirectorAndItsServicesReachTheSharedOnes) {
  CCDirector* shared = CCDirector::sharedDirector();
  EXPECT_EQ(CCActionManager::sharedManager(), shared->actionManager());
  EXPECT_EQ(CCTouchDispatcher::sharedDispatcher(), shared->touchDispatcher());
  shared->pause();
  EXPECT_TRUE(shared->getIsPaused());
  // Resumed before the timers are tried: with the director still paused, the counts of 0 below
  // could come from the pause rather than from the unscheduling.
  shared->resume();
  shared->setOpenGLView(shared->view());
  shared->setDisplayFPS(true);
  EXPECT_TRUE(shared->displayStats());
  shared->setDisplayFPS(false);

  CCScheduler* timers = CCScheduler::sharedScheduler();
  Counter* counter = create<Counter>();
  const std::function<void()> stops[] = {
      [&] { timers->unscheduleAllSelectorsForTarget(counter); },
      [&] { timers->unscheduleAllSelectorsWithMinPriority(0); },
      [&] { timers->unscheduleAllSelectors(); },
  };
  for (const auto& stop : stops) {
    // Scheduled afresh for each round and stopped before a frame has run. A timer left alive would
    // raise `calls` within the three frames.
    timers->scheduleSelectorPaused(SELECTOR(Counter, count), counter, 0, false, 2, 0);
    stop();
    runFrames(3);
    EXPECT_EQ(counter->calls, 0);
  }
}

TEST_F(OldNames, OfAnimationsAddFramesAndLeaveTheOriginalAlone) {
  writeResource("dot.png", solidImage(8, 8, {255, 255, 255, 255}));
  CCSpriteBatchNode* batch = CCSpriteBatchNode::batchNodeWithFile("dot.png");
  const CCSprite* sprite = TIB_CREATE(CCSprite, initWithBatchNode(batch, {0, 0, 2, 2}));
  EXPECT_EQ(sprite->batchNode(), batch);

  // One frame here and three added below make four; at 0.25 seconds each, the animation lasts the
  // 1 second expected of the action.
  CCAnimation* animation = TIB_CREATE(CCAnimation, initWithFrames({sprite->displayedFrame()}, 0.25f));
  animation->addFrame(sprite->displayedFrame());
  animation->addFrameWithFilename("dot.png");
  animation->addFrameWithTexture(batch->texture(), {0, 0, 4, 4});
  EXPECT_EQ(CCAnimate::actionWithAnimation(animation, true)->duration(), 1);
  // The flag passed with the animation belongs to the action's own animation: it reads true there,
  // while the last line finds the original still false.
  EXPECT_TRUE(
      (TIB_CREATE(CCAnimate, initWithAnimation(animation, true)))->animation()->restoreOriginalFrame());
  EXPECT_EQ((TIB_CREATE(CCAnimate, initWithDuration(2, animation, true)))->duration(), 2);
  EXPECT_FALSE(animation->restoreOriginalFrame());
}

TEST_F(OldNames, OfLabelsKeepTheBoxAndTheFontSize) {
  const Size box{80, 30};
  const auto right = TextAlignment::right;
  // Both are default values but of different types, and the type is what picks between the
  // overloads that take the same number of arguments.
  const VerticalTextAlignment top{};
  const LineBreakMode wrap{};
  const std::initializer_list<CCLabelTTF*> labels = {
      CCLabelTTF::labelWithString("a", box, right, wrap, "Helvetica", 14),
      CCLabelTTF::labelWithString("a", box, right, top, "Helvetica", 14),
      CCLabelTTF::labelWithString("a", box, right, top, wrap, "Helvetica", 14),
      TIB_CREATE(CCLabelTTF, initWithString("a", box, right, "Helvetica", 14)),
      TIB_CREATE(CCLabelTTF, initWithString("a", box, right, wrap, "Helvetica", 14)),
  };
  for (const CCLabelTTF* label : labels) {
    EXPECT_EQ(label->dimensions(), box);
    EXPECT_EQ(label->fontSize(), 14);
  }
}

TEST_F(OldNames, OfLayersAndTexturesForward) {
  CCLayer* layer = CCLayer::node();
  layer->setIsTouchEnabled(true);
  layer->setIsAccelerometerEnabled(false);
  EXPECT_TRUE(layer->isTouchEnabled());

  const Size box{80, 30};
  const auto right = TextAlignment::right;
  // A single letter at size 14 would not fill 80 by 30, so a match shows that the box and not the
  // text sets the size of the texture.
  for (const CCTexture2D* text :
       {TIB_CREATE(CCTexture2D, initWithString("a", box, right, "Helvetica", 14)),
        TIB_CREATE(CCTexture2D, initWithString("a", box, right, LineBreakMode{}, "Helvetica", 14))})
    EXPECT_EQ(text->contentSizeInPixels(), box);

  CCRenderTexture* canvas = CCRenderTexture::renderTextureWithWidth(8, 4);
  EXPECT_EQ(canvas->getUIImageFromBuffer().width, canvas->getUIImage().width);
  EXPECT_TRUE(canvas->getUIImageAsDataFromBuffer(kCCImageFormatPNG).empty());
  EXPECT_TRUE(canvas->saveBuffer("canvas.png", kCCImageFormatPNG));
}

TEST_F(OldNames, OfFilesAskTheSharedUtilities) {
  using Files = CCFileUtils::Shared;
  // Just the suffixed file is written, so the answer for "dot.png" turns on the suffix in force:
  // not found at first, found once "-sharp" is set and the name leads to "dot-sharp.png".
  writeResource("dot-sharp.png", solidImage(2, 2, {255, 255, 255, 255}));
  EXPECT_FALSE(Files::iPhoneRetinaDisplayFileExistsAtPath("dot.png"));
  CCFileUtils::setRetinaDisplaySuffix("-sharp");
  EXPECT_TRUE(Files::iPhoneRetinaDisplayFileExistsAtPath("dot.png"));
  EXPECT_FALSE(Files::iPadFileExistsAtPath("dot.png"));
  EXPECT_FALSE(Files::iPadRetinaDisplayFileExistsAtPath("dot.png"));

  CCFileUtils* shared = CCFileUtils::sharedFileUtils();
  EXPECT_EQ(Files::removeSuffixFromFile("dot-sharp.png"), shared->removeSuffixFromFile("dot-sharp.png"));
  EXPECT_EQ(Files::fullPathFromRelativePath("dot-sharp.png"), shared->fullPathForFilename("dot-sharp.png"));
}

TEST_F(OldNames, OfMenuItemsTakeBlocksAndSelectors) {
  writeResource("dot.png", solidImage(64, 64, {255, 255, 255, 255}));
  Counter* counter = create<Counter>();
  // Selector and block end in the same count(), so one sum covers both kinds of callback: eight
  // items activated once give 8.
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

  CCMenuItem* item = *items.begin();
  // The old setter accepts a value, but the value is not kept: rect still gives a default Rect.
  item->setRect({1, 2, 3, 4});
  EXPECT_EQ(item->rect(), Rect());
}

}  // namespace
}  // namespace tib
