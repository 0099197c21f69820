/*
 * Loads the sprite sheets a level needs and drops those of the level before. The costume the
 * player wears selects the hero's sheet and also his traits, which are kept in the shared
 * `Outfit`; the map's look selects the world sheet, and the level number the end enemy. Unloading
 * has to come before loading, because sheets share frame names. `dressHero` must run before
 * `loadPineConeAndCoinSheets`, which adds to the traits and replaces one of them.
 */
#include "game/level/setup/Sheets.h"

#include "engine/core/nodes/CCLayer.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/gui/gameGUI.h"
#include "game/level/state/Level.h"
#include "platform/storage/Bundle.h"

namespace tib {
namespace {

// One row per costume: the frame sheet, the whole picture that edition 1 draws the hero from, and
// the picture of his pine cones.
struct CostumePictures {
  const char* sheet;
  const char* firstEdition;
  const char* pineCone;
};

/// In the order of `Costume`.
constexpr CostumePictures costumePictures[] = {
    {"Tib.plist", "Player.png", "Tannenzapfen.png"},
    {"Tib_Kid.plist", "PlayerKid.png", "Finn_pinecone.png"},
    {"Tib_Girl.plist", "PlayerColleen.png", "Colleen_pinecone.png"},
    {"Tib_Super.plist", "PlayerSuper.png", "SuperTib_pinecone.png"},
    {"Tib_Sam.plist", "PlayerSam.png", "SuperSAM_pinecone.png"},
    {"Tib_Angel.plist", "PlayerAngle.png", "Angel_pinecone.png"},
    {"Tib_Zombie.plist", "PlayerZombie.png", "Zombie_pinecone.png"},
    {"Tib_Pirat.plist", "PlayerPirat.png", "Pirat_pinecone.png"},
};

// Costume values count from 1 and rows from 0. The table has eight rows, so only values from 1 to
// 8 may come in.
const CostumePictures& picturesOf(Costume costume) { return costumePictures[static_cast<int>(costume) - 1]; }

/// No edition ships every sheet.
void unloadIfShipped(std::string_view sheet) {
  if (Bundle::main().contains(sheet)) unloadSheet(sheet);
}

CCSpriteBatchNode* addBatch(Level& level, std::string_view file, int64_t z = 0) {
  CCSpriteBatchNode* batch = CCSpriteBatchNode::batchNodeWithFile(file);
  level.layer.addChild(batch, z);
  return batch;
}

void loadFirstEditionHero(Level& level) {
  constexpr Costume order[] = {Costume::original, Costume::girl,  Costume::super,  Costume::kid,
                               Costume::robot,    Costume::angel, Costume::zombie, Costume::pirate};
  const std::optional<Costume> worn = wornCostume(order);
  // With nothing worn, the original is also written to the save: `loadPineConeAndCoinSheets` asks
  // again later and would otherwise fall back to the pirate's pine cones.
  if (!worn) wornKey(Costume::original).set(true);
  level.batches.Playersheet = addBatch(level, picturesOf(worn.value_or(Costume::original)).firstEdition, 2);
}

void chooseShopCostume(Outfit& outfit) {
  constexpr Costume order[] = {Costume::original, Costume::kid, Costume::girl};
  // Only three costumes are asked for here; whatever else is worn, or nothing at all, counts as
  // the super costume.
  const Costume worn = wornCostume(order).value_or(Costume::super);
  outfit.sheet = picturesOf(worn).sheet;
  outfit.isKidTib = worn == Costume::kid;
  outfit.isColleen = worn == Costume::girl;
  outfit.isSuperTib = outfit.beganAsSuperTib = worn == Costume::super;
}

/// In edition 2 the hero's gear grows with the player's progress, from 1 to 6.
int gearStage() {
  const int progress = key::highestLevel.asInt();
  // Eight levels make a stage: 9 to 16 give 1, since (16 - 1) / 8 = 1, 17 gives 2, and 49 or more
  // gives 6. A tutorial number is no progress and gives 1.
  return progress >= firstTutorialLevel ? 1 : (std::clamp(progress, 9, 49) - 1) / 8;
}

void chooseCostume(Outfit& outfit, Edition edition) {
  const Costume worn = wornCostume().value_or(Costume::pirate);
  outfit.characterType = worn;
  outfit.sheet = picturesOf(worn).sheet;
  outfit.isKidTib = worn == Costume::kid;
  outfit.isColleen = worn == Costume::girl;
  outfit.fourFrameSwim = isOneOf(worn, Costume::kid, Costume::super);
  outfit.bulletcaseEnabled = isOneOf(worn, Costume::angel, Costume::zombie);
  if (!edition.is(2)) return;

  const int stage = gearStage();
  // Stage 3 begins at progress 25 and stage 4 at 33. Every costume gains these two abilities, but
  // only the original changes its sheet with the stage.
  outfit.Wallride = stage >= 3;
  outfit.Enterhacken = stage >= 4;
  if (worn == Costume::original) outfit.sheet = fmt::format("Tib_costume_{}.plist", stage);
}

}  // namespace

void unloadCostumeSheets(Edition edition) {
  // Goes through all the costumes, since nothing here records which one the last level used.
  for (const CostumePictures& pictures : costumePictures) unloadIfShipped(pictures.sheet);
  for (int stage = 1; edition.is(2) && stage <= 7; ++stage)
    unloadIfShipped(fmt::format("Tib_costume_{}.plist", stage));
}

void unloadWorldSheets(Edition edition) {
  for (uint32_t look = look::meadow; look <= look::iceCave; ++look) {
    unloadIfShipped(fmt::format("FD3_World{:02}.plist", look));
    if (edition.is(2)) unloadIfShipped(fmt::format("FD3_World{:02}_Add.plist", look));
  }
}

void loadObjectSheets(Edition edition) {
  if (!edition.isPlainThird()) {
    loadSheet("FD3_AssetsT.plist");
    loadSheet("specialColorBlocks.plist");
  }
  loadSheet("FD3_Enemies1.plist");
  loadSheet("FD3_Enemies.plist");
  if (!edition.dusk()) loadSheet("FD3_Assets.plist");
  if (edition.is(2)) {
    loadSheet("Candle.plist");
    loadSheet("Portal.plist");
  }
}

// Both sheets name their frames alike. Unloading one takes the other's frames too, though that one still
// counts as loaded.
void swapSuperCostume(const Outfit& outfit, bool isSuper) {
  const char* superSheet = picturesOf(Costume::super).sheet;
  // Both go, even the one about to be loaded: if it still counted as loaded, its missing frames
  // would not come back.
  unloadSheet(outfit.sheet);
  unloadSheet(superSheet);
  loadSheet(isSuper ? superSheet : outfit.sheet);
}

void dressHero(Level& level) {
  Outfit& outfit = level.hero.outfit;
  const bool hasCostumeShop = level.run.isPlainVariant() || key::shopEnabled.asBool();
  if (hasCostumeShop) {
    chooseShopCostume(outfit);
  } else if (level.edition.hasHeroFrames()) {
    chooseCostume(outfit, level.edition);
  }
  // An edition with neither shop nor hero frames chooses no sheet, so the name can still be empty.
  if (!outfit.sheet.empty()) loadSheet(outfit.sheet);
  if (level.edition.is(1)) loadFirstEditionHero(level);
}

void loadWorldSheet(Level& level) {
  // The look is padded to two digits: 3 gives `FD3_World03`. `loadMap` must have set it before.
  const std::string name = fmt::format("FD3_World{:02}", level.run.levelType);
  loadSheet(name + ".plist");
  level.batches.worldBatch = addBatch(level, name + ".png", -10);
  if (level.edition.is(2)) loadSheet(name + "_Add.plist");
}

void loadPineConeAndCoinSheets(Level& level) {
  const Costume worn = wornCostume().value_or(Costume::pirate);
  Outfit& outfit = level.hero.outfit;
  // Joined with `|=`, so a trait that `dressHero` has already given is not lost.
  outfit.isKidTib |= worn == Costume::kid;
  outfit.isColleen |= worn == Costume::girl;
  // This replaces the value from `chooseCostume` and lets the robot in as well.
  outfit.fourFrameSwim = isOneOf(worn, Costume::kid, Costume::super, Costume::robot);
  level.batches.Coinsheet = addBatch(level, "Coins.png");
  level.batches.TannenzapfenSheet = addBatch(level, picturesOf(worn).pineCone);
}

void loadEndEnemySheet(Level& level) {
  const int number = level.gui().iLevel();
  if (!level.edition.is(2)) {
    // Done before the test for a boss level, so an ordinary level drops the last boss too.
    for (int boss = 1; boss <= 5; ++boss) unloadIfShipped(fmt::format("Boss{:02}.plist", boss));
  }
  if (!level.edition.isBossLevel(number)) return;

  // The cast comes round again in the higher levels.
  const int fight = number / level.edition.bossInterval() - 1;
  if (level.edition.is(2)) {
    addBatch(level, fmt::format("Guardian{}.png", fight % 8 + 1));
    loadSheet(fmt::format("Guardian{}.plist", fight % 8 + 1));
  } else {
    loadSheet(fmt::format("Boss{:02}.plist", fight % 5 + 1));
  }
}

}  // namespace tib
