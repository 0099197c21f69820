/*
 * Checks single menu items by calling selected, unselected and activate directly, without touches:
 * who gets the action, which picture or colour a state shows, and how scale and size follow the
 * label. The order of these calls matters, as a press may be repeated, broken off or followed by
 * cleanup.
 */
#include "engine/render/labels/CCLabelTTF.h"
#include "engine/render/menus/CCMenuItemLabel.h"
#include "engine/render/menus/CCMenuItemSprite.h"
#include "engine/render/menus/CCMenuItemToggle.h"
#include "tests/engine/render/sprites/SpriteFixture.h"

namespace tib {
namespace {

using testing::ElementsAre;

using MenuItemTest = SpriteFixture;

// Takes an action without and with the sender, the two forms of selector used here.
class Owner : public CCNode {
public:
  void pushPlay() { ++presses; }
  void pushLevel(CCMenuItem* item) { sender = item; }

  int presses = 0;
  CCMenuItem* sender = nullptr;
};

TEST_F(MenuItemTest, ASelectorReachesItsUnretainedTargetUntilCleanup) {
  Owner* owner = create<Owner>();
  CCMenuItem* item = CCMenuItem::itemWithTarget(owner, SELECTOR(Owner, pushLevel));
  item->activate();
  EXPECT_EQ(owner->sender, item);
  // The count stays at 1: the item doesn't own its target.
  EXPECT_EQ(owner->retainCount(), 1);

  item->setTarget(owner, SELECTOR(Owner, pushPlay));
  EXPECT_EQ(item->actionName(), "pushPlay");
  // With the flag off, cleanup keeps the action and the next call counts; with it on, the action
  // is dropped and the last call does nothing.
  item->setReleaseBlockAtCleanup(false);
  item->cleanup();
  item->activate();
  item->setReleaseBlockAtCleanup(true);
  item->cleanup();
  item->activate();
  EXPECT_EQ(owner->presses, 1);
}

TEST_F(MenuItemTest, ASpriteItemShowsThePictureOfItsState) {
  CCMenuItemImage* item = CCMenuItemImage::itemWithNormalImage("white.png", "white.png", "white.png");
  const auto shown = [&] {
    return std::array{item->normalImage()->visible(), item->selectedImage()->visible(),
                      item->disabledImage() && item->disabledImage()->visible()};
  };
  EXPECT_EQ(item->activeArea(), Rect(0, 0, 256, 256));
  EXPECT_THAT(shown(), ElementsAre(true, false, false));
  item->selected();
  EXPECT_THAT(shown(), ElementsAre(false, true, false));
  item->setIsEnabled(false);
  EXPECT_THAT(shown(), ElementsAre(false, false, true));
  // Without a picture for the disabled state the normal one stands in, though the item was
  // selected before.
  item->setDisabledImage(nullptr);
  EXPECT_THAT(shown(), ElementsAre(true, false, false));

  item->setNormalImage(square());
  EXPECT_EQ(item->activeArea(), Rect(0, 0, 20, 20));
  EXPECT_EQ(item->childCount(), 2u);
}

TEST_F(MenuItemTest, ADarkenedItemIsGreyWhilePressedAndFadesAsAWhole) {
  CCMenuItemSprite* item = add(CCMenuItemSprite::itemWithNormalSprite(square(), square()));
  item->setPosition({50, 50});
  item->setDarken();
  item->selected();
  runFrames();
  EXPECT_THAT(pixelAt({42, 42}), IsColor(200, 200, 200));
  item->unselected();
  item->setOpacity(128);
  runFrames();
  // Half of white over black is 128; a second sprite drawn on top would bring it to about 192.
  EXPECT_THAT(pixelAt({42, 42}), IsColor(128, 128, 128));
}

TEST_F(MenuItemTest, MissingPicturesAreHarmless) {
  // The empty name isn't reported as missing; the file that can't be found is.
  CCMenuItemImage* item = CCMenuItemImage::itemWithNormalImage("none.png", "");
  item->setDarken();
  item->selected();
  item->setIsEnabled(false);
  item->setSelectedSpriteFrame(nullptr);
  EXPECT_EQ(item->contentSize(), Size());
  EXPECT_THAT(takeLog(LogKind::missingResource), ElementsAre("none.png"));
}

TEST_F(MenuItemTest, ALabelItemZoomsFromItsRestingScale) {
  CCMenuItemFont* item = add(CCMenuItemFont::itemWithString("Play"));
  item->setScale(0.5);
  item->selected();
  runFrames(4);
  // Pressed again in mid-zoom, the item must still aim at 0.5 * 1.2 = 0.6 and not grow from its
  // current scale.
  item->unselected();
  item->selected();
  runSeconds(0.2);
  EXPECT_FLOAT_EQ(item->scale(), 0.6f);
  item->activate();
  EXPECT_EQ(item->scale(), 0.5f);
}

TEST_F(MenuItemTest, ALabelItemFollowsItsTextAndGreysOut) {
  CCMenuItemFont* item = CCMenuItemFont::itemWithString("Play");
  const double wide = item->contentSize().width;
  item->setFontSize(16);
  EXPECT_NEAR(item->contentSize().width, wide / 2, 3);
  item->setString("Play on and on");
  EXPECT_GT(item->activeArea().size.width, wide);

  auto& label = dynamic_cast<CCLabelTTF&>(*item->label());
  label.setColor({1, 2, 3});
  item->setIsEnabled(false);
  // The second call must not store the grey as the colour to bring back.
  item->setIsEnabled(false);
  EXPECT_EQ(label.color(), (ccColor3B{126, 126, 126}));
  item->setIsEnabled(true);
  EXPECT_EQ(label.color(), (ccColor3B{1, 2, 3}));
}

TEST_F(MenuItemTest, AToggleStepsThroughItsItems) {
  std::vector<size_t> seen;
  CCMenuItemToggle* toggle = add(CCMenuItemToggle::itemWithItems(
      {CCMenuItemFont::itemWithString("I"), CCMenuItemFont::itemWithString("II"), CCMenuItem::node()},
      [&](CCMenuItem* sender) { seen.push_back(dynamic_cast<CCMenuItemToggle&>(*sender).selectedIndex()); }));
  // Index 3 is out of range and ignored. Each activation steps first and then calls the block,
  // which therefore sees 1, 2, 0 and 1.
  toggle->setSelectedIndex(3);
  for (int i = 0; i < 4; ++i) {
    toggle->selected();
    toggle->unselected();
    toggle->activate();
  }
  EXPECT_THAT(seen, ElementsAre(1, 2, 0, 1));
  ASSERT_EQ(toggle->childCount(), 1u);
  EXPECT_EQ(toggle->childAt(0), toggle->subItems()[1].get());
  EXPECT_EQ(toggle->selectedItem()->boundingBox(), toggle->activeArea());

  toggle->removeFromParent();
  // Item 0 is no longer a child, yet the toggle's removal has to stop its actions too.
  EXPECT_EQ(toggle->subItems()[0]->numberOfRunningActions(), 0u);
}

TEST_F(MenuItemTest, AnEmptyToggleShowsNothing) {
  CCMenuItemToggle* toggle = CCMenuItemToggle::itemWithItems({});
  toggle->selected();
  toggle->activate();
  EXPECT_EQ(toggle->selectedItem(), nullptr);
}

}  // namespace
}  // namespace tib
