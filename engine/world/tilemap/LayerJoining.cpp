/*
 * Joins each layer's cells to those of the parts loaded before it, by way of the save store. The
 * map asks once for the earlier cell count, then each layer reads its stored rows, puts them to
 * the left of its own and stores the wider result for the next part.
 */
#include "engine/world/tilemap/LayerJoining.h"

#include <algorithm>

#include "engine/world/tilemap/CCTMXMapInfo.h"
#include "engine/world/tilemap/TileMapHost.h"
#include "platform/storage/SaveStore.h"

namespace tib {
namespace {

constexpr size_t rows = 18;
constexpr std::string_view countingLayer = "Info";

/// The earlier parts' cells of one layer. Whatever the store lacks is empty.
class StoredCells {
public:
  StoredCells(const Value& entries, size_t expectedColumns) : _entries(entries), _columns(expectedColumns) {
    // A layer that the latest parts did not have was stored with shorter rows.
    const size_t cells = std::max<size_t>(entries.asArray().size(), 1) - 1;
    // Rows of the true stored width are needed to find a cell. If 80 columns are expected but 900
    // cells are stored, the width is 50 and columns 50 to 79 read as empty. With nothing stored it
    // is 0.
    if (cells % rows == 0) _columns = std::min(_columns, cells / rows);
  }

  uint32_t at(size_t column, size_t row) const {
    if (column >= _columns) return 0;
    // Entry 0 is the layer name, so cells begin at 1. The cast brings back flip flags that were
    // stored as a negative number.
    return static_cast<uint32_t>(_entries.at(static_cast<int64_t>(1 + row * _columns + column)).asInteger());
  }

private:
  const Value& _entries;
  size_t _columns;
};

void store(const std::string& layerName, const std::vector<uint32_t>& tiles) {
  ValueArray entries;
  entries.reserve(1 + tiles.size());
  entries.emplace_back(layerName);
  for (const uint32_t word : tiles) entries.emplace_back(static_cast<int32_t>(word));
  SaveStore::standard().set(joinedLayerKey(layerName), std::move(entries));
}

}  // namespace

std::string joinedLayerKey(std::string_view layerName) { return "JoinedLayer." + std::string(layerName); }

size_t cellsOfEarlierParts() {
  const TileMapHost& host = TileMapHost::current();
  // Either condition is enough to use the host's count.
  if (!host.inGame() && !host.mergeTileMaps()) return 0;
  // Clamped before the cast, since a negative count would become a huge size.
  return static_cast<size_t>(std::clamp<int64_t>(host.getMapSizeTiles(), 0, CCTMXMapInfo::maxCells));
}

void joinToEarlierParts(const std::string& layerName, size_t earlierCells, Size& size,
                        std::vector<uint32_t>& tiles) {
  if (size.height != rows) return;
  const size_t oldColumns = earlierCells / rows;
  const size_t newColumns = tiles.size() / rows;
  const StoredCells stored(SaveStore::standard().value(joinedLayerKey(layerName)), oldColumns);

  std::vector<uint32_t> joined;
  joined.reserve((oldColumns + newColumns) * rows);
  // Cells lie row by row, so the old and new columns must be interleaved in every row; appending
  // one block to the other would mix up the rows.
  for (size_t row = 0; row < rows; ++row) {
    for (size_t column = 0; column < oldColumns; ++column) joined.push_back(stored.at(column, row));
    for (size_t column = 0; column < newColumns; ++column) joined.push_back(tiles[row * newColumns + column]);
  }
  tiles = std::move(joined);
  size.width = static_cast<double>(oldColumns + newColumns);

  store(layerName, tiles);
  // Only one layer reports, so a map counts once. With 1440 earlier cells (80 columns) and 1080
  // new ones (60), the count becomes 2520.
  if (layerName == countingLayer) TileMapHost::current().setMapSizeTiles(static_cast<int>(tiles.size()));
}

}  // namespace tib
