/*
 * Shows the popup in which boosts are ticked before a restart, from the pause menu or after a game
 * over. It makes no boost buttons of its own: `borrowSlot` moves the row's A, B and C over the
 * popup and adds a tick and a plus, while D is hidden. Closing takes these changes back through
 * `returnSlots`, and the play button hands over to `pushRestart`. The buttons stay children of the
 * row's menu throughout, so removing the popup doesn't remove them.
 */
#include "game/gui/Saving.h"
#include "game/gui/Widgets.h"
#include "game/gui/boosts/BoostButtons.h"
#include "game/gui/display/Display.h"
#include "game/gui/panels/Panels.h"
#include "game/shell/MyNavigationController.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

constexpr int popupZ = 10;
constexpr Boost slots[] = {Boost::A, Boost::B, Boost::C};

// Measures from the popup's centre, and needs `PopUpMapBoost` to be set.
Point inPopup(const Gui& gui, double x, double y) {
  return gui.boosts.PopUpMapBoost->contentSize().centre() + gui.scaled(x, y);
}

// The heart stays whole unless `minusHeart` is visible; then it fades to a shadow under two
// separate halves.
void addHeart(const Gui& gui) {
  CCSprite& popup = *gui.boosts.PopUpMapBoost;
  CCSprite* heart = place(popup, fileSprite("heartFull.png"), inPopup(gui, 88, 77), 10);
  heart->setScale(1.55f);
  if (!gui.shared.minusHeart->visible()) return;
  heart->setOpacity(30);
  for (const int side : {-1, 1}) place(popup, heartHalf(gui, side, 1.5, 350), heart->position(), 11);
}

// Sits in the item's bottom right corner. The tag is what `returnSlots` removes it by, and what
// the tick is found by when the boost is pressed.
CCSprite* addMark(const Gui& gui, CCNode& item, std::string_view file, int tag) {
  CCSprite* mark = fileSprite(file);
  mark->setScale(1.2f);
  mark->setPosition(Point(item.contentSize().width, 0) + gui.scaled(-10, 10));
  item.addChild(mark, 11, tag);
  return mark;
}

void borrowSlot(const Gui& gui, Boost slot, double x) {
  const Boost boost = boostInSlot(gui, slot);
  const bool isAvailable = availableKey(boost).asBool();
  const int stock = countKey(boost).asInt();
  CCMenuItemSprite& item = boostButton(gui, slot);
  // Ends a slide that is still running, which would otherwise pull the button away from the popup.
  item.stopAllActions();
  item.runAction(pulse(1.03f, 0.97f));
  item.setPosition(gui.fromCentre(x, -35));
  setPicture(item, isAvailable ? "BoostBackButtonMap.png" : "BoostBackButtonMapDis.png");
  showTexture(static_cast<CCSprite&>(*item.getChildByTag(boostTag::picture)), boostPicture(boost));
  showCount(item, stock);
  layOutBoostButton(gui, item, {1, {10, -10}, 1, {8, -8}, 0.9f});

  CCSprite* tick = addMark(gui, item, "BoostSelect.png", boostTag::tick);
  // Opacity says whether the boost is chosen, and visibility whether it is available. A press
  // changes only the opacity, so an unavailable boost never shows a tick.
  tick->setOpacity(selectedKey(boost).asBool() ? 255 : 0);
  tick->setVisible(isAvailable);
  // The plus marks an available boost with no stock, where a press opens the shop instead of
  // ticking.
  addMark(gui, item, "BoostAdd.png", boostTag::plus)->setVisible(isAvailable && stock == 0);
}

void returnSlots(Gui& gui) {
  for (const Boost slot : slots) {
    // Tick and plus are added anew at each opening, so leaving them would pile up children with
    // the same tag.
    boostButton(gui, slot).removeChildByTag(boostTag::tick);
    boostButton(gui, slot).removeChildByTag(boostTag::plus);
    // Brings back the small layout and the row's background; the position is settled below.
    resetBoostButton(gui, slot);
  }
  boostButton(gui, Boost::D).setVisible(true);
  // In a pause the row drops back into the pause menu at 88 from the left. After a game over the
  // buttons, D included, go back to their places in the display.
  if (!gui.course.bGameOver) return dropBoostRow(gui, 88, 23);
  for (CCNode* item : gui.boosts.ButtonBoost) {
    returnToDisplay(gui, *item);
    item->runAction(pulse(1.1f, 1.05f));
  }
}

