/*
 * Checks how sprite sheets and animation lists become frames and animations in the shared caches.
 * Sheets are written as "-hd" files but asked for by their plain name, and their pixel values come
 * out halved as points. An animation refers to frames by name, so its sheet has to be in the frame
 * cache before the list is added. Other tests cover when a sheet is read again, what is logged,
 * and what keeps a texture in memory.
 */
#include "engine/render/sprites/CCAnimationCache.h"
#include "engine/render/sprites/CCSprite.h"
#include "engine/render/sprites/CCSpriteFrameCache.h"
#include "engine/render/textures/CCTextureCache.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// At two pixels to the point.
class SpriteSheetTest : public EngineTest {
protected:
  static CCSpriteFrameCache* cache() { return CCSpriteFrameCache::sharedSpriteFrameCache(); }

  // Empties the cache first, so a sheet that is not accepted gives null and not the "a" of an
  // earlier call. No "sheet.png" is written: the frame's geometry can be read without its texture.
  static CCSpriteFrame* frameFrom(int format, ValueMap values) {
    cache()->removeSpriteFrames();
    const ValueMap sheet{{"metadata", ValueMap{{"format", format}}}, {"frames", ValueMap{{"a", values}}}};
    cache()->addSpriteFramesWithDictionary(sheet, "sheet.png");
    return cache()->findSpriteFrame("a");
  }

  /// Holds the frames "a" and "b".
  void writeSheet(const std::string& name, const std::string& metadata = "") {
    const std::string frame = "<dict><key>width</key><integer>4</integer></dict>";
    writeResource(name,
                  "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict><key>a</key>" +
                      frame + "<key>b</key>" + frame + "</dict>" + metadata + "</dict></plist>");
  }

  CCAnimation* animationFrom(Value properties, ValueMap entry) {
    writeSheet("hero-hd.plist");
    cache()->addSpriteFramesWithFile("hero.plist");
    // Drops any "walk" of an earlier call, which would otherwise be found when the new entry is
    // rejected.
    CCAnimationCache::purgeSharedAnimationCache();
    CCAnimationCache::addAnimationsWithDictionary(
        ValueMap{{"properties", properties}, {"animations", ValueMap{{"walk", entry}}}});
    return CCAnimationCache::sharedAnimationCache()->animationByName("walk");
  }
};

TEST_F(SpriteSheetTest, EveryFormatGivesTheSameFrame) {
  const ValueMap withRectangles{
      {"frame", "{{10,20},{30,40}}"}, {"offset", "{2,-4}"}, {"sourceSize", "{50,60}"}, {"rotated", true}};
  // The index in this array is the format number. Numbers and numeric text are mixed on purpose,
  // as either must be read.
  const ValueMap formats[] = {{{"x", 10},
                               {"y", "20"},
                               {"width", 30.0},
                               {"height", 40},
                               {"offsetX", 2},
                               {"offsetY", "-4"},
                               {"originalWidth", -50},
                               {"originalHeight", 60}},
                              withRectangles,
                              withRectangles,
                              {{"textureRect", "{{10,20},{99,99}}"},
                               {"spriteSize", "{30,40}"},
                               {"spriteOffset", "{2,-4}"},
                               {"spriteSourceSize", "{50,60}"},
                               {"textureRotated", true}}};
  for (int format = 0; format < 4; ++format) {
    SCOPED_TRACE(format);
    // The checks run on a copy, so they also show that copying keeps every one of these
    // properties.
    const CCSpriteFrame* frame = frameFrom(format, formats[format])->copy();
    EXPECT_EQ(frame->rectInPixels(), Rect(10, 20, 30, 40));
    // Pixels are halved to points: 10, 20, 30, 40 become 5, 10, 15, 20.
    EXPECT_EQ(frame->rect(), Rect(5, 10, 15, 20));
    EXPECT_EQ(frame->offset(), Point(1, -2));
    // Format 0 gives the width as -50, and 25 is still expected: the sign is dropped.
    EXPECT_EQ(frame->originalSize(), Size(25, 30));
    // Format 1 gets the same values as format 2, including "rotated", but takes no notice of that
    // key.
    EXPECT_EQ(frame->rotated(), format >= 2);
  }
  EXPECT_EQ(frameFrom(4, withRectangles), nullptr);
  EXPECT_EQ(frameFrom(-1, withRectangles), nullptr);
  // A rectangle of the wrong type, here an array and not text, reads as empty and does not lose
  // the frame.
  EXPECT_EQ(frameFrom(2, {{"frame", ValueArray{1, 2}}})->rect(), Rect());
}

TEST_F(SpriteSheetTest, TheTextureLiesBesideTheSheet) {
  writeSheet("sheets/hero-hd.plist");
  cache()->addSpriteFramesWithFile("sheets/hero.plist");
  // Without metadata the sheet's own path is used, with the extension changed to png.
  EXPECT_EQ(cache()->spriteFrameByName("a")->textureFilename(), "sheets/hero.png");

  writeSheet("sheets/foe-hd.plist",
             "<key>metadata</key><dict><key>textureFileName</key><string>all.png</string></dict>");
  cache()->addSpriteFramesWithFile("sheets/foe.plist");
  // The name in the metadata is taken relative to the sheet's folder. Both sheets have a frame
  // "a", and the later one replaces the earlier.
  EXPECT_EQ(cache()->spriteFrameByName("a")->textureFilename(), "sheets/all.png");
}

