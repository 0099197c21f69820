// Things that open while something else is under way.

#include "game/map/Launch.h"
#include "game/map/Overlays.h"
#include "game/menu/StoryLayer.h"
#include "tests/game/map/MapTest.h"

namespace tib {
namespace {

using OverlapTest = MapTest;

TEST_F(OverlapTest, APreviewThatOpensDuringTheFadeOutPushesNoPromotion) {
  openAndSettle(20);
  set({{key::duskvalePromotionUp, {}}});
  // Holds a reference of its own, because the fade replaces this scene and its preview is still
  // read afterwards.
  const Ref<MapScene> leaving = &map();
  act([] { fadeToScene(1, CCScene::node()); });
  wait(0.3);
  // Runs 0.3 seconds into a fade of one second, when the map is already on its way out but still
  // alive.
  act([&] { worldmap::pushPlaySofort(*leaving); });
  wait(1.5);
  EXPECT_TRUE(leaving->preview.PopUpMap);
  EXPECT_NE(sceneName(), "PromoScene");
}

TEST_F(OverlapTest, TheWheelButtonCannotHideTheComicsButtons) {
  use("duskvale", "tablet-hd");
  openAndSettle(3);
  act([] {
    worldmap::pushStory(map(), 1);
    map().createWheelButton();
  });
  // Each round lets the page play, then taps the place of its button. The limit of eight rounds
  // turns a blocked button into a failed check instead of an endless loop.
  for (int round = 0; round < 8 && find<StoryLayer>(); ++round) {
    wait(12);
    tap({480, 38});
  }
  EXPECT_EQ(find<StoryLayer>(), nullptr);
}

}  // namespace
}  // namespace tib
