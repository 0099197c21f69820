/*
 * Builds the display's row of four boost buttons and moves it between the display and the pause
 * menu. A button is a background whose picture, badge and count are children found by tag:
 * `dressBoostButton` adds them, and the layout, count and reset functions need them to be there.
 * The restart popup borrows these same buttons, so `resetBoostButton` can restore the picture,
 * layout and count from the stored keys at any time after building.
 */
#include "game/gui/Widgets.h"
#include "game/gui/boosts/BoostButtons.h"
#include "game/gui/display/Display.h"

namespace tib {
namespace {

constexpr int rowZ = 3;
// Used for both dressing and resetting, so that a borrowed button comes back with the layout it
// was built with.
constexpr BoostButtonLook smallLook{0.54f, {5, -32}, 0.65f, {4, -31}, 0.65f};

// Row boosts count from 1 and the button array from 0. E has no place in the array, so
// `boostButton` turns it into C first.
int indexOf(Boost boost) { return static_cast<int>(boost) - 1; }

// Ends every action of the item, slides included, so callers start their slide after it.
void restartPulse(CCNode& item) {
  item.stopAllActions();
  item.runAction(pulse(1.1f, 1.05f));
}

}  // namespace

void buildBoostRow(Gui& gui) {
  constexpr const char* actions[] = {"pushBoostA", "pushBoostB", "pushBoostC", "pushBoostD"};
  gui.boosts.BoostMenu = gui.add(menuOf({}), {}, rowZ);
  gui.boosts.BoostMenu->setVisible(!gui.run.bonusLevelEnabled);
  for (const Boost boost : rowBoosts) {
    const int i = indexOf(boost);
    // Each tutorial level from the second on teaches one boost.
    if (gui.run.tutorialLevel == i + 2 && countKey(boost).asInt() == 0) countKey(boost).set(1);

    CCMenuItemSprite* item =
        button("BoostBackButton.png", {[&gui, boost] { pushBoost(gui, boost); }, actions[i]});
    gui.boosts.ButtonBoost[i] = item;
    gui.boosts.BoostMenu->addChild(item);
    // In the display the buttons stand 37 apart: 58, 95, 132 and 169 from the left.
    addSliding(gui, item, gui.fromTopLeft(58 + 37 * i, 23), dp(-120 + 10 * i, 110));
    // Has to come before the reset, which looks up the children by tag and then shows the real
    // stock.
    dressBoostButton(gui, *item, boostPicture(boost));
    resetBoostButton(gui, boost);
    restartPulse(*item);
  }
  if (gui.playsForLeague()) {
    // Hidden by opacity and not by `setVisible`, because the restart popup switches D's visibility
    // off and on again. The quick chooser also reads this opacity to decide whether to offer D.
    boostButton(gui, Boost::D).setOpacity(0);
    boostButton(gui, Boost::D).setIsEnabled(false);
  }
}

CCMenuItemSprite& boostButton(const Gui& gui, Boost boost) {
  return *gui.boosts.ButtonBoost[indexOf(boost == Boost::E ? Boost::C : boost)];
}

Boost boostInSlot(const Gui& gui, Boost slot) { return slot == Boost::C && gui.dusk() ? Boost::E : slot; }

std::string boostPicture(Boost boost) { return fmt::format("Boost{}.png", static_cast<int>(boost)); }

void dressBoostButton(const Gui& gui, CCNode& item, std::string_view picture) {
  item.addChild(fileSprite(picture), 2, boostTag::picture);
  item.addChild(fileSprite("BoostCountBG.png"), 2, boostTag::badge);
  item.addChild(numberLabel("0"), 2, boostTag::count);
  layOutBoostButton(gui, item, smallLook);
  showCount(item, 0);
}

void layOutBoostButton(const Gui& gui, CCNode& item, const BoostButtonLook& look) {
  // Heights grow upwards from the bottom, so places measured from the top left corner have a
  // negative y: the small badge at {5, -32} lies to the right of the corner and below it.
  const Point topLeft(0, item.contentSize().height);
  const auto put = [&](int tag, Point position, float scale) {
    item.getChildByTag(tag)->setPosition(position);
    item.getChildByTag(tag)->setScale(scale);
  };
  put(boostTag::picture, item.contentSize().centre(), look.pictureScale);
  put(boostTag::badge, topLeft + look.badge * gui.t(), look.badgeScale);
  put(boostTag::count, topLeft + look.count * gui.t(), look.countScale);
}

// The button goes by the slot, but picture, availability and stock go by the boost in it: in
// duskvale slot C shows E's.
void resetBoostButton(const Gui& gui, Boost slot) {
  CCMenuItemSprite& item = boostButton(gui, slot);
  const Boost boost = boostInSlot(gui, slot);
  // D counts as available without a look at its key.
  const bool isAvailable = boost == Boost::D || availableKey(boost).asBool();
  setPicture(item, isAvailable ? "BoostBackButton.png" : "BoostBackButtonDis.png");
  showTexture(static_cast<CCSprite&>(*item.getChildByTag(boostTag::picture)), boostPicture(boost));
  layOutBoostButton(gui, item, smallLook);
  showCount(item, countKey(boost).asInt());
}

void showCount(CCNode& item, int count, bool evenIfNone) {
  auto* label = static_cast<CCLabelBMFont*>(item.getChildByTag(boostTag::count));
  label->setString(std::to_string(count));
  // Number and badge show or hide together. A zero stays hidden unless the caller asks for it, as
  // the duskvale chooser does.
  setVisible({label, item.getChildByTag(boostTag::badge)}, count != 0 || evenIfNone);
}

// With `x` 88 the buttons come to rest at 88, 128, 168 and 208. The pulse is restarted first,
// since that would end the slide begun below.
void dropBoostRow(const Gui& gui, double x, double down) {
  for (const Boost boost : rowBoosts) {
    CCNode& item = boostButton(gui, boost);
    const Point rest = gui.fromTopLeft(x + 40 * indexOf(boost), down);
    restartPulse(item);
    item.setPosition(rest + Point(0, gui.H() / 4));
    slideTo(item, rest, 0.25);
  }
}

void raiseBoostRow(Gui& gui) {
  for (const Boost boost : rowBoosts) {
    CCNode& item = boostButton(gui, boost);
    const int i = indexOf(boost);
    restartPulse(item);
    item.setPosition(gui.fromTopLeft(28 + 30 * i, -107));
    // The wait is part of the slide, so a new slide started meanwhile replaces it before the
    // button has moved.
    slideAlong(item, sequence(delay(0.2), moveTo(slideSeconds, gui.fromTopLeft(58 + 35 * i, 23))));
  }
}

}  // namespace tib
