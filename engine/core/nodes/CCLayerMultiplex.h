#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/nodes/CCLayer.h"

namespace tib {

/// Holds several layers and shows one at a time, the first to begin with.
class CCLayerMultiplex : public CCLayer {
public:
  using Layers = std::vector<Ref<CCLayer>>;

  /// Null when there is no first layer.
  static CCLayerMultiplex* layerWithArray(Layers layers);
  static CCLayerMultiplex* layerWithLayers(std::initializer_list<CCLayer*> layers);
  bool initWithArray(Layers layers);
  /// The list ends at its first null, if it has one.
  bool initWithLayers(std::initializer_list<CCLayer*> layers);

  /// Raises unless a layer is still held at that index.
  void switchTo(uint32_t index);
  /// Also lets go of the layer that was shown.
  void switchToAndReleaseMe(uint32_t index);

private:
  uint32_t _enabledLayer = 0;
  Layers _layers;
};

}  // namespace tib
