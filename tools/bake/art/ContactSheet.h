// Pages of pictures with their names, for looking the art over without running the game.
#pragma once

#include "tools/bake/art/Catalogue.h"

namespace tib::bake {

// Writes `file`, and further pages beside it as needed. Gives the paths of all.
std::vector<std::filesystem::path> writeContactSheets(const std::vector<Picture>& pictures,
                                                      const std::filesystem::path& file, int zoom);

}  // namespace tib::bake