TEST_F(SpriteSheetTest, ASheetIsReadOnceUntilFramesAreRemoved) {
  writeSheet("hero-hd.plist");
  cache()->addSpriteFramesWithFile("hero.plist");
  const Ref<CCSpriteFrame> held = cache()->spriteFrameByName("a");
  cache()->addSpriteFramesWithFile("hero.plist");
  cache()->removeUnusedSpriteFrames();
  // The same object is expected: had the second call read the sheet again, a new frame would have
  // taken its place. "b" was held by nobody else and is gone.
  EXPECT_EQ(cache()->findSpriteFrame("a"), held);
  EXPECT_EQ(cache()->findSpriteFrame("b"), nullptr);

  // Removing frames also forgets that the sheet was read, so this call brings "b" back.
  cache()->addSpriteFramesWithFile("hero.plist");
  EXPECT_NE(cache()->findSpriteFrame("b"), nullptr);
  cache()->removeSpriteFramesFromFile("hero.plist");
  EXPECT_EQ(cache()->findSpriteFrame("b"), nullptr);
  cache()->addSpriteFramesWithFile("hero.plist");
  EXPECT_NE(cache()->findSpriteFrame("b"), nullptr);
  // Looking up the absent "b" with findSpriteFrame leaves no entry, unlike spriteFrameByName.
  EXPECT_THAT(takeLog(LogKind::missingResource), IsEmpty());
}

TEST_F(SpriteSheetTest, WhatIsMissingIsReported) {
  cache()->addSpriteFramesWithFile("none.plist");
  cache()->addSpriteFramesWithFile("none.plist");
  EXPECT_EQ(cache()->spriteFrameByName("a"), nullptr);
  // The sheet was asked for twice but is listed once.
  EXPECT_THAT(takeLog(LogKind::missingResource), ElementsAre("none.plist", "a"));
}

TEST_F(SpriteSheetTest, OnlySpritesKeepASheetsTextureInMemory) {
  writeSheet("hero-hd.plist");
  writeResource("hero-hd.png", solidImage(4, 4, {255, 0, 0, 255}));
  cache()->addSpriteFramesWithFile("hero.plist");
  const auto survivesAPurge = [&] {
    // Objects waiting in the pool may still hold the texture, so they must go before the purge.
    drainPool();
    CCTextureCache::sharedTextureCache()->removeUnusedTextures();
    return CCTextureCache::sharedTextureCache()->textureForKey("hero.png") != nullptr;
  };
  add(CCSprite::spriteWithSpriteFrameName("a"));
  EXPECT_TRUE(survivesAPurge());
  scene()->removeAllChildren();
  EXPECT_FALSE(survivesAPurge());
  // The cached frame outlives its texture and gets it again when asked.
  EXPECT_NE(cache()->spriteFrameByName("a")->texture(), nullptr);
}

TEST_F(SpriteSheetTest, AnimationListsOfFormat1SkipUnknownFrames) {
  const CCAnimation* walk = animationFrom({}, {{"frames", ValueArray{"a", "x", "b"}}, {"delay", 0.25}});
  EXPECT_THAT(walk->frames(), SizeIs(2));
  // Two known frames of 0.25 make 0.5; the unknown "x" takes up no time.
  EXPECT_EQ(walk->duration(), 0.5f);
  // With no known frame left there is no animation at all.
  EXPECT_EQ(animationFrom({}, {{"frames", ValueArray{"x"}}}), nullptr);
  // Here the properties are present but name no format, unlike the empty value above, and even a
  // known frame gives no animation.
  EXPECT_EQ(animationFrom(ValueMap{}, {{"frames", ValueArray{"a"}}}), nullptr);
}

TEST_F(SpriteSheetTest, AnimationListsOfFormat2CarryTimingAndNotifications) {
  const ValueMap format2{{"format", 2}};
  const ValueMap step{{"spriteframe", "b"}, {"delayUnits", 3}, {"notification", ValueMap{{"foot", "left"}}}};
  const CCAnimation* walk = animationFrom(format2, {{"frames", ValueArray{step, step}},
                                                    {"delayPerUnit", 0.5},
                                                    {"loops", -1},
                                                    {"restoreOriginalFrame", true}})
                                ->copy();
  // Two steps of 3 units at 0.5 each: 2 * 3 * 0.5 = 3.
  EXPECT_EQ(walk->duration(), 3.0f);
  // The -1 becomes the largest unsigned count, in effect endless.
  EXPECT_EQ(walk->loops(), UINT64_MAX);
  EXPECT_TRUE(walk->restoreOriginalFrame());
  EXPECT_EQ(walk->frames()[1]->userInfo()["foot"].asText(), "left");

  const CCAnimation* empty =
      animationFrom(format2, {{"frames", ValueArray{Value(ValueMap{{"spriteframe", "x"}})}}});
  // Unlike format 1, a list without known frames gives an empty animation here, not null, and
  // loops defaults to 1.
  EXPECT_THAT(empty->frames(), IsEmpty());
  EXPECT_EQ(empty->loops(), 1u);
}

}  // namespace
}  // namespace tib
