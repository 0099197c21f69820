/*
 * Works out the displayed colour and opacity of a node and hands them on to its children. A node's
 * real value is multiplied by what its parent passes down. If the node cascades, the result goes
 * to its children, which repeat the step, so a change travels down the tree.
 */
#include "engine/core/nodes/CCNodeRGBA.h"

namespace tib {
namespace {

// 255 leaves a channel as it is; 128 under 128 gives 16384 / 255, cut to 64.
uint8_t modulate(uint8_t own, uint8_t inherited) { return static_cast<uint8_t>(own * inherited / 255); }

void forEachTintedChild(const CCNode& node, auto&& visit) {
  for (size_t i = 0; i < node.childCount(); ++i) {
    // A child without the protocol is skipped, and the cascade does not reach below it.
    if (auto* child = dynamic_cast<CCRGBAProtocol*>(node.childAt(i))) visit(*child);
  }
}

}  // namespace

uint8_t Tint::inheritedOpacity(const CCNode& node) {
  const auto* parent = dynamic_cast<const CCRGBAProtocol*>(node.parent());
  return parent && parent->isCascadeOpacityEnabled() ? parent->displayedOpacity() : 255;
}

ccColor3B Tint::inheritedColor(const CCNode& node) {
  const auto* parent = dynamic_cast<const CCRGBAProtocol*>(node.parent());
  return parent && parent->isCascadeColorEnabled() ? parent->displayedColor() : ccWHITE;
}

void Tint::applyOpacity(uint8_t parentOpacity, const CCNode& node) {
  displayedOpacity = modulate(realOpacity, parentOpacity);
  if (!cascadeOpacityEnabled) return;
  forEachTintedChild(node, [&](CCRGBAProtocol& child) { child.updateDisplayedOpacity(displayedOpacity); });
}

void Tint::applyColor(ccColor3B parentColor, const CCNode& node) {
  displayedColor = {modulate(realColor.r, parentColor.r), modulate(realColor.g, parentColor.g),
                    modulate(realColor.b, parentColor.b)};
  if (!cascadeColorEnabled) return;
  forEachTintedChild(node, [&](CCRGBAProtocol& child) { child.updateDisplayedColor(displayedColor); });
}

}  // namespace tib
