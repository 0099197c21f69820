/*
 * Builds the title and main menu layer: it clears what other screens left behind, sets up layout,
 * backdrop, sound and sheets, and then either waits for a tap or starts the menu at once. Page
 * changes pass through turnPage, which needs an open gate and the right current page, and
 * closeGateFor shuts that gate for a while. Touches on the layer itself start the menu from the
 * title and move the about page.
 */
#include "game/menu/MenuScene.h"

#include "engine/core/nodes/CCScene.h"
#include "engine/render/textures/CCTexture2D.h"
#include "engine/render/textures/CCTextureCache.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Popups.h"
#include "game/common/Sounds.h"
#include "game/menu/title/Headline.h"
#include "game/menu/title/MenuMotion.h"
#include "game/menu/title/UpdateNotice.h"
#include "game/menu/title/Volumes.h"
#include "game/popups/characterPopup.h"
#include "game/shell/MyNavigationController.h"
#include "game/shell/TibAppDelegate.h"
#include "platform/host/Device.h"

namespace tib {
namespace {

// The other screens have to be forgotten, not just left: StoryLayer::pushBack, for one, asks for a
// map before it asks for the menu.
void forgetOtherScreens() {
  key::comeFromMain.set(true);
  key::newWheelGoldPots.set(0);
  key::recording.set(false);
  MapScreen::setSharedHelperToNil();
  LevelScreen::setSharedHelperToNil();
  OpenCoinShop::setSharedHelperToNil();
  characterPopup::setSharedHelperToNil();
  audio().stopBackgroundMusic();
  setAll({key::charPopup, key::inGame, key::coinPopup, key::eventPopup, key::heartPopup, key::wheelPopup,
          key::giftPopup, key::mapScene, key::giftPopupReward},
         false);
}

Layout menuLayout() {
  Layout layout = Layout::current();
  // Tablets get factor 2 at a pixel width of 1024 and factor 1 at other widths. It is settled
  // first because both offsets below are multiplied by it.
  layout.iPadFactor = layout.isTablet && Device::current().screenSizeInPixels().width == 1024 ? 2 : 1;
  layout.iPhoneXOffset = layout.iPhoneX ? 25 * layout.iPadFactor : 0;
  layout.iPhoneXOffsetHome = layout.iPhoneX ? 18.5f * layout.iPadFactor : 0;
  return layout;
}

/// The launch image, which is stored upright. Phones stretch it; tablets crop its sides.
CCSprite* makeBackdrop(const Layout& layout) {
  CCSprite* backdrop = fileSprite("Default.png");
  const Size image = backdrop->contentSize();
  backdrop->setRotation(-90);
  // Turned by 90 degrees, the image's width runs along the screen's height. An upright image of
  // 320 by 480 on a screen of 568 by 320 gets scale 320 / 320 = 1.
  backdrop->setScale(static_cast<float>(layout.ScreenHeight / image.width));
  // Overrides one axis of the scale above: in the same example 568 / 480, about 1.18, stretches
  // the image to the full screen width.
  if (!layout.isTablet) backdrop->setScaleY(static_cast<float>(layout.ScreenWidth / image.height));
  backdrop->setBlendFunc(blendOff);
  return backdrop;
}

void startSound() {
  for (const char* effect :
       {"Button.caf", "2FallsDown.caf", "BackButtonClick.caf", "Delete.caf", "GearButton.caf",
        "FlagButtonDeutsch.caf", "FlagButtonEnglish.caf", "FlagButtonFrancais.caf"}) {
    audio().preloadEffect(effect);
  }
  // Set before the music begins, so that it does not start at another volume.
  applyMenuVolumes();
  audio().playBackgroundMusic("MainMenu.mp3");
}

/// Answers a flag that holds only once.
bool takeFlag(SaveKey flag) {
  if (!flag.asBool()) return false;
  flag.set(false);
  return true;
}

}  // namespace

CCScene* MenuScene::sceneWithState(int state) {
  CCScene* scene = CCScene::node();
  scene->addChild(TIB_CREATE(MenuScene, initWithState(state)));
  return scene;
}

bool MenuScene::initWithState(int) {
  if (!CCLayer::init()) return false;
  becomeSharedInstance();
  forgetOtherScreens();
  MyNavigationController::current()->createAdView();
  TibAppDelegate::saveToKeyStore();

  // Comes before all that is placed below, since backdrop, headline and notice are laid out by it.
  layout = menuLayout();
  CCSprite* backdrop = place(*this, makeBackdrop(layout), layout.centre(), 1);
  // Applies to textures created from here on, so the menu's sheet gets the full format, while the
  // backdrop's image is loaded already.
  CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA8888);
  startSound();
  setTouchEnabled(true);
  addChild(CCSpriteBatchNode::batchNodeWithFile("Menu.png"));
  loadSheet("Menu.plist");

