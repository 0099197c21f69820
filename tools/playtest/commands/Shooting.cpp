// Commands that write pictures.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/director/CCDirector.h"
#include "engine/core/math/MatrixStack.h"
#include "engine/core/nodes/CCLayerGradient.h"
#include "engine/render/shaders/GLStateCache.h"
#include "engine/render/textures/CCTexture2D.h"
#include "engine/render/textures/CCTextureCache.h"
#include "engine/world/tilemap/CCTMXLayer.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Edition.h"
#include "game/common/Nodes.h"
#include "game/level/build/Liquids.h"
#include "game/level/objects/gameWater.h"
#include "game/level/setup/MapChoice.h"
#include "game/level/setup/Sheets.h"
#include "game/level/state/Gids.h"
#include "game/shell/EngineSetup.h"
#include "game/shell/GameCenterManager.h"
#include "platform/host/GL.h"
#include "platform/storage/Files.h"
#include "tools/playtest/Command.h"

namespace tib {
namespace {

/// A map can be wider than any framebuffer, so it is drawn in squares of this many pixels.
constexpr int patchSide = 1024;
constexpr double mostPixels = 1 << 28;

/// Sends the engine's drawing to a square of its own for as long as it exists.
class Patch {
public:
  Patch() {
    glGenRenderbuffers(1, &_renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _renderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, patchSide, patchSide);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _renderbuffer);
    glClearColor(0, 0, 0, 0);
    glViewport(0, 0, patchSide, patchSide);
    // Water over the clear background stays as translucent as it is, and a shade over terrain leaves it
    // opaque.
    glCacheAddUpCoverage(true);
  }

  ~Patch() {
    glCacheAddUpCoverage(false);
    glBindFramebuffer(GL_FRAMEBUFFER, _screenFramebuffer);
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_renderbuffer);
    CCDirector::sharedDirector()->setGLDefaultValues();
  }

  /// Fills the square of `image` that begins at that pixel, bottom row first.
  void draw(CCNode& node, Image& image, int left, int bottom) {
    const Rect shown = Rect(left, bottom, patchSide, patchSide) / ccContentScaleFactor;
    kmMat4 ortho;
    ccMatrixStackSelectMode(MatrixMode::projection);
    ccMatrixStackLoadIdentity();
    ccMatrixStackMultiply(
        ccMat4MakeOrtho(ortho, shown.minX(), shown.maxX(), shown.minY(), shown.maxY(), -1e6, 1e6));
    ccMatrixStackSelectMode(MatrixMode::modelView);
    glClear(GL_COLOR_BUFFER_BIT);
    node.visit();
    for (int row = 0; row < std::min(patchSide, image.height - bottom); ++row) {
      glReadPixels(0, row, std::min(patchSide, image.width - left), 1, GL_RGBA, GL_UNSIGNED_BYTE,
                   image.pixel(left, bottom + row));
    }
  }

private:
  GLint _screenFramebuffer = glInteger(GL_FRAMEBUFFER_BINDING);
  GLuint _framebuffer = 0;
  GLuint _renderbuffer = 0;
};

/// How the level shows a block that it draws as a sprite of its own, where the tile set has no picture.
struct BlockPicture {
  std::string frame;
  std::string stroke;  ///< Drawn under the block, when not empty.
  Point anchor = {0.5, 0.5};
  bool isStone = false;
};

std::optional<BlockPicture> blockPicture(Edition edition, Gid item) {
  const bool dusk = edition.dusk();
  if (item == gid::itemBlock)
    return BlockPicture{"Item_block_normal_01.png", {}, dusk ? Point(0.5, 0.375) : Point(0.5, 0.5), false};
  if (item == gid::randomBlock)
    return BlockPicture{
        edition.picture("Item_block_Random_01"), {}, dusk ? Point(0.5, 0.375) : Point(0.5, 0.5), false};
  // Stones take one of several pictures by chance; the first is the one every look has.
  if (item == gid::stone) return BlockPicture{"stone_normal01_01.png", {}, {0.5, 0.5}, true};
  if (item == gid::damagedStone)
    return BlockPicture{"stone_normal_damaged_01.png", {}, dusk ? Point(0.5, 0.65) : Point(0.5, 0.5), true};
  if (item == gid::vanishingBlock && dusk)
    return BlockPicture{"Disappearing_Tile_Texture.png", "Disappearing_Tile_Stroke.png", {0.5, 0.65}, true};
  return std::nullopt;
}

