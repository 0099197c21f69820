#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

// A daily challenge is made of part maps that are loaded one after the other. Each layer puts the columns
// of the earlier parts, which wait in the save store, to the left of its own, so the last map holds them all.

namespace tib {

/// The save key of a layer's joined cells: its name, then one signed word for each cell. The level removes
/// these keys before the first part of a run.
std::string joinedLayerKey(std::string_view layerName);

/// The host's count of joined cells, within sane bounds. Ask once for each map, before its first layer: the
/// layer "Info" raises the count. 0 outside a level.
size_t cellsOfEarlierParts();

/// Widens `size` and `tiles` by the earlier parts, and stores the result for the next. A layer that is not
/// 18 cells high stays as it is.
void joinToEarlierParts(const std::string& layerName, size_t earlierCells, Size& size,
                        std::vector<uint32_t>& tiles);

}  // namespace tib
