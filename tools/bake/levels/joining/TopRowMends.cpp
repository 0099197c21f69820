#include "tools/bake/levels/TopRow.h"
#include "tools/bake/levels/joining/Joiner.h"

namespace tib::bake::joining {

bool Joiner::findTopRowMends(const TileMap& map, Mends& mends) const {
  bool isNew = false;
  for (const Edition& edition : editionsOf(_recipe)) {
    const DropMap view(edition, map.columns(), map.rows(),
                       [&](const char* layer, int x, int y) { return map.at(layer, x, y); });
    for (const HiddenAtTop& hidden : hiddenAtTop(view)) {
      // What the rules count as a hazard may be a walker of the cast: a spike beetle crawls round walls.
      if (!hidden.what.starts_with("enemy") && !hidden.what.starts_with("hazard (Info")) continue;
      const int row = map.rows() - 1 - hidden.row;
      for (const Place cell : _castLaid) {
        if (cell.x == hidden.column && cell.y == row)
          isNew = mends.castIfRoom.insert({cell.x, cell.y}).second || isNew;
      }
    }
  }
  return isNew;
}

}  // namespace tib::bake::joining
