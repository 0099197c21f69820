#include "game/common/Nodes.h"
#include "game/level/build/Steps.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

/// `goldtopf` of a block that has not been touched.
constexpr int whole = 4;

CCSprite* makeStone(const Site& site, std::string_view frame, int variant, int counter) {
  CCSprite* stone = site.make(frame, prop::stone, site.terrain.blockPosition(site.cell, site.item));
  stone->help = static_cast<float>(variant);
  stone->goldtopf = counter;
  return stone;
}

/// 0 to 3. Not every look has all four pictures.
int drawStoneVariant(const Site& site) {
  int variant = randomBelow(site.look() == look::cave ? 2 : 4);
  if (variant == 2 && !site.edition.is(3)) variant = 0;
  if (site.edition.is(2) && !isOneOf(site.look(), look::meadow, look::snow, look::water)) variant = 0;
  if (site.edition.is(1) && site.look() == look::sky && variant == 1) variant = 3;
  return variant;
}

void placeStone(const Site& site) {
  constexpr struct {
    const char* frame;
    int help;
  } variants[] = {{"stone_normal01_01.png", block::stone1},
                  {"stone_normal02_01.png", block::stone2},
                  {"stone_normal04_01.png", block::stone4},
                  {"stone_normal03_01.png", block::stone3}};
  const bool isUniform = site.look() == look::castle || (site.look() == look::desert && site.edition.is(1));
  const auto& variant = variants[isUniform ? 0 : drawStoneVariant(site)];

  CCSprite* stone = makeStone(site, variant.frame, variant.help, whole);
  if (site.edition.is(1) && site.look() == look::castle) stone->setAnchorPoint({0.5, 0.515});
  if (site.dusk() && site.level.run.mLevelGlobal == 12 && !isUniform) stone->setColor({255, 168, 71});
  site.addProp(stone, 1);
}

void placeDamagedStone(const Site& site) {
  CCSprite* stone = makeStone(site, "stone_normal_damaged_01.png", block::crumbling, block::uncrumbled);
  stone->xSpeed = static_cast<float>(site.cell.x);
  stone->ySpeed = static_cast<float>(site.cell.y);
  if (site.dusk()) stone->setAnchorPoint({0.5, 0.65});
  site.addProp(stone, 1);
}

void placeVanishingBlock(const Site& site) {
  CCSprite* tile = makeStone(site, "Disappearing_Tile_Texture.png", block::vanishing, 1);
  tile->xSpeed = static_cast<float>(site.cell.x);
  tile->ySpeed = static_cast<float>(site.cell.y);
  tile->setAnchorPoint({0.5, 0.65});
  place(*tile, frameSprite("Disappearing_Tile_Stroke.png"), tile->contentSize().centre(), -1);
  site.addProp(tile, 4);
}

// The walk comes to the cell above next, and hides what it finds there in the block.
void markReward(const Site& site) {
  const Run& run = site.level.run;
  if (run.isPlainVariant()) return;
  const Gid above = site.infoAt(0, -1);
  const bool rationsShamrocks = run.dailyChallengeAvailable && site.cell.x >= 46 && above == mark::shamrock;
  if (above == 0 || (rationsShamrocks && randomBelow(100) >= 51))
    site.terrain.dekoLayer.set(site.cell.above(), mark::coin);
}

void placeItemBlock(const Site& site) {
  markReward(site);
  const bool isColoured = site.dusk() && isColourMark(site.info);
  const Gid colour = site.info - mark::firstColour;
  CCSprite* block = frameSprite(isColoured ? fmt::format("Item_block_Color_{}_01.png", "ABCD"[colour])
                                           : "Item_block_normal_01.png");
  if (site.dusk()) block->setAnchorPoint({0.5, 0.375});
  if (isColoured) {
    block->itemVar = static_cast<int>(colour) + 1;
    if (!site.level.objects.specialTile[colour]) {
      site.terrain.itemLayer.set(site.cell, gid::firstHiddenBlock + colour);
      block->setScale(0.001f);
    }
  }
  addItemBlock(site, block);
}

void placeRandomBlock(const Site& site) {
  CCSprite* random = frameSprite(site.edition.picture("Item_block_Random_01"));
  random->help = block::random;
  if (site.dusk()) random->setAnchorPoint({0.5, 0.375});
  addItemBlock(site, random);
  hideRandomPowerUp(site);
}

}  // namespace

void addItemBlock(const Site& site, CCSprite* block) {
  const bool coversFourCells = block->taubenVar != 0;
  block->setPosition(coversFourCells ? site.at(1, -1) : site.terrain.blockPosition(site.cell, site.item));
  block->Type = prop::itemBlock;
  block->goldtopf = whole;
  block->setTag(site.tag);
  site.addProp(block, coversFourCells ? 4 : 1);
}

void placeBlock(const Site& site) {
  if (site.item == gid::stone) placeStone(site);
  if (site.item == gid::damagedStone) placeDamagedStone(site);
  if (site.item == gid::vanishingBlock && site.dusk()) placeVanishingBlock(site);
  if (site.item == gid::itemBlock) placeItemBlock(site);
  if (site.item == gid::randomBlock) placeRandomBlock(site);
  if (site.item == gid::miniGameDoor) placeDoor(site);
}

}  // namespace tib
