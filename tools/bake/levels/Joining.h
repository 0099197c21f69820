#pragma once

#include "tools/bake/levels/Choice.h"

namespace tib::bake {

// Lays the pieces side by side, or one upon the other, and adds the camera's marks and the help. The map's
// remark says where each stretch begins. Of the spares before a run of floor, as many go in as fit. Throws a
// SourceError.
TileMap joinPieces(const LevelRecipe& recipe, const std::vector<Piece>& pieces, const Legend& legend);

}  // namespace tib::bake
