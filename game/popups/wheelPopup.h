#pragma once

#include <vector>

#include "game/common/Popups.h"
#include "game/popups/Popup.h"
#include "game/popups/WheelSpin.h"
#include "platform/base/Signal.h"

namespace tib {

/// The lucky wheel. Stopping it uses up a spin; from then on the prize is the player's, even if the popup
/// is torn down before it is collected.
class wheelPopup : public Findable<OpenWheel> {
public:
  static wheelPopup* newWheelPopup() { return create<wheelPopup>(); }
  bool init() override;
  void update(double delta) override;
  void cleanup() override;

  void pushClosePopup() override;
  /// Doubles the prize that waits to be collected.
  void getReward() override;

  const WheelSpin& spin() const { return _spin; }

private:
  enum class Phase { turning, runningDown, settled, collected };

  void addWheel();
  void addButtons();
  void tintButtons(ccColor3B color);
  void playPressSound() const;
  void playClick();

  void pushStopWheel();
  void useUpSpin();
  void settle();
  void pushReward();
  void collect();
  void startWheelCollectEffect();
  void flyPrize(Point from, float rotation);
  /// Pays one of the prizes that are owed.
  void addGewinn();
  void payWhatIsOwed();

  WheelSpin _spin;
  Phase _phase = Phase::turning;
  int _prizesOwed = 0;
  Subscription _quitting;
  int soundTick = 0;       ///< Clicks so far.
  Ref<CCSprite> wheelRad;  ///< The wheel itself.
  Ref<CCSprite> chooser;   ///< The pointer.
  std::vector<Ref<CCSprite>> giftSpriteArray;
  Ref<CCSprite> giftSprite;    ///< The prize that was won.
  Ref<CCSprite> doubleReward;  ///< Its twin, after a video.
  Ref<CCMenuItemSprite> rotateButton;
  Ref<CCMenuItemSprite> doubleRewardWheel;
};

}  // namespace tib
