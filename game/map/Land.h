#pragma once

#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Layout.h"

namespace tib::worldmap {

/// A layer of the map file. It may be missing, and any cell may be empty or outside it.
class Layer {
public:
  Layer() = default;
  explicit Layer(CCTMXLayer* layer) : _layer(layer) {}

  uint32_t gid(Point cell) const { return _layer ? _layer->tileGIDAt(cell) : 0; }
  /// Null where there is none.
  CCSprite* tile(Point cell) const { return _layer ? _layer->tileAt(cell) : nullptr; }
  /// The tile's bottom left corner, or the origin where there is none.
  Point position(Point cell) const { return gid(cell) != 0 ? _layer->positionAt(cell) : Point(); }
  void set(Point cell, uint32_t gid) const;
  void setOpacity(Point cell, uint8_t opacity) const;
  void hide(Point cell) const { setOpacity(cell, 0); }

private:
  Ref<CCTMXLayer> _layer;
};

/// From a cell to its neighbours. Rows count from the top.
inline constexpr Point above{0, -1};
inline constexpr Point below{0, 1};
inline constexpr Point beside{1, 0};

/// The tile map and its layers.
struct Land {
  Ref<CCTMXTiledMap> WorldMap;
  Layer Levels, GoldPot, Information, Deko, Bridge, Main, BG, BG2, Water, City, DekoFog;
  Layer Pfad;  ///< The paths.
  double systemScaleHD = 1;
  double tileSide = 0;  ///< Points.

  static Land load(const Layout& layout);

  int number(Point cell) const { return static_cast<int>(Information.gid(cell)); }
  bool isAlternative(Point cell) const;
  /// Where a level's button stands.
  Point pathCentre(Point cell) const { return Pfad.position(cell) + Point(tileSide, tileSide) / 2; }

  /// Row by row from the top.
  void forEachCell(auto&& visit) const {
    const Size cells = WorldMap->mapSize();
    for (int y = 0; y < cells.height; ++y) {
      for (int x = 0; x < cells.width; ++x) visit(Point(x, y));
    }
  }
};

}  // namespace tib::worldmap
