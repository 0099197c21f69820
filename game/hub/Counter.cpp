/*
 * Shows the player's balance with its icon, opens the way to the shop and celebrates when the
 * balance grows. updateCoins reads the wallet and decides what hub.counter.iCoins becomes, and
 * animateCounter rolls the visible number towards that value step by step. On a gain iCoins keeps
 * the old balance until the banner of celebrate is up, so the number starts to roll only then.
 * addCounter must come before animateCounter, which needs the icon and the label.
 */
#include "game/hub/Counter.h"

#include <fmt/core.h>

#include "engine/core/actions/Storyboard.h"
#include "engine/render/textures/CCTexture2D.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/common/Wallet.h"
#include "game/hub/Lives.h"
#include "game/hub/Wheel.h"
#include "game/hub/Widgets.h"
#include "platform/base/Random.h"

namespace tib::hub {
namespace {

constexpr int piecesInShower = 16;

/// The coin turns on from one screen to the next.
int coinFrame = 0;

void showCoinFrame(const Hub& hub, int frame) {
  CCSprite& coin = *hub.counter.LifeAnimation;
  Size cell = Size(1, 1) * truncated(40 * hub.layout.iPadFactor);
  if (hub.edition.is(2) && coin.texture()) {
    const Size strip = coin.texture()->contentSize();
    cell = Size(truncated(strip.height / 12), truncated(strip.width * 0.75));
    coin.setScaleX(-0.9f);
  }
  // The frames lie below one another, so with cells 40 high frame 3 starts at 120.
  coin.setTextureRect({{0, frame * cell.height}, cell});
}

void addIcon(Hub& hub) {
  CCSprite* icon = hub.gemUpdate ? frameSprite("Gem.png") : fileSprite("CoinLeiste.png");
  const Point coinPlace =
      Point(0, hub.layout.ScreenHeight) + (hub.edition.is(2) ? hub.scaled(13, -20.5) : hub.scaled(33, -15));
  hub.counter.LifeAnimation = place(hub, icon, hub.gemUpdate ? hub.fromTopLeft(33, 15) : coinPlace, 12);
  icon->setAnchorPoint({0.8, 0.5});
  icon->setScale(0.9f);
  // A coin gets its first frame and is later turned by animateCounter. A gem has no frames and
  // throbs instead.
  if (!hub.gemUpdate) return showCoinFrame(hub, 0);
  icon->runAction(throb(1.1f, 1));
}

void setMarkerOpacity(Hub& hub, uint8_t opacity) {
  // The marker exists only once addShopButton has run.
  if (hub.counter.eventMarker) hub.counter.eventMarker->setOpacity(opacity);
}

/// A coin or a gem, still unseen.
CCSprite* addPiece(Hub& hub) {
  // Pieces differ a little in size: coins run from 0.85 to just under 1.05, gems from 1.05 to just
  // under 1.25.
  const float scale = (hub.gemUpdate ? 1.05f : 0.85f) + static_cast<float>(randomBelow(100)) / 500;
  CCSprite* piece = addPicture(hub, hub.gemUpdate ? "GemAniFrame.png" : "CoinAniFrame.png", {}, scale, 200);
  piece->setOpacity(0);
  return piece;
}

void flyPieceToCounter(Hub& hub) {
  CCSprite* piece = addPiece(hub);
  piece->setPosition(hub.fromCentre(randomBelow(60), -22));
  // No piece starts before 0.9 s, which is when the banner of celebrate is fully visible.
  const double start = 0.9 + randomBelow(100) / 100.0;
  const Point goal = Point(0, hub.layout.ScreenHeight) + hub.scaled(15 + randomBelow(120), -25);
  // The fades and the pause add up to 1.25 s, the length of the jump, so a piece disappears as it
  // reaches the counter.
  piece->runAction(sequence(delay(start), fadeIn(0.1), delay(1.05), fadeOut(0.1)));
  piece->runAction(
      sequence(delay(start), easeOut(jumpTo(1.25, goal, 20 * hub.layout.iPadFactor), 1.5f), removeSelf()));
}

// openGate comes last because it may call updateCoins at once, and that can start the next
// celebration, which sets openPopup again.
void endCelebration(Hub& hub) {
  hub.openPopup = false;
  setMarkerOpacity(hub, 255);
  hub.openGate();
}

/// The counter holds still until the banner is up.
void celebrate(Hub& hub, int balance) {
  CCLayerColor* backdrop = place(hub, CCLayerColor::layerWithColor({0, 0, 0, 0}), {}, 150);
  backdrop->runAction(sequence(delay(0.5), fadeTo(0.4, 160), delay(3.25), fadeTo(0.4, 0), removeSelf()));

  CCSprite* banner = addPicture(hub, "purchase_successful.png", hub.layout.centre(), 1, 150);
  banner->setOpacity(0);
  // The new balance takes effect after 0.9 s, and all ends after 4.55 s. The backdrop and the
  // label follow the same times, so the delays have to be changed together.
  banner->runAction(sequence(delay(0.5), fadeIn(0.4),
                             call(bound(hub, [balance](Hub& held) { held.counter.iCoins = balance; })),
                             delay(3.25), fadeOut(0.4), call(bound(hub, endCelebration)), removeSelf()));

  // Relies on iCoins still holding the old balance: going from 500 to 800 gives x300. The wider
  // type keeps the subtraction from overflowing.
  const std::string gain = fmt::format("x{}", int64_t{balance} - hub.counter.iCoins);
  CCLabelBMFont* label = addNumber(*banner, gain, hub.fromCentreOf(*banner, 25, -32), 1.2f);
  label->setOpacity(0);
  label->runAction(sequence(delay(0.5), fadeIn(0.4), delay(3.25), fadeOut(0.4)));

  hub.openPopup = true;
  // While touch is off updateCoins returns early, so no second celebration can start over this
  // one. endCelebration turns it on again.
  hub.touchEnabledVariable = false;
  for (int i = 0; i < piecesInShower; ++i) flyPieceToCounter(hub);
}

}  // namespace

void addCounter(Hub& hub) {
  addIcon(hub);
  hub.counter.LifeLabel =
      addNumber(hub, std::to_string(hub.counter.iCoins), hub.fromTopLeft(117, 17), 1.1f, 12);
  // Anchored at its right end, so the number grows to the left and the last digit stays in place.
  hub.counter.LifeLabel->setAnchorPoint({1, 0.5});
}

void addShopButton(Hub& hub) {
  CCMenuItem* button = addButton(hub, hub.gemUpdate ? "button_gem.png" : "button_coin.png",
                                 {&hub, SELECTOR(Hub, pushCoin)}, hub.fromTopLeft(83, 14.5), 11);
  CCSprite* marker = addPicture(*button, "event_marker.png", hub.fromCentreOf(*button, 45, -32));
  marker->setRotation(-10);
  marker->runAction(throb(1.1f, 1.2f));
  marker->runAction(forever(sequence(delay(6), rotateBy(0.1, 10), rotateBy(0.2, -20), rotateBy(0.1, 10))));
  hub.counter.button_coin = button;
  hub.counter.CoinMenu = menuHolding(*button);
  hub.counter.eventMarker = marker;
  hub.updateCoinEvent();
  hub.schedule(SELECTOR(Hub, updateCoinEvent), 1);
}

void raiseCounter(Hub& hub) {
  const Counter& counter = hub.counter;
  for (CCNode* node :
       std::initializer_list<CCNode*>{counter.CoinMenu, counter.LifeAnimation, counter.LifeLabel}) {
    if (node) node->setZOrder(100);
  }
}

int rolledTowards(int shown, int target) {
  const int64_t gap = int64_t{target} - shown;
  // Takes the largest step that still fits the gap, so the target is never passed. From 0 to 1234
  // it goes to 900, then by 90 to 1170, by 9 to 1233 and by 1 to 1234: twelve calls in all. Equal
  // values fall through and come back unchanged.
  for (const int step : {9000, 900, 90, 9, 1}) {
    if (std::abs(gap) >= step) return gap > 0 ? shown + step : shown - step;
  }
  return shown;
}

void animateCounter(Hub& hub) {
  CCLabelBMFont& label = *hub.counter.LifeLabel;
  // The label's own text is the record of how far the number has rolled.
  const auto shown = static_cast<int>(leadingInteger(label.string()));
  if (shown != hub.counter.iCoins) label.setString(std::to_string(rolledTowards(shown, hub.counter.iCoins)));
  if (hub.gemUpdate || !hub.style.spinsCoin) return;
  coinFrame = (coinFrame + 1) % (hub.edition.is(2) ? 16 : 8);
  showCoinFrame(hub, coinFrame);
}

void updateCoins(Hub& hub) {
  // With the gate closed nothing is read. If the style asks for it, the missed refresh is noted,
  // and Hub::openGate makes up for it.
  if (!hub.touchEnabledVariable) {
    hub.counter.refreshWasDropped = hub.style.keepsDroppedRefresh;
    return;
  }
  const int before = hub.counter.iCoins;
  const int balance = wallet::balance();
  if (!hub.newCharPopup) updateFromWheel(hub);
  hub.lives.unlimited = key::unlimitedHearts.asBool();
  setLivesVisible(hub, true);

  const bool hasGrown = balance > before;
  // A gain is held back for celebrate, which needs the old value to work out the difference. A
  // loss counts at once, and the label rolls down to it.
  hub.counter.iCoins = hasGrown ? before : balance;
  setMarkerOpacity(hub, hasGrown ? 0 : 255);
  if (hasGrown) celebrate(hub, balance);
  if (balance != before && hub.edition.dusk()) playEffect("diamondsFalling.caf");
}

void showerPrize(Hub& hub) {
  for (int i = 0; i < piecesInShower; ++i) {
    CCSprite* piece = addPiece(hub);
    piece->setRotation(static_cast<float>(randomBelow(160)));
    piece->setPosition(Point(0, hub.layout.ScreenHeight) + hub.scaled(10 + randomBelow(120), -22));
    const double start = randomBelow(100) / 200.0;
    const Point fall = hub.scaled(randomBelow(150) - 75, -450);
    piece->runAction(sequence(delay(start), fadeIn(0.2)));
    piece->runAction(sequence(delay(start), jumpBy(2.5, fall, 220 * hub.layout.iPadFactor), removeSelf()));
  }
}

bool isDealDay(const Hub& hub) {
  enum Weekday { sunday = 1, tuesday = 3, wednesday = 4, saturday = 7 };
  const int day = calendarFields(Date::now()).weekday;
  // Both ends count, so levels 6 and 500 still see the deal.
  return (day == sunday || day == tuesday || day == wednesday || day == saturday) && hub.iLevel >= 6 &&
         hub.iLevel <= 500;
}

}  // namespace tib::hub
