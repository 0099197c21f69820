/*
 * Sells one kind of boost from three rows and passes what was bought to the screen beneath. A
 * row's index travels as its button's tag and leads from a press back to the pack's count and
 * price. A purchase is paid first, then the popup starts to close, and then the boosts are
 * granted. Opening covers the level's preview, and closing uncovers it.
 */
#include "game/popups/boostPopup.h"

#include <algorithm>

#include "engine/core/actions/Storyboard.h"
#include "engine/render/labels/CCLabelBMFont.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Screens.h"
#include "game/common/Sounds.h"
#include "game/popups/Prices.h"
#include "game/shell/MyNavigationController.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

struct Pack {
  int count;
  double y;  ///< Of its row, in design points.
  std::string_view badge;
};

// The index also selects the entry in `Goods::prices`, so both must keep the same order: index 1
// is the pack of 9, which costs 65 gems or 6499 coins for boost A.
constexpr std::array<Pack, 3> packs = {{{3, 60, ""}, {9, -10, "rabatt1.png"}, {18, -80, "rabatt2.png"}}};

struct Goods {
  std::string_view itemName;
  std::array<Price, packs.size()> prices;
  std::string_view sound;
  float pan = 0;
  float gain = 1;
};

/// By boost, A to E.
constexpr Goods catalogue[] = {
    {"Booster Kleeblaetter",
     {{{25, 2499, 499}, {65, 6499, 1299}, {115, 11499, 2299}}},
     "kleinGross1.caf",
     0.5f,
     0.35f},
    {"Booster Bockerl", {{{29, 2899, 559}, {75, 7499, 1459}, {133, 13399, 2579}}}, "collectBockerl.caf"},
    {"Booster Helm", {{{32, 3199, 599}, {83, 8349, 1559}, {148, 14799, 2759}}}, "CollectItem.caf"},
    {"Booster Flag", {{{20, 1999, 399}, {52, 5199, 1039}, {92, 9199, 1839}}}, "checkpoint1.caf"},
    {"Booster Kanone", {{{30, 30, 30}, {78, 78, 78}, {139, 139, 139}}}, "CollectItem.caf"},
};

// Boosts count from 1 and the catalogue from 0. `initWithBoost` keeps the value within A to E,
// which this lookup relies on.
const Goods& goodsOf(Boost boost) { return catalogue[static_cast<int>(boost) - 1]; }

CCAction* badgeBeat() {
  // A random rest from 1 to 2.98 seconds, drawn once for each badge, keeps the two badges from
  // beating in step.
  const double rest = 1 + randomBelow(100) / 50.0;
  return forever(sequence(scaleTo(0.35, 1), delay(0.35), scaleTo(0.35, 0.9f), delay(rest)));
}

/// On the map and in the lobby its frame leaves the preview's cross and side panel in sight.
void coverPreview(bool covered) {
  if (HubScreen* hub = hubOutsideLevel()) hub->coverPreview(covered);
}

}  // namespace

boostPopup* boostPopup::newgameBoostPopup(Boost boost) {
  return TIB_CREATE(boostPopup, initWithBoost(boost));
}

bool boostPopup::initWithBoost(Boost boost) {
  // Registers no open flag with the base; others find this popup through its shared instance.
  if (!initPopup(std::nullopt)) return false;
  MyNavigationController::current()->disableAds();
  coverPreview(true);
  // Anything outside A to D is treated as E. It must be settled before the rows are built, because
  // their pictures and prices depend on it.
  globalBoost = boost >= Boost::A && boost <= Boost::D ? boost : Boost::E;

  // On the map and in the lobby the level's preview has darkened the screen already.
  addTallFrame(key::inGame.asBool() ? 100 : 0);
  place(*PopUpMap, fileSprite("boostHeadline.png"), at(-2, edition.dusk() ? 121.5 : 120), 6);
  for (int pack = 0; pack < std::ssize(packs); ++pack) addRow(pack);
  dropIn({PopUpMap});
  becomeSharedInstance();
  return true;
}

void boostPopup::addRow(int pack) {
  const auto& [count, y, badge] = packs[pack];
  const auto addPicture = [&](std::string_view file, Point position, int64_t z) {
    return place(*PopUpMap, fileSprite(file), position, z);
  };
  addPicture(fmt::format("{}x.png", count), at(-108, y), 2);
  addPicture("BoostBackButtonMap.png", at(-38, y), 0)->setScale(0.8f);
  addPicture(fmt::format("Boost{}.png", static_cast<int>(globalBoost)), at(-38, y), 1)->setScale(0.9f);
  if (!badge.empty()) addPicture(badge, at(-5, y + 14), 2)->runAction(badgeBeat());

  CCMenuItem* button = addButton(*PopUpMap, buyButtonPicture(), SELECTOR(boostPopup, buyBoost), at(81, y), 6);
  button->setTag(pack);
  button->runAction(pulse(1.02f, 0.98f));
  // The label is a child of the button and so pulses with it. Its position starts at the middle of
  // the button's left edge.
  place(*button, numberLabel(groupedDigits(priceOfPack(pack))),
        Point(0, button->contentSize().height / 2) + layout.scaled(edition.dusk() ? 50.5 : 44.5, 1.5))
      ->setScale(0.95f);
}

// Both the label and the charge come from here, so they follow the same rule for currency and
// early prices.
int boostPopup::priceOfPack(int pack) const { return goodsOf(globalBoost).prices[pack].amount(); }

void boostPopup::buyBoost(CCMenuItem* button) {
  // `beginClosing` disables the cross and the backdrop but not the buy buttons, so without this a
  // press during the fade would charge again.
  if (isClosing()) return;
  const int pack = static_cast<int>(button->tag());
  const Goods& goods = goodsOf(globalBoost);
  logProgress("buyBoost {}", priceOfPack(pack));
  // When the balance is too small nothing is granted, and this popup stays open while the host is
  // asked for the coin shop.
  if (!payOrOpenCoinShop(priceOfPack(pack), goods.itemName)) return;
  // Closing starts only a fade, and the reference held by `fadeAway` keeps the popup alive for the
  // grant that follows.
  pushClosePopup();
  grant(packs[pack].count);
  playEffect(goods.sound, 1, goods.pan, goods.gain);
}

void boostPopup::grant(int count) const {
  // Decides whether the purchase is also selected for use: A during a level, B and C outside the
  // dusk edition, D and E not at all.
  const bool selects =
      globalBoost == Boost::A ? key::inGame.asBool() : globalBoost <= Boost::C && !edition.dusk();
  if (selects) selectedKey(globalBoost).set(true);

  PopupHost* host = liveHost();
  if (!host) return;
  switch (globalBoost) {
    case Boost::A: return host->buyBoostA(count);
    case Boost::B: return host->buyBoostB(count);
    // C and E are stored by the same call, while D goes to the level itself and not through the
    // host.
    case Boost::C:
    case Boost::E: return host->buyBoostC(count);
    case Boost::D:
      if (LevelScreen* level = LevelScreen::sharedInstance()) level->buyBoostD(count);
  }
}

void boostPopup::pushClosePopup() {
  // A repeated call ends here, before the sound, the fade and the updates below could run twice.
  if (!beginClosing()) return;
  playCloseSound();
  fadeAway();
  resignSharedInstance();
  // First, or `updateCoins` would leave the level paused.
  if (LevelScreen* level = LevelScreen::sharedInstance(); level && key::inGame.asBool()) {
    level->setBoostPopupOpen(false);
  }
  if (PopupHost* host = liveHost()) host->updateCoins();
  coverPreview(false);
}

}  // namespace tib
