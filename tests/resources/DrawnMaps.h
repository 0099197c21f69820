#pragma once

// Small maps drawn in rows of text, for the tests of the map rules.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/Edition.h"
#include "tools/bake/levels/Drops.h"

namespace tib {

/// A map drawn in rows of text, a character a cell from the top row down; a row shorter than the first is
/// empty beyond its end. `gidOf` says what a character puts in a layer.
inline bake::DropMap drawnMap(const Edition& edition, const std::vector<std::string>& rows,
                              const std::function<Gid(std::string_view layer, char cell)>& gidOf) {
  return bake::DropMap(edition, static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                       [&](const char* layer, int x, int y) -> Gid {
                         const std::string& row = rows[static_cast<size_t>(y)];
                         return gidOf(layer, x < std::ssize(row) ? row[static_cast<size_t>(x)] : ' ');
                       });
}

}  // namespace tib