/// The game-over panel's preview of the run stands higher than the popup, so it is hidden while the popup is
/// open; where the panel has no preview, there is nothing to hide.
void showRunPreview(const Gui& gui, bool shows) {
  const Gui::Video& video = gui.video;
  if (!video.videoFrame) return;
  setVisible({video.videoFrame.get(), video.videoPreviewSprite.get(), video.emptyPreview.get(),
              video.buttonPlayShareMenu.get()},
             shows);
}

void pushRestartMenuClose(Gui& gui) {
  logProgress("pushRestartMenuClose");
  click();
  dismiss(gui.boosts.PopUpMapBoost);
  showRunPreview(gui, true);
  // Pairs with the switch-off in `createRestartBoostMenu`; without it the pause menu would stay
  // dead after closing.
  gui.shared.PauseMenu->setTouchEnabled(true);
  returnPurse(gui);
  if (gui.course.bGameOver) placeGemsOnPanel(gui);
  returnSlots(gui);
  // A run that has ended gets its ads back through `enableAds`, a merely paused one through
  // `enableAdsBreak`.
  gui.course.hasEnded() ? shell().enableAds() : shell().enableAdsBreak();
}

}  // namespace

// Whatever is hidden, borrowed or switched off here has to be given back by
// `pushRestartMenuClose`, so a change to one usually needs its counterpart in the other.
void createRestartBoostMenu(Gui& gui) {
  logProgress("createRestartBoostMenu");
  click();
  shell().disableAds();
  boostButton(gui, Boost::D).setVisible(false);
  // A row still due to drop into the pause menu would otherwise move the buttons after they have
  // been borrowed.
  gui.layer.stopActionByTag(boostDropTag);

  CCSprite& popup = *gui.add(fileSprite("PopUpMapBig.png"), gui.fromCentre(0, -15), popupZ);
  // Set before anything is placed, since `inPopup` below reads the popup's size from this field.
  gui.boosts.PopUpMapBoost = &popup;
  // A z of -1 draws the shade behind the popup's own picture, yet over everything that lies under
  // the popup.
  place(popup, CCLayerColor::layerWithColor({0, 0, 0, 185}, 2 * gui.W(), 2 * gui.H()),
        inPopup(gui, 0, 0) - gui.layout.centre(), -1);
  CCMenuItem* close = button("ButtonXMap.png", GUI_ACTION(gui, pushRestartMenuClose));
  addButton(popup, close, inPopup(gui, 147, 121), 6);
  close->runAction(pulse(1.04f, 0.96f));
  place(popup, scaledLabel(levelTitle(gui), 0.95f), inPopup(gui, -4.5, 122.5));

  setVisible({gui.display.CoinAnimation, gui.display.CoinsLabel}, false);
  placeGemsInRestartPopup(gui);
  // A game over shows no heart here.
  if (!gui.course.bGameOver) addHeart(gui);
  place(popup, fileSprite("chooseBoost.png"), inPopup(gui, 0, 26), 10)->setScale(1.2f);

  // A, B and C count 1 to 3, so they stand at -80, 0 and 80 from the centre.
  for (const Boost slot : slots) borrowSlot(gui, slot, 80 * (static_cast<int>(slot) - 2));
  // The borrowed buttons still belong to the row's menu, which was built at z 3 and would lie
  // beneath the popup at 10.
  gui.layer.reorderChild(gui.boosts.BoostMenu, popupZ);
  // Keeps presses on the popup from reaching the pause menu behind it.
  gui.shared.PauseMenu->setTouchEnabled(false);
  showRunPreview(gui, false);

  // The picture file, as on the map: the title's frame of that name is blank under its own lettering.
  CCMenuItem* play = CCMenuItemSprite::itemWithNormalSprite(
      fileSprite("Button_Play.png"), fileSprite("Button_Play.png"), GUI_ACTION(gui, pushRestart));
  addButton(popup, play, inPopup(gui, 0, -92), 10);
  play->runAction(pulse(1.08f, 1.02f));
}

}  // namespace tib
