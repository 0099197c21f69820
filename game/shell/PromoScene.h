#pragma once

#include "engine/core/nodes/CCLayer.h"
#include "game/common/SharedInstance.h"

namespace tib {

class CCMenu;
class CCMenuItemImage;
class CCScene;
class CCSprite;

/// A full-screen picture of another product, with a close and a store button. It is pushed, and pops itself.
class PromoLayer : public CCLayer {
public:
  /// Its picture is the size of the screen, and is seldom seen again.
  ~PromoLayer() override;

  virtual void pushClose();
  void pushDownload();

protected:
  /// `storeButtonY` is in design points.
  bool initWithStoreButtonAt(double storeButtonY);
  virtual int64_t promotedItem() const = 0;
  void openStorePageAndClose(int64_t storeItem);

  Ref<CCSprite> Preview;
  Ref<CCMenuItemImage> buttonBuy;
  Ref<CCMenuItemImage> buttonClose;
  Ref<CCMenu> previewMenu;

private:
  bool _isClosing = false;
};

/// Promotes duskvale. A touch anywhere but on the close button opens the store page.
class PromoScene : public PromoLayer, public SharedInstance<PromoScene> {
public:
  static CCScene* scene();
  bool init() override;

  void pushClose() override;
  void ccTouchesBegan(const TouchSet&, const TouchEvent&) override { pushDownload(); }

protected:
  int64_t promotedItem() const override;
};

/// Promotes a product that depends on the edition.
class PromoSceneQuill : public PromoLayer {
public:
  static CCScene* scene();
  bool init() override;

  void alertViewClickedButtonAtIndex(int index);

protected:
  int64_t promotedItem() const override;
};

}  // namespace tib