/// Puts in the blocks that a level places as sprites when it starts, over the cells of the layer "Items".
void addBlocks(CCTMXTiledMap& map, Edition edition) {
  CCTMXLayer* items = map.layerNamed("Items");
  if (!items) return;
  const CCTMXLayer* info = map.layerNamed("Info");
  loadObjectSheets(edition);
  const Size cells = items->layerSize();
  // In points; the map's own tile size is in the pixels of its file.
  const Size tile(map.contentSize().width / cells.width, map.contentSize().height / cells.height);
  // The sheets are those of the device, whose item block fills one tile of the map that a name finds. A map
  // given by its path may have other tiles, and its blocks grow or shrink with them.
  const double scale = tile.width / frameSprite("Item_block_normal_01.png")->contentSize().width;
  for (int x = 0; x < cells.width; ++x) {
    for (int y = 0; y < cells.height; ++y) {
      const Point cell(x, y);
      const Gid item = items->tileGIDAt(cell);
      const Gid mark = info ? info->tileGIDAt(cell) : 0;
      // A colour block starts hidden, shown by the tile of its colour until its switch is pressed.
      if (item == gid::itemBlock && edition.dusk() && mark >= mark::firstColour && mark <= mark::lastColour) {
        items->setTileGID(gid::firstHiddenBlock + (mark - mark::firstColour), cell);
        continue;
      }
      const std::optional<BlockPicture> picture = blockPicture(edition, item);
      if (!picture) continue;
      const Point centre((x + 0.5) * tile.width,
                         (cells.height - y - 0.5 + (picture->isStone ? 0.15 : 0)) * tile.height);
      CCSprite* block = place(map, frameSprite(picture->frame), centre, 1 << 20);
      block->setAnchorPoint(picture->anchor);
      block->setScale(static_cast<float>(scale));
      if (!picture->stroke.empty())
        place(*block, frameSprite(picture->stroke), block->contentSize().centre(), -1);
    }
  }
}

/// Gives the layers the order in which the level draws them, the marks of "Info" over everything.
void orderLayers(CCTMXTiledMap& map) {
  const std::pair<const char*, int64_t> order[] = {{"BackCol3", -3},   {"BackCol2", -2}, {"BackCol1", -1},
                                                   {"Waterbridge", 0}, {"Bonus", 1},     {"Items", 2},
                                                   {"Info", 1 << 19}};
  for (const auto& [name, z] : order) {
    if (CCTMXLayer* layer = map.layerNamed(name)) map.reorderChild(layer, z);
  }
}

/// Puts in the water and the lava that the level lays over the cells of the layer "Waterbridge", as they
/// stand when it starts.
void addLiquids(CCTMXTiledMap& map, Edition edition, int performance) {
  const TileLayer bridges{map.layerNamed("Waterbridge")};
  const CCTMXLayer* items = map.layerNamed("Items");
  if (!bridges.node) return;
  loadObjectSheets(edition);
  const Size cells = bridges.node->layerSize();
  const int rows = static_cast<int>(cells.height);
  const float ts = static_cast<float>(map.contentSize().width / cells.width);
  const float tf = ts / 27;
  const uint32_t look = lookOfTileSet(
      std::filesystem::path(
          CCTextureCache::sharedTextureCache()->getTexturePath(items ? items->texture() : nullptr))
          .filename()
          .string(),
      edition);
  // The whole map is on the screen, so no bubble or surface point is hidden.
  const WaterSetting setting{ts, performance, edition.dusk(), false, map.contentSize()};
  const CCTexture2DPixelFormat format = CCTexture2D::defaultAlphaPixelFormat();
  CCTexture2D* waterSheet =
      edition.is(1) ? CCTextureCache::sharedTextureCache()->addImage("Water.png") : nullptr;

  for (int x = 0; x < cells.width; ++x) {
    for (int y = 0; y < rows; ++y) {
      const Cell cell{x, y};
      const Point corner = Point(x, rows - y) * ts;
      if (bridges.at(cell) == bridge::lavaSurface)
        place(map, lavaSurface(edition), lavaSurfacePosition(cell, rows, edition, ts, tf), 0);
      if (waterSheet && bridges.at(cell) == bridge::waterSurface)
        place(map, CCSprite::spriteWithTexture(waterSheet, waterTileRect(tf)), waterTilePosition(cell, tf),
              0);
      const std::optional<WaterRegion> region = waterRegionAt(bridges, cell, edition, look);
      if (!region) continue;
      if (region->furtherCells > 0) {
        // The level lays the bands on its own layer, which holds the map at z 1: those under the map go
        // under every layer, those over it over the terrain. They stand a tile right of the map's cells.
        for (const WaterBand& band : waterBands(*region, edition, look, performance, ts))
          place(map, band.layer.get(), corner + (band.at + Point(1, 0)) * ts, band.z < 1 ? -4 : 1 << 18);
      }
      if (gameWater* surface = waterSurface(*region, look, ts, setting)) {
        place(map, surface, corner + waterSurfaceAt * ts, region->z);
        surface->update(0);  // It places its points on the first frame.
      }
    }
  }
  CCTexture2D::setDefaultAlphaPixelFormat(format);
}

