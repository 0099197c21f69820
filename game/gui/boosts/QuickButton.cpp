/*
 * Runs the quick button near the bottom right corner and the chooser that fans out from it.
 * Outside duskvale a short press uses the selected boost and a long one opens the chooser, where a
 * choice is stored in `selectedBoost` and the button is rebuilt to show it. In duskvale a press
 * opens or closes the chooser, whose items use boosts directly, and `quickChoose` remembers
 * whether it is open. `createQuickButton` must have run before the per-frame update, which
 * dereferences the button.
 */
#include <algorithm>
#include <optional>

#include "game/gui/Widgets.h"
#include "game/gui/boosts/BoostButtons.h"

namespace tib {
namespace {

// The shaking starts at frame 60, but the chooser needs more than 60, so 61 counted frames are the
// shortest long press.
constexpr int longPressFrames = 60;
constexpr uint8_t mutedOpacity = 170;
// Lies below the row boosts' numbers, so `isRowBoost` rejects it and it is never turned into a
// `Boost`.
constexpr int noBoost = 0;

struct Choice {
  int tag;
  Point place;  ///< From the bottom right corner, inwards.
  Point duskvalePlace;
};

constexpr Choice choices[] = {{4, {104, 207}, {78, 207}},
                              {3, {122, 167}, {105, 164}},
                              {2, {140, 131}, {125, 125}},
                              {1, {155, 91}, {140, 80}},
                              {noBoost, {65, 229}, {65, 229}}};

bool isRowBoost(int64_t tag) { return tag >= 1 && tag <= std::ssize(rowBoosts); }

// A positive x leads left, away from the right edge, and a positive y leads up.
Point fromCorner(const Gui& gui, Point inwards) {
  return Point(gui.W() - gui.o(), 0) + gui.scaled(-inwards.x, inwards.y);
}

CCSprite& pictureOn(const CCNode& item) {
  return static_cast<CCSprite&>(*item.getChildByTag(boostTag::picture));
}

// The tag carries the choice, and `pushBoostQuick` later reads it back from the button. The count
// starts hidden.
CCMenuItemSprite* quickItem(const Gui& gui, int tag, std::string_view picture, MenuAction action) {
  CCMenuItemSprite* item = CCMenuItemImage::itemWithNormalImage(
      "BoostBackButtonQuick.png", "BoostBackButtonSelQuick.png", std::move(action));
  item->setTag(tag);
  dressBoostButton(gui, *item, picture);
  return item;
}

/// Duskvale's third choice, like the third button of its row, is the flying start.
std::optional<Boost> boostOfChoice(const Gui& gui, int tag) {
  if (!isRowBoost(tag)) return std::nullopt;
  return boostInSlot(gui, Boost{tag});
}

std::string pictureOfChoice(const Gui& gui, int tag) {
  const std::optional<Boost> boost = boostOfChoice(gui, tag);
  return boost ? boostPicture(*boost) : fmt::format("Boost{}.png", noBoost);
}

const char* chooserSign() { return key::quickChoose.asBool() ? "BoostXDown.png" : "BoostX.png"; }

bool barsFlags(const Gui& gui) { return gui.dusk() && gui.edition.isBossLevel(gui.run.iLevel); }

// Undoes what holding the button did. The shaking may be stopped halfway through a turn, so the
// rotation is put back to 0, and the scale returns to 1.05, where the pulse takes over.
void settle(const Gui& gui) {
  CCNode& item = *gui.boosts.ButtonBoostQuick;
  item.stopAllActions();
  item.setPosition(quickButtonPlace(gui));
  item.setRotation(0);
  item.setScale(1.05f);
  item.runAction(pulse(1.1f, 1.05f));
}

void pushQuickChooseMenu(Gui& gui, int tag) {
  if (!gui.dusk()) {
    dismiss(gui.boosts.BoostMenuQuickChoose);
    // Stored before the rebuild, because `createQuickButton` reads the key to pick the picture and
    // the tag.
    key::selectedBoost.set(tag);
    createQuickButton(gui);
  } else if (isRowBoost(tag) && !(Boost{tag} == Boost::D && barsFlags(gui))) {
    key::selectedBoost.set(tag);
    pushBoost(gui, Boost{tag});
  }
}

bool isOnOffer(const Gui& gui, int tag) {
  if (tag == noBoost) return !gui.dusk();
  // In league games the row's D has opacity 0, and that alone withdraws it from the chooser as
  // well.
  return Boost{tag} != Boost::D || (boostButton(gui, Boost::D).opacity() != 0 && !barsFlags(gui));
}

void createQuickChooseMenu(Gui& gui) {
  // The long press is used up. Left standing, the count would make the next update settle the
  // button once more.
  gui.boosts.ButtonBoostQuickCounter = 0;
  // Removes a chooser that is still open, so that there are never two.
  dismiss(gui.boosts.BoostMenuQuickChoose);
  gui.boosts.BoostMenuQuickChoose = gui.add(menuOf({}), {}, 1);
  for (const Choice& choice : choices) {
    const int tag = choice.tag;
    CCMenuItemSprite* item =
        quickItem(gui, tag, pictureOfChoice(gui, tag),
                  {[&gui, tag] { pushQuickChooseMenu(gui, tag); }, "pushQuickChooseMenu"});
    // The items start together near the button and spread to their own places within a quarter of
    // a second.
    place(*gui.boosts.BoostMenuQuickChoose, item, fromCorner(gui, {151, 27}));
    item->runAction(moveTo(0.25, fromCorner(gui, gui.dusk() ? choice.duskvalePlace : choice.place)));
    item->setVisible(isOnOffer(gui, tag));
    if (gui.dusk() || tag == noBoost) pictureOn(*item).setOpacity(mutedOpacity);
    if (gui.dusk() && tag != noBoost) {
      // The boost can be dereferenced because `noBoost` was ruled out above. Duskvale shows a
      // stock of 0 too, whereas elsewhere the chooser's counts stay hidden.
      showCount(*item, countKey(*boostOfChoice(gui, tag)).asInt(), true);
      setOpacity({item->getChildByTag(boostTag::badge), item->getChildByTag(boostTag::count)}, mutedOpacity);
    }
  }
  if (!gui.dusk()) gui.level().stopMovement();
}

void toggleChooser(Gui& gui) {
  // Taken before the chooser changes, since both branches alter the field it is read from.
  const bool opens = !gui.boosts.BoostMenuQuickChoose;
  opens ? createQuickChooseMenu(gui) : dismiss(gui.boosts.BoostMenuQuickChoose);
  key::quickChoose.set(opens);
  // `chooserSign` reads `quickChoose`, so the key has to be stored first.
  showTexture(pictureOn(*gui.boosts.ButtonBoostQuick), chooserSign());
}

void pushBoostQuick(Gui& gui) {
  if (gui.course.hasEnded() || gui.course.Pause) return;
  // Resets the look but leaves the frame counter alone, from which the length of the press is
  // judged below.
  settle(gui);
  const int64_t tag = gui.boosts.ButtonBoostQuick->tag();
  if (gui.dusk()) {
    toggleChooser(gui);
  } else if (gui.boosts.ButtonBoostQuickCounter > longPressFrames) {
    createQuickChooseMenu(gui);
  } else if (isRowBoost(tag)) {
    pushBoost(gui, static_cast<Boost>(tag));
  }
}

}  // namespace

void createQuickButton(Gui& gui) {
  Gui::BoostButtons& boosts = gui.boosts;
  dismiss(boosts.BoostMenuQuick);
  int chosen = key::selectedBoost.asInt();
  // Changes what this button shows and uses; the stored selection stays D for games outside the
  // league.
  if (gui.playsForLeague() && Boost{chosen} == Boost::D) chosen = static_cast<int>(Boost::A);

  CCMenuItemSprite* item = quickItem(gui, chosen, gui.dusk() ? chooserSign() : pictureOfChoice(gui, chosen),
                                     GUI_ACTION(gui, pushBoostQuick));
  boosts.ButtonBoostQuick = item;
  boosts.BoostMenuQuick = addButton(gui.layer, item, quickButtonPlace(gui), 1);
  item->runAction(pulse(1.1f, 1.05f));
  if (!gui.dusk()) {
    isRowBoost(chosen) ? showCount(*item, countKey(Boost{chosen}).asInt())
                       : pictureOn(*item).setOpacity(mutedOpacity);
  }
  // Hidden but still created, so the per-frame update and `reopenQuickChooser` find a button in
  // tutorials and bonus levels too.
  item->setVisible(gui.run.tutorialLevel == 0 && !gui.run.bonusLevelEnabled);
  item->setOpacity(gui.dusk() ? 200 : key::progressBar.asBool() ? 240 : 35);
}

// While the display is out, the place shifts to the right and down, so `settle` also puts the
// button where the display currently has it.
Point quickButtonPlace(const Gui& gui) {
  const Point home = fromCorner(gui, {gui.layout.isTablet ? 135.0 : 151.0, 27});
  return gui.display.isOut ? home + dp(70, -200) : home;
}

void updateQuickButton(Gui& gui) {
  CCMenuItem& item = *gui.boosts.ButtonBoostQuick;
  int& frames = gui.boosts.ButtonBoostQuickCounter;
  if (!item.isSelected()) {
    // A finger that slid off has not pressed it.
    if (std::exchange(frames, 0) != 0) settle(gui);
    return;
  }
  // The pulse is stopped on the first frame, as it would fight over the scale set below.
  if (++frames == 1) item.stopAllActions();
  if (frames == longPressFrames) item.runAction(forever(sequence(rotateBy(0.1, 20), rotateBy(0.1, -20))));
  // Grows evenly from 1.05 and stops at frame 60 with 1.05 + 60/110, about 1.6, however long the
  // button is held.
  item.setScale(1.05f + static_cast<float>(std::min(frames, longPressFrames)) / 110);
}

void reopenQuickChooser(Gui& gui) {
  if (!gui.dusk() || !key::quickChoose.asBool() || gui.run.tutorialLevel != 0) return;
  gui.layer.runAction(sequence(delay(0.75), call([&gui] {
                                 // Asked again after the wait, because in those 0.75 seconds the
                                 // player may have closed the chooser, the display may have gone
                                 // out, or a chooser may have been opened already.
                                 const bool isWanted = key::quickChoose.asBool() && !gui.display.isOut &&
                                                       gui.boosts.ButtonBoostQuick->visible();
                                 if (isWanted && !gui.boosts.BoostMenuQuickChoose) createQuickChooseMenu(gui);
                               })));
}

}  // namespace tib
