/*
 * Holds the one host that callers ask, falling back on a base object with the default answers.
 */
#include "engine/world/tilemap/TileMapHost.h"

namespace tib {
namespace {

TileMapHost* installed = nullptr;

}  // namespace

TileMapHost& TileMapHost::current() {
  static TileMapHost nobody;
  return installed ? *installed : nobody;
}

void TileMapHost::install(TileMapHost* host) { installed = host; }

}  // namespace tib
