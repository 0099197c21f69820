#pragma once

#include "engine/render/menus/ScrollingScreen.h"
#include "game/popups/Popup.h"

namespace tib {

/// A shop with more on offer than its frame can show. The goods stand on a strip that the player drags
/// sideways, and the shop is drawn only inside an upright band in the middle of the screen.
class StripShop : public Popup, public ScrollingScreen {
public:
  void visit() override;

  // Menus call these three. The dispatcher calls the others, with the fingers that no menu has claimed.
  bool ccTouchBegan(Touch* touch, const TouchEvent& event) override;
  void ccTouchMoved(Touch* touch, const TouchEvent& event) override;
  void ccTouchEnded(Touch*, const TouchEvent&) override {}
  void ccTouchesBegan(const TouchSet& touches, const TouchEvent& event) override;
  void ccTouchesMoved(const TouchSet& touches, const TouchEvent& event) override;

  CCSprite* strip() const { return _strip; }

protected:
  /// Builds the frames, their buttons, and an empty strip `stripOffset` design points away from them.
  void addShopFrames(std::string_view frontFile, std::string_view stripFile, Point stripOffset,
                     int64_t stripZ);
  void dropShopIn() const { dropIn({PopUpMap, _strip, PopUpMapB}); }
  void fadeShopAway(std::function<void()> afterwards = {});

  Ref<CCSprite> PopUpMapB;  ///< The front frame, through whose window the strip shows.

private:
  Ref<CCSprite> _strip;
  Point currentMapLocation;  ///< Where any finger was last seen.
};

/// The shop to which menus pass their drags: the coin shop, else the costume shop, else null.
ScrollingScreen* liveStripShop();

}  // namespace tib