  // The flag is used up here, so the title waits for a tap once and later visits go straight to
  // the menu, until the flag is set again.
  if (takeFlag(key::realStart)) {
    showTapToStart();
  } else {
    startMenu();
  }
  addHeadline(*backdrop);
  if (takeFlag(key::gemUpdateText)) place(*this, UpdateNotice::notice(layout), layout.centre(), 100);
  return true;
}

MenuScene::~MenuScene() {
  CCDirector::sharedDirector()->purgeCachedData();
  // Drops textures that nothing but the cache holds. The layer's children and members are released
  // after this body, so their textures still count as used here.
  CCTextureCache::sharedTextureCache()->removeUnusedTextures();
  purgeCachesOnceGone();
}

void MenuScene::addHeadline(CCNode& backdrop) {
  addChild(Headline::headline(layout), 2);
  Coinsheet = CCSpriteBatchNode::batchNodeWithFile("Coins.png");
  addChild(Coinsheet);
  // The backdrop carries the timer: every 0.7 s it asks for new sparkles, for as long as its
  // actions run.
  backdrop.runAction(forever(sequence(delay(0.7), call(this, SELECTOR(MenuScene, HeadAnimation)))));
}

void MenuScene::HeadAnimation() {
  // The headline may animate while the title still waits for a tap, so a missing main menu is
  // allowed for and counts as no about page.
  const bool underAboutPage = title.Mainmenu && !title.Mainmenu->isTouchEnabled();
  addSparkles(*this, Coinsheet->texture(), layout, underAboutPage);
}

// Changes the page by name only; the caller slides the nodes. If two title buttons are pressed
// together, the first moves currentPage to its page and the second fails because it still expects
// the title.
bool MenuScene::turnPage(Page from, Page to) {
  if (!touchEnabled || currentPage != from) return false;
  currentPage = to;
  return true;
}

// Needs the main menu, whose action opens the gate again. Stopping that node's actions early would
// leave the gate shut, and of two overlapping calls the one that ends first opens it.
void MenuScene::closeGateFor(double seconds) {
  touchEnabled = false;
  title.Mainmenu->runAction(sequence(delay(seconds), call(this, SELECTOR(MenuScene, enableTouch))));
}

void MenuScene::ccTouchesBegan(const TouchSet&, const TouchEvent&) {
  if (about.AboutLayer) about.AboutLayer->grab();
}

void MenuScene::ccTouchesMoved(const TouchSet& touches, const TouchEvent&) {
  // With several fingers down, the first touch of the set alone drags the page.
  if (about.AboutLayer) about.AboutLayer->drag(*touches.front());
}

void MenuScene::ccTouchesEnded(const TouchSet&, const TouchEvent&) {
  if (touchToStart) {
    playEffect("Button.caf");
    startMenu();
  }
  if (about.AboutLayer) about.AboutLayer->letGo();
}

void MenuScene::ccTouchesCancelled(const TouchSet&, const TouchEvent&) {
  // A cancelled touch gets no end event, so the page has to be let go here as well.
  if (about.AboutLayer) about.AboutLayer->letGo();
}

}  // namespace tib
