// What a screen leaves in the texture cache once the player has moved on.

#include "engine/render/textures/CCTextureCache.h"
#include "game/common/Routes.h"
#include "tests/support/GameTest.h"

namespace tib {
namespace {

class ScreenMemory : public GameTest {
protected:
  // Looks the picture up without loading it, so asking does not change the answer.
  static bool cached(std::string_view key) {
    return CCTextureCache::sharedTextureCache()->textureForKey(key);
  }

  void openMap() {
    launchBlank(pastTheTutorialAt(20, {{key::duskvalePromotionUp, "TRUE"}}));
    showScene(routes().mapScene);
    wait(2);
  }
};

// Each picture expected to go is drawn from a screen that was just open. Asserting first that its
// key is cached keeps a misspelt or never loaded name from passing as one that was dropped.
TEST_F(ScreenMemory, TheMapsPicturesAreGoneInALevelAndTheLevelsOnTheMap) {
  openMap();
  ASSERT_TRUE(cached("WorldMapTiles.png"));
  run("level 20");
  wait(1);
  EXPECT_FALSE(cached("WorldMapTiles.png"));
  EXPECT_FALSE(cached("levelButtonsOptimized.png"));
  ASSERT_TRUE(cached("IngameMenu.png"));
  ASSERT_TRUE(cached("FD3_Enemies.png"));

  showScene(routes().mapScene);
  wait(2);
  EXPECT_FALSE(cached("FD3_Enemies.png"));
  EXPECT_TRUE(cached("WorldMapTiles.png"));
}

TEST_F(ScreenMemory, TheTitlesPicturesAreGoneOnTheMap) {
  launch();
  wait(3);
  ASSERT_TRUE(cached("Menu.png"));
  showScene(routes().mapScene);
  // The title is left for good by now, so its pictures have no screen to serve.
  wait(2);
  EXPECT_FALSE(cached("Menu.png"));
}

TEST_F(ScreenMemory, AShopsPicturesAreGoneOnceItCloses) {
  openMap();
  run("press pushCoin");
  wait(2);
  ASSERT_TRUE(cached("popupCoinsB.png"));
  run("press pushClosePopup");
  wait(2);
  EXPECT_FALSE(cached("popupCoinsB.png"));
  // The map was under the shop the whole time, so closing the shop must not take the map's
  // pictures along.
  EXPECT_TRUE(cached("WorldMapTiles.png"));
}

}  // namespace
}  // namespace tib
