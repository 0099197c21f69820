/*
 * Loads the tile map and wraps its layers so that a missing layer or an empty cell needs no check
 * by the caller. `Land::load` also works out the side of a tile in points, on which `pathCentre`
 * relies.
 */
#include "game/map/Land.h"

#include "engine/render/textures/CCTexture2D.h"
#include "game/map/Gids.h"
#include "platform/host/Device.h"

namespace tib::worldmap {
namespace {

double screenScale() {
  // A phone 1334 pixels wide counts as 2, while one of exactly 1136 keeps the device's own scale.
  const Device& device = Device::current();
  return device.isTablet() || device.screenSizeInPixels().width > 1136 ? 2 : device.screenScale;
}

}  // namespace

void Layer::set(Point cell, uint32_t gid) const {
  if (_layer) _layer->setTileGID(gid, cell);
}

void Layer::setOpacity(Point cell, uint8_t opacity) const {
  if (CCSprite* sprite = tile(cell)) sprite->setOpacity(opacity);
}

Land Land::load(const Layout& layout) {
  Land land;
  land.WorldMap = CCTMXTiledMap::tiledMapWithTMXFile("WorldMap.tmx");
  land.systemScaleHD = screenScale();
  // A tile of 128 pixels at scale 2 is 64 points, times the layout's factor.
  land.tileSide = land.WorldMap->tileSize().width / land.systemScaleHD * layout.iPadFactor;

  const auto layer = [&](std::string_view name, bool visible = true) {
    CCTMXLayer* found = land.WorldMap->layerNamed(name);
    if (found) found->setVisible(visible);
    if (found && found->texture()) found->texture()->setAntiAliasTexParameters();
    return Layer(found);
  };
  // These three are not drawn, but their cells can still be read.
  land.Levels = layer("Levels", false);
  land.Information = layer("Information", false);
  land.DekoFog = layer("DekoFog", false);
  land.GoldPot = layer("GoldPot");
  land.Deko = layer("Deko");
  land.Pfad = layer("Pfad");
  land.Bridge = layer("Bridge");
  land.Main = layer("Main");
  land.BG = layer("BG");
  land.BG2 = layer("BG2");
  land.Water = layer("Water");
  land.City = layer("City Layer");
  return land;
}

bool Land::isAlternative(Point cell) const { return City.gid(cell) == gid::alternativeRoute; }

}  // namespace tib::worldmap
