/*
 * Builds the row of three booster buttons in the level preview, answers taps on them and credits
 * boosters that were bought. The stored keys for availability, count and choice hold the truth,
 * and showCount and showChoice copy it onto the marks of a button. addBoosterRow keeps the buttons
 * in hub.preview.ButtonBoost, where creditBoosters finds them again. A tap passes through
 * pushBoost, which ends in a notice, the shop or a changed choice.
 */
#include "game/hub/Boosters.h"

#include <fmt/core.h>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Boosts.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/hub/Preview.h"
#include "game/hub/Widgets.h"
#include "game/popups/boostPopup.h"
#include "platform/base/Random.h"

namespace tib::hub {
namespace {

// showCount and markOf find the parts of a button by these tags and use the result without testing
// it, so addMarks must give every button all four.
enum Tag { countBack = 1, countLabel, selectionMark, addSign };

constexpr uint8_t dimmedMark = 100;
// Chosen by position, not by boost: the third button reports pushBoostC even where it holds
// Boost::E.
constexpr std::string_view actionNames[] = {"pushBoostA", "pushBoostB", "pushBoostC"};

// `position` must be 0 to 2, as it is used as an index unchecked. Only the last place depends on
// the edition.
Boost boostAt(const Hub& hub, int position) {
  const Boost row[] = {Boost::A, Boost::B, hub.edition.dusk() ? Boost::E : Boost::C};
  return row[position];
}

std::string iconFile(Boost boost) { return fmt::format("Boost{}.png", static_cast<int>(boost)); }

int pineCones() { return slot(1).pineCones.asInt(); }

/// Duskvale's hero keeps his hearts and pine cones between levels, so he may have no room for more.
bool isOfNoUse(const Hub& hub, Boost boost) {
  if (!hub.edition.dusk()) return false;
  return (boost == Boost::A && hub.iHerz >= 3) || (boost == Boost::B && pineCones() >= 36);
}

CCSprite& markOf(const CCNode& button) {
  return static_cast<CCSprite&>(*button.getChildByTag(selectionMark));
}

void showChoice(const Hub& hub, const CCNode& button, Boost boost) {
  // Three states: invisible when not chosen, faint when chosen but of no use now, and full when
  // chosen and useful.
  markOf(button).setOpacity(!selectedKey(boost).asBool() ? 0 : isOfNoUse(hub, boost) ? dimmedMark : 255);
}

void showCount(const CCNode& button, int count, bool isAvailable) {
  static_cast<CCLabelBMFont*>(button.getChildByTag(countLabel))->setString(std::to_string(count));
  for (const Tag tag : {countBack, countLabel, selectionMark, addSign}) {
    // The plus sign and the other three parts exclude each other. With a count of 0 only the sign
    // shows, with 2 only the others do, and a booster that is not available shows none. This sets
    // visibility while showChoice sets opacity, so a chosen booster with a count of 0 still shows
    // no selection mark.
    button.getChildByTag(tag)->setVisible(isAvailable && (tag == addSign) == (count == 0));
  }
}

void openBoostShop(Hub& hub, Boost boost) {
  CCNode* shop = boostPopup::newgameBoostPopup(boost);
  const bool dusk = hub.edition.dusk();
  place(hub, shop, shop->position() + hub.scaled(dusk ? 56 : hub.style.boostShopShift, 0), dusk ? 220 : 99);
}

// The order of the tests matters. A closed gate swallows the tap, a locked booster gets only a
// notice, and an empty one leads to the shop with its choice unchanged. Only a booster in stock is
// switched on or off.
void pushBoost(Hub& hub, const CCMenuItem& button, Boost boost) {
  if (!hub.touchEnabledVariable) return;
  if (!availableKey(boost).asBool()) {
    const Point offset = hub.layout.isTablet ? hub.scaled(105, 40) : hub.scaled(135, 10);
    return showNotice(hub, hub, "boosterLockedText.png", button.position() + offset, 100, 25, 1);
  }
  playButtonSound();
  if (countKey(boost).asInt() == 0) return openBoostShop(hub, boost);
  // The key is changed before showChoice, which reads it back to draw the mark.
  selectedKey(boost).set(!selectedKey(boost).asBool());
  showChoice(hub, button, boost);
}

void addMarks(const Hub& hub, CCNode& button) {
  const Point topLeft(0, button.contentSize().height);
  // The selection mark and the plus sign share this corner. They never overlap, because showCount
  // shows at most one of them.
  const Point corner = Point(button.contentSize().width, 0) + hub.scaled(-10, 10);
  addPicture(button, "BoostCountBG.png", topLeft + hub.scaled(10, -10))->setTag(countBack);
  addNumber(button, "0", topLeft + hub.scaled(8, -8), 0.9f)->setTag(countLabel);
  addPicture(button, "BoostSelect.png", corner, 1.2f)->setTag(selectionMark);
  addPicture(button, "BoostAdd.png", corner, 1.2f)->setTag(addSign);
}

CCMenuItem* makeButton(Hub& hub, int position) {
  const Boost boost = boostAt(hub, position);
  const bool isAvailable = availableKey(boost).asBool();
  const bool isLit = isAvailable && !isOfNoUse(hub, boost);
  // The boost is copied into the action and the hub is held by reference, so the hub has to
  // outlive the button.
  auto* button = CCMenuItemImage::itemWithNormalImage(
      isLit ? "BoostBackButtonMap.png" : "BoostBackButtonMapDis.png", "",
      {[&hub, boost](CCMenuItem* sender) { pushBoost(hub, *sender, boost); }, actionNames[position]});
  addPicture(*button, iconFile(boost), button->contentSize().centre());
  addMarks(hub, *button);
  showCount(*button, countKey(boost).asInt(), isAvailable);
  showChoice(hub, *button, boost);
  // Must follow showChoice, which sets the opacity of the same mark; the later call wins.
  if (isOfNoUse(hub, boost) || (boost == Boost::B && pineCones() == 50))
    markOf(*button).setOpacity(dimmedMark);
  if (!isAvailable) button->setOpacity(220);
  button->runAction(pulse(1.02f, 0.98f));
  return button;
}

void addHeading(Hub& hub, double y, bool warns) {
  CCSprite& popup = *hub.preview.PopUpMap;
  CCSprite* heading =
      addPicture(popup, warns ? "Diffi_C.png" : "chooseBoost.png", hub.fromCentreOf(popup, 0, y), 1, 6);
  if (!warns) return;
  heading->runAction(forever(sequence(delay(1), scaleTo(0.1, 1.25f), scaleTo(0.1, 1), scaleTo(0.1, 1.12f),
                                      scaleTo(0.1, 1), delay(2))));
}

void flyIconInto(const Hub& hub, CCNode& button, Boost boost) {
  const double start = randomBelow(30) / 100.0;
  // Each icon starts up to 75 points from the middle of the button in either direction and up to
  // 0.29 s late, so several of them spread out instead of flying as one.
  const int x = randomBelow(150) - 75;
  const int y = randomBelow(150) - 75;
  CCSprite* icon = addPicture(button, boost == Boost::A ? "Pilz.png" : iconFile(boost),
                              hub.fromCentreOf(button, x, y), 1, 5);
  // In edition 2 only one tile from the top left of the picture is shown.
  if (boost == Boost::A && hub.edition.is(2))
    icon->setTextureRect({0, 0, hub.layout.tileSize, hub.layout.tileSize});
  icon->setOpacity(0);
  // Two actions run side by side. The move takes 0.7 s and the fades 0.35 s each, so the icon
  // vanishes and is removed just as it reaches the middle.
  icon->runAction(sequence(delay(start), moveTo(0.7, button.contentSize().centre())));
  icon->runAction(sequence(delay(start), fadeIn(0.35), fadeOut(0.35), removeSelf()));
}

}  // namespace

void addBoosterRow(Hub& hub, double headingY, double rowY, int difficulty) {
  CCSprite& popup = *hub.preview.PopUpMap;
  const bool isHard = hub.edition.dusk() && difficulty == hardDifficulty;
  addHeading(hub, headingY, isHard);
  auto& buttons = hub.preview.ButtonBoost;
  for (int i = 0; i < 3; ++i) {
    buttons[i] = makeButton(hub, i);
    // Gives offsets of -84, 0 and 84 points from the middle of the popup.
    buttons[i]->setPosition(hub.fromCentreOf(popup, 84 * (i - 1), rowY));
  }
  popup.addChild(menuOf({buttons[0], buttons[1], buttons[2]}));
  if (!isHard) return;
  // The turns of 7, -14, 14 and -7 degrees add up to 0, so the button ends each round upright and
  // does not drift however long it repeats.
  buttons[0]->runAction(forever(sequence(delay(1.8), rotateBy(0.07, 7), rotateBy(0.13, -14),
                                         rotateBy(0.13, 14), rotateBy(0.07, -7), delay(1.2))));
}

void creditBoosters(Hub& hub, int position, int count) {
  const Boost boost = boostAt(hub, position);
  playButtonSound();
  // The purchase is stored before the button is looked up, so it counts even when there is no
  // button to update. The next row built by makeButton then reads the new values.
  countKey(boost).add(count);
  selectedKey(boost).set(true);

  CCMenuItem* button = hub.preview.ButtonBoost[position];
  if (!button) return;
  showCount(*button, countKey(boost).asInt(), true);
  showChoice(hub, *button, boost);
  // One icon flies in for each booster, so a pack of three sends three.
  for (int i = 0; i < count; ++i) flyIconInto(hub, *button, boost);
}

}  // namespace tib::hub
