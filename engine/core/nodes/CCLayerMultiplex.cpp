/*
 * Owns a list of layers, of which just the shown one is a child of this node. Switching detaches
 * that child and attaches another, while the list keeps the detached layer alive.
 */
#include "engine/core/nodes/CCLayerMultiplex.h"

#include <algorithm>

#include "platform/base/Exception.h"

namespace tib {

CCLayerMultiplex* CCLayerMultiplex::layerWithArray(Layers layers) {
  return TIB_CREATE(CCLayerMultiplex, initWithArray(std::move(layers)));
}

CCLayerMultiplex* CCLayerMultiplex::layerWithLayers(std::initializer_list<CCLayer*> layers) {
  return TIB_CREATE(CCLayerMultiplex, initWithLayers(layers));
}

bool CCLayerMultiplex::initWithArray(Layers layers) {
  if (layers.empty() || !layers.front() || !CCLayer::init()) return false;
  _layers = std::move(layers);
  addChild(_layers.front());
  return true;
}

bool CCLayerMultiplex::initWithLayers(std::initializer_list<CCLayer*> layers) {
  // A list of a, b, null, c keeps a and b; one that starts with null becomes empty and fails the
  // initialisation.
  return initWithArray({layers.begin(), std::ranges::find(layers, nullptr)});
}

void CCLayerMultiplex::switchTo(uint32_t index) {
  // Checked before anything is detached, so a bad index leaves the shown layer in place.
  if (index >= _layers.size() || !_layers[index])
    throw Exception("CCLayerMultiplex", "no layer at that index");
  removeChild(_layers[_enabledLayer], true);
  _enabledLayer = index;
  addChild(_layers[index]);
}

void CCLayerMultiplex::switchToAndReleaseMe(uint32_t index) {
  if (index == _enabledLayer) throw Exception("CCLayerMultiplex", "cannot show the layer that it gives away");
  // Saved because `switchTo` overwrites `_enabledLayer`. The emptied slot stays in the list, so
  // the other indices remain valid.
  const uint32_t shown = _enabledLayer;
  switchTo(index);
  // The layer may be the caller.
  autorelease(std::exchange(_layers[shown], nullptr).get());
}

}  // namespace tib
