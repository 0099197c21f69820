/*
 * Finds what can be pressed by walking the running scene, each parent before its children, and
 * then the window's overlays. The list is reversed at the end, so what was collected last comes
 * first. `liveButton` searches that list and stops at the first match.
 */
#include "tools/playtest/Buttons.h"

#include <algorithm>

#include "engine/core/director/CCDirector.h"
#include "engine/core/nodes/CCScene.h"
#include "engine/render/menus/CCMenu.h"
#include "engine/render/menus/CCMenuItem.h"
#include "platform/host/Application.h"
#include "platform/host/Window.h"

namespace tib {
namespace {

// The item must sit directly in a menu, and both must be enabled.
bool takesTouches(const CCMenuItem& item) {
  const auto* menu = dynamic_cast<const CCMenu*>(item.parent());
  return item.isEnabled() && menu && menu->enabled() && menu->isTouchEnabled();
}

void collectItems(CCNode& node, std::vector<LiveButton>& buttons) {
  // An invisible node hides everything below it, so its children are not visited.
  if (!node.visible()) return;
  if (auto* item = dynamic_cast<CCMenuItem*>(&node); item && takesTouches(*item)) {
    const Point middle = item->convertToWorldSpace(item->activeArea().centre());
    const Rect screen({}, CCDirector::sharedDirector()->winSize());
    if (screen.contains(middle))
      buttons.push_back({std::string(item->actionName()), middle, item->tag(), item});
  }
  for (size_t i = 0; i < node.childCount(); ++i) collectItems(*node.childAt(i), buttons);
}

void collectAnswers(const Overlay& overlay, std::vector<LiveButton>& buttons) {
  for (const auto& [name, frame] : overlay.answers()) {
    const Point middle = overlay.frame().origin + frame.centre();
    // Converted so that answers and menu items give their middles in the same coordinates.
    buttons.push_back({name, CCDirector::sharedDirector()->convertToGL(middle)});
  }
}

std::string_view firstKeyword(std::string_view name) { return name.substr(0, name.find(':')); }

}  // namespace

std::vector<LiveButton> liveButtons() {
  std::vector<LiveButton> buttons;
  const Window* window = Application::shared().keyWindow();
  if (!window) return buttons;
  if (CCScene* scene = CCDirector::sharedDirector()->runningScene()) collectItems(*scene, buttons);
  for (const Overlay* overlay : window->overlays()) {
    if (overlay->isHidden()) continue;
    // Drops the scene's buttons and those of earlier overlays, before this one's answers are
    // added; later overlays can still add theirs.
    if (overlay->isModal()) buttons.clear();
    collectAnswers(*overlay, buttons);
  }
  std::ranges::reverse(buttons);
  return buttons;
}

// A sheet's answer keeps the default tag, so asking for tag 0 can match it too.
std::optional<LiveButton> liveButton(std::string_view name, std::optional<int64_t> tag) {
  for (const LiveButton& button : liveButtons()) {
    if (firstKeyword(button.name) == firstKeyword(name) && (!tag || button.tag == *tag)) return button;
  }
  return std::nullopt;
}

}  // namespace tib