/// The save holds the edition only once the game has launched.
Edition editionOf(const Playtest& playtest) {
  if (playtest.isLaunched()) return Edition::current();
  const std::string& name = playtest.options().edition;
  if (name == "duskvale") return {3, true};
  return {name == "2" ? 2 : name == "3" ? 3 : 1, false};
}

Image pictureOfMap(const std::string& name, Edition edition, int performance) {
  // The engine never looks in the working directory.
  const std::string file = fileExists(name) ? std::filesystem::absolute(name).string() : name;
  CCTMXTiledMap* map = CCTMXTiledMap::tiledMapWithTMXFile(file);
  const Size pixels = map ? map->contentSize() * ccContentScaleFactor : Size();
  if (pixels.width < 1 || pixels.height < 1) Playtest::fail(name + " is no map with a visible layer");
  if (pixels.width * pixels.height > mostPixels) Playtest::fail(name + " is too large for one picture");
  orderLayers(*map);
  addLiquids(*map, edition, performance);
  addBlocks(*map, edition);

  Image image =
      Image::blank(static_cast<int>(std::lround(pixels.width)), static_cast<int>(std::lround(pixels.height)));
  Patch patch;
  for (int bottom = 0; bottom < image.height; bottom += patchSide) {
    for (int left = 0; left < image.width; left += patchSide) patch.draw(*map, image, left, bottom);
  }
  image.flipVertically();
  return image;
}

void requireSight(Playtest& playtest) {
  if (playtest.host().isBlind()) Playtest::fail("there are no pictures with --blind");
}

void write(const Image& image, const std::string& path) {
  const Bytes png = encodePNG(image);
  if (png.empty() || !writeFileAtomically(path, png)) Playtest::fail(path + " cannot be written");
}

void shot(Playtest& playtest, const Arguments& arguments) {
  playtest.requireLaunched();
  requireSight(playtest);
  write(playtest.host().screenshot(), arguments.text(0));
}

void mapshot(Playtest& playtest, const Arguments& arguments) {
  requireSight(playtest);
  const bool needsEngine = !playtest.isLaunched();
  Image picture;
  {
    const ReleasePool pool;
    if (needsEngine && !setUpEngine(Device::current().screenBounds(), true)) Playtest::fail("there is no GL");
    if (needsEngine) CCDirector::sharedDirector()->view()->layoutIfNeeded();
    const int performance =
        needsEngine ? GameCenterManager::initPerfromance() : GameCenterManager::Performance();
    picture = pictureOfMap(arguments.text(0), editionOf(playtest), performance);
    reportGLError("mapshot");
  }
  if (needsEngine) CCDirector::releaseSharedDirector();
  write(picture, arguments.text(1));
}

const CommandTable commands = {{"shot", "FILE", shot}, {"mapshot", "MAP.tmx FILE", mapshot}};

}  // namespace
}  // namespace tib
