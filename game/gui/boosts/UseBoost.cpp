#include "game/gui/Saving.h"
#include "game/gui/Widgets.h"
#include "game/gui/boosts/BoostButtons.h"
#include "game/gui/display/Display.h"
#include "game/popups/boostPopup.h"

namespace tib {
namespace {

bool activate(LevelControl& level, Boost boost) {
  switch (boost) {
    case Boost::A: return level.activateBoostA();
    case Boost::B: return level.activateBoostB();
    case Boost::C: return level.activateBoostC();
    case Boost::D: return level.activateBoostD();
    case Boost::E: break;
  }
  return false;
}

/// A hint lets only the boost through that it points at, and makes sure that there is one.
bool passesHint(Gui& gui, Boost boost) {
  if (gui.hint.tutorialPause == 0) return true;
  if (boost == Boost::E || gui.hint.tutorialPause != static_cast<int>(boost) + 1) return false;
  if (countKey(boost).asInt() == 0) countKey(boost).set(1);
  closeHint(gui);
  return true;
}

void openShop(Gui& gui, Boost boost) {
  saveCoins(gui);
  gui.layer.addChild(boostPopup::newgameBoostPopup(boost), shopZ);
  gui.course.boostPopupOpen = true;
  placeGemsOverShop(gui);
}

void makeQuickChoice(Gui& gui, Boost boost) {
  const int slot = static_cast<int>(boost == Boost::E ? Boost::C : boost);
  key::selectedBoost.set(slot);
  if (!gui.dusk()) return createQuickButton(gui);
  const CCMenu* chooser = gui.boosts.BoostMenuQuickChoose;
  if (CCNode* item = chooser ? chooser->getChildByTag(slot) : nullptr) {
    showCount(*item, countKey(boost).asInt(), true);
  }
}

void toggleForRestart(Gui& gui, Boost boost) {
  if (countKey(boost).asInt() == 0) return openShop(gui, boost);
  const bool isChosen = !selectedKey(boost).asBool();
  selectedKey(boost).set(isChosen);
  setOpacity({boostButton(gui, boost).getChildByTag(boostTag::tick)}, isChosen ? 255 : 0);
}

void useNow(Gui& gui, Boost boost) {
  const int stock = countKey(boost).asInt();
  if (stock <= 0) {
    openShop(gui, boost);
    gui.course.Pause = true;
    gui.level().stopMovement();
  } else if (activate(gui.level(), boost)) {
    countKey(boost).set(stock - 1);
    showCount(boostButton(gui, boost), stock - 1);
    makeQuickChoice(gui, boost);
    gui.run.boostUsedElo = true;
  }
}

}  // namespace

void pushBoost(Gui& gui, Boost boost) {
  // Duskvale's flying start is only ever chosen for the next run.
  boost = boostInSlot(gui, boost);
  if (!passesHint(gui, boost) || gui.run.bonusLevelEnabled || gui.course.boostPopupOpen) return;
  const bool choosesForRestart =
      boost == Boost::E || (gui.boosts.createRestartBoostMenuVar() && boost != Boost::D);
  if (choosesForRestart) return toggleForRestart(gui, boost);
  // The row is still within reach for a moment while it slides out.
  if (!gui.course.hasEnded()) useNow(gui, boost);
}

void buyBoost(Gui& gui, Boost boost, int count) {
  // Duskvale sells no boost C: what its third slot's shop sells, in play too, is the flying start.
  boost = boostInSlot(gui, boost);
  countKey(boost).add(count);
  click();
  CCNode& item = boostButton(gui, boost);
  setVisible({item.getChildByTag(boostTag::plus)}, false);
  showCount(item, countKey(boost).asInt(), true);
  makeQuickChoice(gui, boost);
}

}  // namespace tib
