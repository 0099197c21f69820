#include "game/hub/Wheel.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Wallet.h"
#include "game/hub/Controls.h"
#include "game/hub/Counter.h"
#include "game/hub/Shops.h"
#include "game/hub/Widgets.h"
#include "game/popups/wheelPopup.h"
#include "game/shell/Reachability.h"

namespace tib::hub {
namespace {

constexpr int fullCharge = 10;
constexpr int restSeconds = 86400;
/// The button counts whole minutes, so it gives the last one away.
constexpr int lastMinute = 60;

enum Tag { firstRays = 2, secondRays, goSign };

int freeSpins() { return key::spins.asInt(); }

void storePots(WheelButton& wheel, int64_t pots) {
  wheel.totalWheelPots = static_cast<int>(std::min<int64_t>(pots, fullCharge));
  key::wheelGoldPots.set(wheel.totalWheelPots);
}

void showCharge(const WheelButton& wheel) {
  wheel.wheelButtonCountFont->setString(std::to_string(wheel.totalWheelPots));
  const bool isFull = wheel.totalWheelPots == fullCharge;
  for (const Tag tag : {firstRays, secondRays, goSign}) {
    auto* light = static_cast<CCSprite*>(wheel.wheelButton->getChildByTag(tag));
    if (light) light->setOpacity(!isFull ? 0 : tag == goSign ? 255 : 180);
  }
}

void showRest(const WheelButton& wheel) {
  wheel.wheelButtonTimeFontStunde->setString(std::to_string(wheel.wheelTimeDifferenz / 3600));
  wheel.wheelButtonTimeFontMinute->setString(fmt::format("{:02}", wheel.wheelTimeDifferenz / 60 % 60));
}

CCLabelBMFont* addRightAlignedNumber(CCNode& button, Point position, float scale) {
  CCLabelBMFont* label = addNumber(button, "0", position, scale);
  label->setAnchorPoint({1, 0.5});
  return label;
}

void landPot(Hub& hub) {
  if (hub.wheel.potsInFlight == 0) return;
  --hub.wheel.potsInFlight;
  storePots(hub.wheel, int64_t{key::wheelGoldPots.asInt()} + 1);
  updateCoinsFromWheel(hub);
}

void flyPot(Hub& hub, double start) {
  CCSprite* pot =
      addPicture(hub, "GoldKiste.png", hub.fromCentre(hub.style.potStart.x, hub.style.potStart.y), 1, 50);
  pot->setTextureRect(potCell(hub));
  pot->setOpacity(0);
  const Point goal = hub.wheel.wheelButton->position() + hub.scaled(0, 7);
  pot->runAction(sequence(delay(start), jumpTo(1.7, goal, 110 * hub.layout.iPadFactor)));
  pot->runAction(
      sequence(delay(start), fadeIn(0.4), delay(1), fadeOut(0.4), call(bound(hub, landPot)), removeSelf()));
  pot->runAction(sequence(delay(start), scaleTo(0.6, 1.5f), delay(0.4), scaleTo(0.6, 1)));
  ++hub.wheel.potsInFlight;
}

void addCharge(Hub& hub, int newPots) {
  CCMenuItem& button = *hub.wheel.wheelButton;
  for (const int number : {1, 2}) {
    CCSprite* rays = addRays(button, number, {.scale = hub.style.wheelGlowScale});
    rays->setPosition(hub.fromCentreOf(button, 0, 6));
    rays->setTag(number == 1 ? firstRays : secondRays);
  }
  addPicture(button, "luckyWheelButtonGo.png", button.contentSize().centre(), 1, 1)->setTag(goSign);
  // No run brings this many; a damaged save must not fill the memory with sprites.
  constexpr int mostPotsShown = 100;
  for (int i = 0; i < std::min(newPots, mostPotsShown); ++i) {
    flyPot(hub, 2 + hub.extraPotDelay() + hub.style.potInterval * i);
  }
}

void addRestClock(Hub& hub) {
  WheelButton& wheel = hub.wheel;
  const Point bottom(wheel.wheelButton->contentSize().width / 2, 0);
  wheel.wheelButtonCountFont->setVisible(false);
  wheel.wheelButtonTimeFontStunde =
      addRightAlignedNumber(*wheel.wheelButton, bottom + hub.scaled(-17, 12.5), 0.57f);
  wheel.wheelButtonTimeFontMinute =
      addRightAlignedNumber(*wheel.wheelButton, bottom + hub.scaled(10, 12.5), 0.57f);
  showRest(wheel);
  hub.schedule(SELECTOR(Hub, calculateWheelTime), 1);
}

/// Wakes the wheel when its rest is over.
void readRest(WheelButton& wheel) {
  const int elapsed = truncated(key::wheelDayTimer.secondsSince());
  if (elapsed < 0 || !key::wheelDayTimer.exists()) key::wheelDayTimer.setToNow();
  wheel.wheelTimeDifferenz = restSeconds - std::max(elapsed, 0);
  if (wheel.wheelTimeDifferenz >= lastMinute) return;
  key::wheelAvailable.set(true);
  wheel.wheelAvailable = true;
}

/// Answers how many are to fly in. Those won during the rest are dropped.
int takeNewPots(WheelButton& wheel) {
  wheel.wheelAvailable = key::wheelAvailable.asBool();
  const int newPots = wheel.wheelAvailable ? key::newWheelGoldPots.asInt() : 0;
  key::newWheelGoldPots.set(0);
  storePots(wheel, key::wheelGoldPots.asInt());
  if (wheel.totalWheelPots == 0 && newPots != 0) key::wheelDayTimer.setToNow();
  return newPots;
}

/// The picture that says why the wheel stays shut; empty when it opens.
std::string_view refusal(const Hub& hub) {
  if (hub.tutorialVar != 0) return "noTutText.png";
  if (freeSpins() > 0) return {};
  if (!hub.wheel.wheelAvailable) return "notTimeText.png";
  return hub.wheel.totalWheelPots == fullCharge ? "" : "notEnoughText.png";
}

void refuse(Hub& hub, std::string_view notice) {
  showNotice(hub, hub, notice, Point(hub.layout.ScreenWidth, 0) + hub.scaled(-130, 40), 100);
}

void pushWheel(Hub& hub) {
  if (!hub.touchEnabledVariable || hub.openPopup) return;
  if (!internetIsReachable()) return refuse(hub, "notInternetText.png");
  if (hub.preview.PopUpMap) return;
  playOpenSound(hub);
  if (const std::string_view notice = refusal(hub); !notice.empty()) return refuse(hub, notice);

  place(hub, wheelPopup::newWheelPopup(), hub.scaled(40, 0), 44);
  raiseCounter(hub);
  freezeUnderPopup(hub);
  hideControls(hub);
  setVisible({hub.controls.PromoMenu}, false);
}

std::string_view buttonPicture(const WheelButton& wheel) {
  if (wheel.wheelAvailable) return "luckyWheelButton.png";
  return freeSpins() > 0 ? "luckyWheelEmptyButtonWheel.png" : "luckyWheelEmptyButton.png";
}

}  // namespace

void createWheelButton(Hub& hub) {
  WheelButton& wheel = hub.wheel;
  const Style& style = hub.style;
  const int newPots = takeNewPots(wheel);
  if (!wheel.wheelAvailable) readRest(wheel);

  const bool mayShow = removeForRebuild(wheel.wheelButton);
  CCMenuItem* button = addButton(hub, buttonPicture(wheel), {[&hub] { pushWheel(hub); }, "pushWheel"},
                                 hub.fromBottomRight(style.wheelInset, style.wheelInset), 6);
  button->setScale(style.wheelScale);
  button->setIsNormalDarkMenu(!style.wheelGrowsWhenPressed);
  button->runAction(pulse(style.wheelPulse[0], style.wheelPulse[1]));
  button->setVisible(mayShow && !hub.preview.PopUpMap);
  wheel.wheelButton = button;
  wheel.wheelButtonCountFont = addRightAlignedNumber(*button, hub.fromCentreOf(*button, 3, -14.5), 0.83f);

  wheel.wheelAvailable ? addCharge(hub, newPots) : addRestClock(hub);
  showCharge(wheel);
  if (freeSpins() <= 0) return;
  const Point corner = hub.fromCentreOf(*button, -19, 28.5);
  addPicture(*button, "freeSpinsBG.png", corner, 0.9f);
  addNumber(*button, std::to_string(freeSpins()), corner, 0.83f);
}

void tickWheelRest(Hub& hub) {
  if (hub.wheel.wheelAvailable) return;
  if (--hub.wheel.wheelTimeDifferenz > lastMinute) return showRest(hub.wheel);
  hub.unschedule(SELECTOR(Hub, calculateWheelTime));
  key::wheelAvailable.set(true);
  createWheelButton(hub);
}

void creditPotsInFlight(Hub& hub) {
  const int pots = std::exchange(hub.wheel.potsInFlight, 0);
  if (pots > 0) storePots(hub.wheel, int64_t{key::wheelGoldPots.asInt()} + pots);
}

void updateCoinsFromWheel(Hub& hub) {
  const int before = std::exchange(hub.counter.iCoins, wallet::balance());
  hub.wheel.totalWheelPots = key::wheelGoldPots.asInt();
  showCharge(hub.wheel);
  if (hub.counter.iCoins != before && hub.style.showersPrizes) showerPrize(hub);
}

void updateFromWheel(Hub& hub) {
  if (!hub.touchEnabledVariable) return;
  hub.counter.iCoins = wallet::balance();
  hub.lives.unlimited = key::unlimitedHearts.asBool();
  hub.setTouchEnabled(true);
  hub.openPopup = false;
  createWheelButton(hub);
  // A shop may close over the preview, which brings the controls back itself.
  if (!hub.preview.PopUpMap) showControls(hub);
  setVisible({hub.controls.PromoMenu, hub.counter.button_coin}, true);
  hub.forgetFingers();
  hub.stopGliding();
}

}  // namespace tib::hub
