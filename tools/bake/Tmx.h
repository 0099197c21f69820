#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tib::bake {

// The <layer> element of a TMX file. `cells` are gids, row by row from the top.
std::string tmxLayer(const std::string& name, int columns, const std::vector<uint32_t>& cells);

}  // namespace tib::bake
