#pragma once

#include <fmt/format.h>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/gui/Gui.h"

// The vocabulary in which the display and the panels are written. Lists of nodes may hold nulls.

/// A button's action that calls `function(gui)`, and goes by that name.
#define GUI_ACTION(gui, function) ::tib::MenuAction([&gui] { function(gui); }, #function)

namespace tib {

class MyNavigationController;

using NodeList = std::initializer_list<CCNode*>;

inline constexpr Point outOfSight{0, 9999};
inline constexpr double slideSeconds = 0.45;
inline constexpr int shopZ = 99;

/// A point of the 480 by 320 design screen.
Point dp(double x, double y);

void setOpacity(NodeList nodes, uint8_t opacity);
void stopActions(NodeList nodes);
void nudge(NodeList nodes, Point offset);
void setScaleXY(CCNode& node, float x, float y);
/// Makes the nodes transparent, and fades them in after a while.
void appear(NodeList nodes, double wait = 1.1, double seconds = 0.6);
/// The same, but only up to `opacity`.
void appearDimly(NodeList nodes, uint8_t opacity, double wait = 1.1);
/// Replaces the node's running slide, so that slides never add up.
void slideTo(CCNode& node, Point position, double seconds = slideSeconds);
void slideAlong(CCNode& node, CCActionInterval* way);

/// Takes the nodes off the screen and empties the fields.
template <class... Nodes>
void dismiss(Ref<Nodes>&... fields) {
  ((fields ? fields->removeFromParent() : void(), fields = nullptr), ...);
}

/// `name` is a frame or a file.
CCMenuItemSprite* button(std::string_view name, MenuAction action);
void setPicture(CCMenuItemSprite& item, std::string_view name);
/// In a menu of its own, which it answers.
CCMenu* addButton(CCNode& parent, CCMenuItem* item, Point position, int64_t z);
CCLabelBMFont* scaledLabel(std::string_view text, float scale);
/// "Welt" gives "Welt_German.png", "Welt_EnglishA.png" and so on.
std::string translated(const Gui& gui, std::string_view base);

void click();
MyNavigationController& shell();

}  // namespace tib
