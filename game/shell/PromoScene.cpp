/*
 * Shows a full-screen advertisement for another product over the game and leads to its store page.
 * Both scenes share one layer set-up, which hides the banner, places the picture and two buttons
 * and fades them in. They differ in the height of the store button and in the product they name
 * through promotedItem. Either button ends in pushClose, which pops the scene once.
 */
#include "game/shell/PromoScene.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/core/math/PointMath.h"
#include "engine/core/nodes/CCScene.h"
#include "engine/render/menus/CCMenu.h"
#include "engine/render/menus/CCMenuItemSprite.h"
#include "engine/render/sprites/CCSprite.h"
#include "game/common/Layout.h"
#include "game/common/Nodes.h"
#include "game/shell/GameSettings.h"
#include "game/shell/MyNavigationController.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

constexpr double breathSeconds = 1.3;

// Grows to 1.1 and shrinks back to 1, each in 1.3 seconds, so one breath takes 2.6. The scales are
// absolute, not relative to the node's own.
CCAction* breathing() {
  return forever(
      sequence(easeInOut(scaleTo(breathSeconds, 1.1f), 1), easeInOut(scaleTo(breathSeconds, 1), 1)));
}

void hideBanner() { MyNavigationController::current()->disableAds(); }

// Wraps a new layer in a scene of its own, which is what the director can push.
template <class Layer>
CCScene* sceneOf() {
  CCScene* scene = CCScene::node();
  scene->addChild(create<Layer>());
  return scene;
}

}  // namespace

PromoLayer::~PromoLayer() { purgeCachesOnceGone(); }

bool PromoLayer::initWithStoreButtonAt(double storeButtonY) {
  if (!CCLayer::init()) return false;
  hideBanner();
  logProgress("Promotion Scene");
  setTouchEnabled(true);

  const Layout layout = Layout::current();
  Preview = place(*this, fileSprite(layout.isTablet ? "FD3_Promo_iPad.png" : "FD3_Promo_iPhone.png"),
                  layout.centre());
  buttonClose = fileButton("Close_Promo_FD3.png", this, SELECTOR(PromoLayer, pushClose));
  buttonBuy = fileButton("Appstore.png", this, SELECTOR(PromoLayer, pushDownload));
  previewMenu = place(*this, menuOf({buttonClose, buttonBuy}), {}, 1);
  buttonClose->setPosition(designPointToScreen({20, 300}));
  buttonBuy->setPosition(designPointToScreen({240, storeButtonY}));
  buttonBuy->runAction(breathing());
  buttonBuy->setDarken();

  // Picture and menu start invisible and fade in together over 0.6 seconds.
  Preview->setOpacity(0);
  Preview->runAction(fadeIn(0.6));
  previewMenu->setOpacity(0);
  previewMenu->runAction(fadeIn(0.6));
  return true;
}

void PromoLayer::pushClose() {
  // A second finger in the same frame would pop the screen underneath as well, and end the game.
  if (!std::exchange(_isClosing, true)) CCDirector::sharedDirector()->popScene();
}

void PromoLayer::pushDownload() { openStorePageAndClose(promotedItem()); }

void PromoLayer::openStorePageAndClose(int64_t storeItem) {
  // Once closing has begun, a further tap must not open the store page again.
  if (_isClosing) return;
  MyNavigationController::current()->rateApp(storeItem);
  // Goes through the virtual method, so PromoScene also gives up its shared instance on this way
  // out.
  pushClose();
}

CCScene* PromoScene::scene() { return sceneOf<PromoScene>(); }

bool PromoScene::init() {
  // The buttons exist only after this call, so the changes to them have to follow it.
  if (!initWithStoreButtonAt(50)) return false;
  becomeSharedInstance();
  buttonClose->setScale(buttonClose->scale() * 1.5f);
  buttonClose->runAction(breathing());
  // Hides the banner once more after 1.3 seconds, so one that has come up since the set-up goes
  // too.
  buttonBuy->runAction(sequence(delay(breathSeconds), call(hideBanner)));
  return true;
}

void PromoScene::pushClose() {
  // Resigned before the pop, so sharedInstance() no longer names a scene that is on its way out.
  resignSharedInstance();
  PromoLayer::pushClose();
}

int64_t PromoScene::promotedItem() const { return settings::promotedProduct(Promotion::E).storeItem; }

CCScene* PromoSceneQuill::scene() { return sceneOf<PromoSceneQuill>(); }

bool PromoSceneQuill::init() { return initWithStoreButtonAt(30); }

void PromoSceneQuill::alertViewClickedButtonAtIndex(int index) {
  // Only the button at index 1 opens a store page and closes the scene; any other answer leaves it
  // as it is.
  if (index == 1) openStorePageAndClose(settings::scenePromotion(Promotion::D).storeItem);
}

int64_t PromoSceneQuill::promotedItem() const {
  return settings::scenePromotion(settings::ownProduct()).storeItem;
}

}  // namespace tib
