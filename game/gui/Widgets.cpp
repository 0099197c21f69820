/*
 * Small helpers that build, place, fade and slide nodes for the display and the panels. The list
 * functions go through `forEach`, which skips nulls, so callers can pass optional nodes unchecked.
 * Slides share one action tag, by which a new slide finds and replaces the old one.
 */
#include "game/gui/Widgets.h"

#include "engine/core/math/PointMath.h"
#include "game/shell/MyNavigationController.h"

namespace tib {
namespace {

// Marks a slide among a node's actions, so that stopping it leaves a pulse or a fade running.
constexpr int slideTag = 8001;

void forEach(NodeList nodes, auto&& visit) {
  for (CCNode* node : nodes) {
    if (node) visit(*node);
  }
}

}  // namespace

Point dp(double x, double y) { return designPointToScreen({x, y}); }

void setOpacity(NodeList nodes, uint8_t opacity) {
  // The cast is to a reference, so a node without `CCRGBAProtocol` throws `std::bad_cast`.
  forEach(nodes, [&](CCNode& node) { dynamic_cast<CCRGBAProtocol&>(node).setOpacity(opacity); });
}

void stopActions(NodeList nodes) {
  forEach(nodes, [](CCNode& node) { node.stopAllActions(); });
}

void nudge(NodeList nodes, Point offset) {
  forEach(nodes, [&](CCNode& node) { node.setPosition(node.position() + offset); });
}

void setScaleXY(CCNode& node, float x, float y) {
  node.setScaleX(x);
  node.setScaleY(y);
}

void appear(NodeList nodes, double wait, double seconds) {
  // Set at once, because the nodes would otherwise stay visible during the wait and then jump to
  // transparent.
  setOpacity(nodes, 0);
  forEach(nodes, [&](CCNode& node) { node.runAction(sequence(delay(wait), fadeIn(seconds))); });
}

void appearDimly(NodeList nodes, uint8_t opacity, double wait) {
  setOpacity(nodes, 0);
  forEach(nodes, [&](CCNode& node) { node.runAction(sequence(delay(wait), fadeTo(0.6, opacity))); });
}

void slideTo(CCNode& node, Point position, double seconds) { slideAlong(node, moveTo(seconds, position)); }

// The old slide is stopped before the new one starts; the other way round, the tag could match the
// new one. `way` may be a whole sequence, and then its delay is replaced along with it.
void slideAlong(CCNode& node, CCActionInterval* way) {
  node.stopActionByTag(slideTag);
  node.runAction(tagged(way, slideTag));
}

CCMenuItemSprite* button(std::string_view name, MenuAction action) {
  // Each state gets a sprite of its own, since a node can have only one parent.
  return CCMenuItemSprite::itemWithNormalSprite(frameSprite(name), frameSprite(name), std::move(action));
}

void setPicture(CCMenuItemSprite& item, std::string_view name) {
  item.setNormalImage(frameSprite(name));
  item.setSelectedImage(frameSprite(name));
  // New pictures learn the button's opacity only when it is set.
  item.setOpacity(item.opacity());
}

CCMenu* addButton(CCNode& parent, CCMenuItem* item, Point position, int64_t z) {
  item->setPosition(position);
  // The menu stands at the parent's origin, so the item's position counts in the parent's
  // coordinates.
  return place(parent, menuOf({item}), {}, z);
}

CCLabelBMFont* scaledLabel(std::string_view text, float scale) {
  CCLabelBMFont* label = numberLabel(text);
  label->setScale(scale);
  return label;
}

std::string translated(const Gui& gui, std::string_view base) {
  const std::string code = key::language.asText();
  // Any code besides GER and ENG, an empty one included, falls through to French.
  const char* language = code == "GER" ? "German" : code == "ENG" ? "English" : "French";
  return gui.skinned(fmt::format("{}_{}", base, language));
}

void click() { playEffect("Button.caf"); }

MyNavigationController& shell() { return *MyNavigationController::current(); }

}  // namespace tib
