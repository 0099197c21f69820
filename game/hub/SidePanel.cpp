/*
 * Builds the panel that slides out to the left from behind the level preview. Depending on style
 * and edition it carries the league board, the hero's state, or both, and a button. The parts
 * become children of the panel, so they move and fade with it. `addSidePanel` needs the popup from
 * `buildPreview` and may shift it sideways.
 */
#include "game/hub/SidePanel.h"

#include <fmt/core.h>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/hub/League.h"
#include "game/hub/Portraits.h"
#include "game/hub/Widgets.h"

namespace tib::hub {
namespace {

void addBoardRow(const Hub& hub, CCNode& panel, const Standing& row, double y) {
  CCSprite* portrait = frameSprite(fmt::format("friendsFrame{}.png", row.frame));
  // The player's frame is a whole strip, which lights up the row.
  place(panel, portrait, hub.scaled(row.isPlayer() ? 46.5 : 16.5, y + 1), 1)->setScale(0.6f);
  addNumber(panel, std::to_string(row.place), hub.scaled(25, y - 5.5), 0.45f, 12);
  // The name is anchored at its left end and the points at their right end, so texts of any length
  // keep to their columns.
  addCaption(hub, panel, row.name, kabel(9.5), hub.scaled(31.5, y)).setAnchorPoint({0, 0.5});
  addCaption(hub, panel, std::to_string(row.points), kabel(9.5), hub.scaled(91, y)).setAnchorPoint({1, 0.5});
}

void addLeagueBoard(const Hub& hub, CCNode& panel, int leaguePoints) {
  double y = 153;
  for (const Standing& row : leagueBoard(leaguePoints)) {
    addBoardRow(hub, panel, row, y);
    y -= 25;
  }
}

void addShamrocks(const Hub& hub, CCNode& panel) {
  // The robot costume brings a fourth shamrock and a tighter row: 38, 60, 82, 104 instead of 45,
  // 70, 95.
  const bool hasFour = wornKey(Costume::robot).asBool();
  for (int i = 0; i < (hasFour ? 4 : 3); ++i) {
    const double x = hasFour ? 38 + 22 * i : 45 + 25 * i;
    // With 2 hearts the first two are lit. Below 1 the first three are all lit, and the fourth
    // needs exactly 4.
    const bool isLit = i == 3 ? hub.iHerz == 4 : hub.iHerz < 1 || i < hub.iHerz;
    addPicture(panel, "GUI_shamrock_01_Map.png", hub.scaled(x, 149), 0.65f, 12)->setOpacity(isLit ? 255 : 45);
  }
}

void addHeroState(const Hub& hub, CCNode& panel) {
  addShamrocks(hub, panel);
  addPicture(panel, "GUI_pinecone_01_Map.png", hub.scaled(85, 123), 0.85f, 12);
  addNumber(panel, fmt::format("{:02}", slot(1).pineCones.asInt()), hub.scaled(54, 123), 0.8f, 12);
  addPicture(panel, statusPicture(), hub.scaled(70, 83), 1.05f, 12);
}

CCMenuItem* addPanelButton(Hub& hub, CCNode& panel) {
  const bool dusk = hub.edition.dusk();
  CCMenuItem* button =
      dusk ? addButton(panel, "changeCharMap.png", {&hub, SELECTOR(Hub, pushRedChar)}, hub.scaled(69, 20), 1)
           : addButton(panel, "GC_more.png", {&hub, SELECTOR(Hub, pushHighscore)}, hub.scaled(49, 19), 1);
  button->setScale(dusk ? 0.95f : 0.78f);
  button->runAction(dusk ? pulse(0.99f, 0.95f) : pulse(1.02f, 1));
  // Stays disabled until the panel's own fade is over; `addSidePanel` enables it then.
  button->setIsEnabled(false);
  menuHolding(*button)->setOpacity(0);
  menuHolding(*button)->runAction(fadeIn(1));
  return button;
}

/// On a narrow screen the panel would slide past the left edge. The preview moves right by half of what is
/// missing, which still leaves its cross clear of the buttons at the right edge, and the panel slides that
/// much less, which still leaves its rows clear of the preview's frame. Answers the slide.
Point keepOnScreen(const Hub& hub, CCSprite& popup, const CCSprite& panel, Point slide) {
  // The panel's left edge after the slide, in the hub's coordinates: the popup's left edge, plus
  // the panel's place inside the popup, minus half the panel's scaled width.
  const double panelLeft = popup.position().x - popup.contentSize().width / 2 + panel.position().x + slide.x -
                           panel.contentSize().width * panel.scale() / 2;
  // The panel should end at least 2.5 design points from the edge. If 20 are missing, the popup
  // moves 10 to the right and the slide gets 10 shorter, which together brings the panel 20
  // further right.
  const double missing = hub.scaled(2.5, 0).x - panelLeft;
  if (missing <= 0) return slide;
  popup.setPosition(popup.position() + Point(missing / 2, 0));
  return slide + Point(missing / 2, 0);
}

}  // namespace

void addSidePanel(Hub& hub, int leaguePoints) {
  CCSprite& popup = *hub.preview.PopUpMap;
  // The z of -1 puts the panel behind the popup's frame, where it starts before sliding out.
  CCSprite* panel = addPicture(popup, hub.style.sidePanel, hub.fromCentreOf(popup, -102, 0), 1.2f, -1);
  if (hub.style.showsLeagueBoard) addLeagueBoard(hub, *panel, leaguePoints);
  if (hub.edition.dusk()) addHeroState(hub, *panel);
  const Ref<CCMenuItem> button = addPanelButton(hub, *panel);

  panel->setCascadeOpacityEnabled(true);
  panel->setOpacity(0);
  // The fade and the slide start together after a quarter of a second. The button answers after
  // 0.55 seconds, and the action's own reference keeps it alive until then.
  panel->runAction(sequence(delay(0.25), fadeIn(0.3), call([button] { button->setIsEnabled(true); })));
  // Measured while the panel is still at its starting place, as `keepOnScreen` adds the whole
  // slide itself.
  const Point slide = keepOnScreen(hub, popup, *panel, hub.scaled(-105, 0));
  panel->runAction(sequence(delay(0.25), hub.edition.dusk() ? easeOut(moveBy(0.5, slide), 2)
                                                            : moveBy(hub.style.sidePanelSlide, slide)));
  hub.preview.highscoreFake = panel;
  // Lets `coverPreview` hide the button's menu and `leaveForLevel` disable the button.
  hub.preview.FB_ButtonLevel = button;
}

}  // namespace tib::hub
