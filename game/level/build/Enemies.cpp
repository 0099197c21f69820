/*
 * Turns the mark of a cell into an enemy by looking it up in one table of breeds. placeEnemy finds
 * the row, asks livesIn whether the edition has that enemy, and picks the stance for Duskvale or
 * for elsewhere. Corrections for edition 2 and for the Duskvale bird are laid over the stance, so
 * they have to come after it. The breed's Drawn value then decides how the sprite is handed to the
 * site.
 */
#include "game/common/Nodes.h"
#include "game/gui/gameGUI.h"
#include "game/level/build/Steps.h"
#include "platform/base/Log.h"

// The enemies that only need a place and a speed. Those that fit themselves to the terrain are in
// Hazards.cpp.

namespace tib {
namespace {

/// How an enemy starts. Places are for `Site::at`, and speeds in points a frame at tile size 27.
struct Stance {
  Point place;
  Point anchor;
  float speed = 0;
  float scale = 1;
};

// inBatch goes to the shared batch, and the other two are added as single items. behindTerrain
// gets z 0, below the "Items" layer at 2, except in the water look, where it gets 2 as well.
enum class Drawn { inBatch, inLayer, behindTerrain };

// One row of the table. A stance left empty belongs to a place where livesIn refuses the breed; if
// it were used, the enemy would have no speed and its anchor in the corner. A change to livesIn
// therefore needs a filled stance here.
struct Breed {
  Gid gid = 0;
  const char* picture = nullptr;
  int type = 0;
  float help = 0;
  Drawn drawn = Drawn::inBatch;
  Stance usual;
  Stance inDuskvale;
  // Replaces the scale of the stance and is not multiplied with it.
  float secondEditionScale = 1;
};

constexpr float walkingPace = 1.25f;
constexpr float duskvalePace = 1.38f;
/// `help` of a swinger that starts at the end of its swing.
constexpr float swingStart = -79;

// clang-format off
constexpr Breed breeds[] = {
  {mark::beetle,        "Beetle_0001",          kind::beetle,      0,  Drawn::inBatch,
   {{-1, -0.8}, {0.5, 0.41}, walkingPace},      {{-1, -0.8}, {0.5, 0.15}, duskvalePace}, 0.9f},
  {mark::specialBeetle, "Special_Beetle_0001",  kind::chaser,      0,  Drawn::inBatch,
   {{-1, -0.8}, {0.5, 0.41}, 2.5f},             {}},
  {mark::spikeBeetle,   "SpikeBeetle_0001",     kind::chaser,      0,  Drawn::inBatch,
   {},                                          {{-1, -0.8}, {0.5, 0.15}, 1}},
  {mark::blueSnail,     "Snail_blue_Move_0001", kind::blueSnail,   2,  Drawn::inBatch,
   {{-1, -0.9}, {0.5, 0.345}, walkingPace},     {{-1, -0.9}, {0.5, 0.15}, duskvalePace}, 0.83f},
  {mark::redSnail,      "Snail_red_Move_0001",  kind::redSnail,    1,  Drawn::inBatch,
   {{-1, -0.9}, {0.5, 0.32}, walkingPace},      {{-1, -0.9}, {0.5, 0.15}, duskvalePace}, 0.83f},
  {mark::stingBeetle,   "StingBeetle_0001",     kind::stingBeetle, 90, Drawn::inBatch,
   {{-1, -0.8}, {0.5, 0.32}, walkingPace},      {{-1, -0.8}, {0.5, 0.15}, duskvalePace}, 0.83f},
  {mark::wasp,          "Wasp_0001",            kind::wasp,        0,  Drawn::inBatch,
   {{-1, -1}, {0.5, 0.1}, 3},                   {{-1, -0.5}, {0.5, 0.5}, 2.25f}, 0.85f},
  {mark::rocket,        "Rocket_01",            kind::wasp,        0,  Drawn::inBatch,
   {},                                          {{2, -0.5}, {0.5, 0.5}, 1.75f}},
  {mark::bird,          "Bird_0001",            kind::bird,        swingStart, Drawn::inLayer,
   {{-1, -0.7}, {0.5, 0.4}, 1},                 {{-1, -0.7}, {0.5, 0.4}, 1, 0.9f}, 0.75f},
  {mark::bumbleBee,     "BumbleBee_0001",       kind::bumbleBee,   swingStart, Drawn::inLayer,
   {{0, -0.3}, {0.5, 0.4}, 1},                  {{0, -0.3}, {0.5, 0.4}, 1}, 0.8f},
  {mark::fish,          "Fish_0001",            kind::fish,        0,  Drawn::behindTerrain,
   {{-1, -0.35}, {0.5, 0.4}, 1},                {{-1, -0.65}, {0.5, 0.4}, 1, 0.8f}, 0.7f},
  {mark::jellyfish,     "JellyFish_0001",       kind::jellyfish,   swingStart, Drawn::behindTerrain,
   {{0, 0}, {0.5, 0.4}, 1},                     {{0, 0}, {0.5, 0.4}, 1}},
  {mark::piranha,       "Piranha_0001",         kind::piranha,     swingStart, Drawn::behindTerrain,
   {{-1, -0.35}, {0.5, 0.4}, 1},                {{-1, -0.65 - 4.0 / 27}, {0.47, 0.4}, 1.1f}},
  {mark::pufferFish,    "PufferFish_0001",      kind::pufferFish,  0,  Drawn::inBatch,
   {{-1, -0.65}, {0.5, 0.1}, 1.75f},            {{-1, -0.65}, {0.5, 0.1}, 1, 1.15f}},
  {mark::toad,          "Toad_0008",            kind::toad,        0,  Drawn::inBatch,
   {{-0.9, -0.8}, {0.5, 0.355}, walkingPace},   {{-0.9, -0.8}, {0.5, 0.165}, walkingPace, 0.9f}},
  {mark::spikeToad,     "SpikeToad_0008",       kind::spikeToad,   0,  Drawn::inBatch,
   {{-0.9, -0.8}, {0.5, 0.355}, walkingPace},   {{-0.9, -0.8}, {0.5, 0.165}, walkingPace, 0.9f}},
};
// clang-format on

bool livesIn(Edition edition, Gid gid) {
  // These three marks are the exceptions; the remaining breeds live in every edition.
  if (gid == mark::specialBeetle) return edition.is(1);
  return edition.dusk() || !isOneOf(gid, mark::spikeBeetle, mark::rocket);
}

// Walkers outside Duskvale are special: in a tutorial they drop to a speed of 1 at tile size 27,
// whatever their row says, and elsewhere a beetle gains the extra of the daily challenge. At twice
// that tile size a beetle moves 1.25 * 2 = 2.5, or 2 in a tutorial. Toads share the walking pace
// but are not counted as walkers, so a tutorial does not slow them.
float speedOf(const Site& site, const Breed& breed, const Stance& stance) {
  const bool isWalker =
      isOneOf(breed.type, kind::beetle, kind::chaser, kind::blueSnail, kind::redSnail, kind::stingBeetle);
  if (site.dusk() || !isWalker) return stance.speed * site.tf();
  if (site.level.gui().tutorialLevel() != 0) return site.tf();
  // The daily extra is added after the scaling, so it does not grow with the tile size.
  return stance.speed * site.tf() +
         (breed.type == kind::beetle ? site.level.run.dailyChallengeEnemySpeed : 0);
}

// The two anchors are lower than those in the table, which lifts these pictures a little over the
// ground.
void adjustToSecondEdition(const Breed& breed, CCSprite& enemy) {
  enemy.setScale(breed.secondEditionScale);
  if (breed.type == kind::blueSnail) enemy.setAnchorPoint({0.5, 0.32});
  if (breed.type == kind::stingBeetle) enemy.setAnchorPoint({0.5, 0.29});
}

}  // namespace

void placeEnemy(const Site& site) {
  if (site.info == 0) return;
  const Breed* breed = std::ranges::find(breeds, site.info, &Breed::gid);
  // A mark without a row is no error: it may be one for another builder, such as placeHazard.
  if (breed == std::end(breeds) || !livesIn(site.edition, site.info)) return;
  if (site.info == mark::specialBeetle) logProgress("Special Beetle");

  // These three take a picture with an "a" at the end, such as "Toad_0008a.png". They also stay
  // out of the batch further down, since a batch node draws its children from a single texture.
  const bool hasOwnPicture = site.dusk() && isOneOf(breed->type, kind::bird, kind::toad, kind::spikeToad);
  const Stance& stance = site.dusk() ? breed->inDuskvale : breed->usual;
  CCSprite* enemy = site.make(fmt::format("{}{}.png", breed->picture, hasOwnPicture ? "a" : ""), breed->type,
                              site.at(stance.place.x, stance.place.y));
  enemy->setAnchorPoint(stance.anchor);
  enemy->setScale(stance.scale);
  enemy->Move = speedOf(site, *breed, stance);
  enemy->help = breed->help;
  // The spike beetle shares its type with the special beetle, and the rocket shares the wasp's, so
  // these two flags are what tells them apart later.
  enemy->kreisSaw = site.info == mark::spikeBeetle;
  enemy->slopy = site.info == mark::rocket;
  if (site.edition.is(2)) adjustToSecondEdition(*breed, *enemy);
  // Only the height changes; the width keeps the 0.9 of the stance.
  if (site.dusk() && breed->type == kind::bird) enemy->setScaleY(0.8f);

  if (breed->drawn == Drawn::inBatch && !hasOwnPicture) return site.addBatchedItem(enemy, 2);
  site.addItem(enemy, breed->drawn == Drawn::behindTerrain && site.look() != look::water ? 0 : 2);
}

}  // namespace tib
