/*
 * Follows textures through the shared cache: which file is chosen for a name, how long an entry
 * lives, and how loads on another thread report back. Lifetimes rest on references, and a new
 * object is also held by the autorelease pool until drainPool runs, so the place of that call
 * decides what a test proves. Background loads need frames to run on the main thread before their
 * answers arrive.
 */
#include <thread>

#include "engine/render/sprites/CCSprite.h"
#include "engine/render/textures/CCTextureCache.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

class TextureCacheTest : public EngineTest {
protected:
  static CCTextureCache* cache() { return CCTextureCache::sharedTextureCache(); }

  // Sleeping gives the loading thread time and the frames let answers through. It gives up after
  // 2000 rounds, at least ten seconds, without failing, so callers must check the outcome
  // themselves.
  void runUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      runFrames();
    }
  }
};

TEST_F(TextureCacheTest, KeepsTheDevicesVariantUnderThePlainName) {
  writeResource("a.png", solidImage(100, 50, {255, 0, 0, 255}));
  writeResource("a-hd.png", solidImage(200, 100, {255, 0, 0, 255}));
  const CCTexture2D* texture = cache()->addImage("a.png");
  // The two files differ in size, so 200 by 100 proves that the -hd file was read. At two pixels
  // per point it still measures 100 by 50 points.
  EXPECT_EQ(texture->contentSizeInPixels(), Size(200, 100));
  EXPECT_EQ(texture->contentSize(), Size(100, 50));
  EXPECT_EQ(cache()->getTexturePath(texture), "a.png");
  // The variant's own name must lead to the same entry, not to a second copy.
  EXPECT_EQ(cache()->addImage("a-hd.png"), texture);
}

TEST_F(TextureCacheTest, DropsOnlyWhatNobodyHolds) {
  for (const char* name : {"shown.png", "idle.png"}) writeResource(name, Image::blank(2, 2));
  add(CCSprite::spriteWithFile("shown.png"));
  cache()->addImage("idle.png");
  // The pool still holds the idle texture, so it counts as used until the pool is drained.
  cache()->removeUnusedTextures();
  EXPECT_TRUE(cache()->textureForKey("idle.png"));

  drainPool();
  cache()->removeUnusedTextures();
  EXPECT_FALSE(cache()->textureForKey("idle.png"));
  const CCTexture2D* shown = cache()->textureForKey("shown.png");
  ASSERT_TRUE(shown);
  // The sprite keeps the texture alive, so the pointer may still be used after its entry is gone.
  cache()->removeTexture(shown);
  EXPECT_EQ(cache()->getTexturePath(shown), "");
}

TEST_F(TextureCacheTest, ReportsFilesThatDoNotLoad) {
  writeResource("damaged.png", "not a picture");
  EXPECT_FALSE(cache()->addImage("absent.png"));
  EXPECT_FALSE(cache()->addImage("damaged.png"));
  EXPECT_THAT(takeLog(LogKind::missingResource), testing::ElementsAre("absent.png", "damaged.png"));
}

TEST_F(TextureCacheTest, StoresAnImageOnlyUnderAKey) {
  const Image image = Image::blank(2, 2);
  const CCTexture2D* stored = cache()->addCGImage(&image, "key");
  // With a key that is already known the image is not needed, so null will do.
  EXPECT_EQ(cache()->addCGImage(nullptr, "key"), stored);
  EXPECT_NE(cache()->addCGImage(&image, ""), cache()->addCGImage(&image, ""));
}

TEST_F(TextureCacheTest, BackgroundLoadsAnswerOnTheMainThreadAndDraw) {
  writeResource("a.png", solidImage(40, 40, {0, 0, 255, 255}));
  std::vector<Ref<CCTexture2D>> answers;
  const auto note = [&, main = std::this_thread::get_id()](CCTexture2D* texture) {
    EXPECT_EQ(std::this_thread::get_id(), main);
    answers.push_back(texture);
  };
  // The second request for a.png may come while the first is still under way; both must get the
  // same texture. The absent file is answered too, which makes three.
  for (const char* name : {"a.png", "absent.png", "a.png"}) cache()->addImageAsync(name, note);
  runUntil([&] { return answers.size() == 3; });
  CCTexture2D* texture = cache()->textureForKey("a.png");
  ASSERT_TRUE(texture);
  EXPECT_EQ(std::count(answers.begin(), answers.end(), texture), 2);
  EXPECT_THAT(takeLog(LogKind::missingResource), testing::ElementsAre("absent.png"));

  // A texture already in the cache is answered within the call, with no frame in between.
  cache()->addImageAsync("a.png", note);
  EXPECT_EQ(answers.size(), 4u);

  add(CCSprite::spriteWithTexture(texture))->setPosition({50, 50});
  runFrames();
  EXPECT_THAT(pixelAt({50, 50}), IsColor(0, 0, 255));
}

TEST_F(TextureCacheTest, ALoadOutlivesThePurgeAndHoldsItsTarget) {
  writeResource("a.png", Image::blank(2, 2));
  CCSprite* sprite = CCSprite::node();
  cache()->addImageAsync("a.png", sprite, SELECTOR(CCSprite, setTexture));
  drainPool();
  // Taken only after the pool is drained: until here nothing but the pending load keeps the sprite
  // alive. Taking it earlier would hide a load that fails to hold its target.
  const Ref<CCSprite> held = sprite;
  CCTextureCache::purgeSharedTextureCache();
  runFrames();
  EXPECT_TRUE(held->texture());
}

}  // namespace
}  // namespace tib
