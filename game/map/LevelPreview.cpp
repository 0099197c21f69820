/*
 * Fills the preview popup for a level. `pushLevel` first makes sure that nothing else has the
 * screen, then has the hub build the popup from a `PreviewPlan`, adds the title, prizes, castle
 * and boosters, and presents it last. Tutorial and bonus levels get a compact plan without side
 * panel or boosters.
 */
#include "game/map/LevelPreview.h"

#include <fmt/core.h>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Popups.h"
#include "game/hub/Preview.h"
#include "game/hub/SidePanel.h"
#include "game/map/Pots.h"
#include "game/map/Progress.h"

namespace tib::worldmap {
namespace {

using PotRow = std::array<Point, 3>;

// Offsets of the three pots from the popup's centre.
constexpr PotRow fullRow = {{{-59, 74}, {0, 67}, {59, 74}}};
constexpr PotRow rowBesideMedal = {{{-102, 57}, {-46, 69}, {10, 57}}};
constexpr PotRow compactRow = {{{-68, 47}, {0, 39}, {68, 47}}};

// The level's button carries its level as tag and its difficulty in `help`. A level without a
// button counts as 0.
int difficultyOf(const MapScene& map, int level) {
  const auto* button = static_cast<CCSprite*>(map.markers.levelButtonsOptimizedBN->getChildByTag(level));
  return button ? static_cast<int>(button->help) : 0;
}

hub::PreviewPlan planFor(const MapScene& map, int level, bool isCompact) {
  const bool dusk = map.edition.dusk();
  return {.frame = dusk && difficultyOf(map, level) == hub::hardDifficulty ? "PopUpMapBigHard.png"
                                                                           : "PopUpMapBig.png",
          .x = isTutorial(level) ? 0.0
               : dusk            ? 56.0
                                 : 25.0,
          .playY = isCompact ? -45.0 : -92.0,
          .recordY = isCompact ? -108.0 : -138.0,
          .hidesPromotion = dusk && !isTutorial(level)};
}

// World 3, place 7 reads "03 - 07", and a tutorial level shows its place alone. On the alternative
// route, place 3 of world 1 reads "1 - B" and place 5 of world 2 reads "2 - A".
std::string titleOf(const MapScene& map, int level, bool isAlternative) {
  const LevelName name = nameOf(map, level);
  if (isTutorial(level)) return std::to_string(name.place);
  if (!isAlternative) return fmt::format("{:02} - {:02}", name.world, name.place);
  const bool isSecret = name.place == 3 && (name.world == 1 || name.world == 4);
  return fmt::format("{} - {}", name.world, isSecret ? 'B' : 'A');
}

CCSprite* potPicture(const Edition& edition, int pot) {
  if (edition.is(2)) return fileSprite("CompleteGoldMap.png");
  if (edition.dusk()) return frameSprite("CompleteGold_1A.png");
  return frameSprite(fmt::format("CompleteGold_{}.png", edition.is(3) ? 1 : pot + 1));
}

/// The pots and the medal wink one after the other.
void wink(CCNode& prize, int turn) {
  // The two turn-dependent delays add up to the same for any turn, so a round lasts 4.65 seconds
  // for every prize and they stay 0.1 seconds apart.
  const float scale = prize.scale();
  prize.runAction(forever(sequence(delay(4 + 0.1 * turn), scaleTo(0.1, scale + 0.05f), delay(0.15),
                                   scaleTo(0.1, scale), delay(0.1 * (3 - turn)))));
}

void addPrizes(const MapScene& map, CCSprite& popup, int level, bool isAlternative) {
  const Haul haul = haulOf(level, isAlternative);
  const bool hasMedal = map.edition.dusk() && !isTutorial(level);
  const PotRow& row = isTutorial(level) ? compactRow : hasMedal ? rowBesideMedal : fullRow;
  for (int i = 0; i < 3; ++i) {
    CCSprite* pot = potPicture(map.edition, i);
    pot->setScale(0.95f);
    // A pot not yet won is still shown, but dimmed.
    pot->setOpacity(haul.has(i) ? 255 : dimmed);
    place(popup, pot, map.fromCentreOf(popup, row[i].x, row[i].y));
    if (hasMedal) wink(*pot, i);
  }
  if (!hasMedal) return;
  CCSprite* medal = hub::addPicture(popup, "pushLevelMedal.png", map.fromCentreOf(popup, 83, 71), 1.15f);
  // The medal takes turn 3, after the pots' 0 to 2, and winks only once it is won.
  haul.hasMedal ? wink(*medal, 3) : medal->setOpacity(dimmed);
}

void markCastle(const MapScene& map, int level) {
  const bool dusk = map.edition.dusk();
  // The small castle marks this place in a world and the big one the place twice as far: 5 and 10
  // in dusk, 10 and 20 in edition 3, otherwise 4 and 8. Outside dusk, tutorial levels get no big
  // castle.
  const int small = dusk || isTutorial(level) ? 5 : map.edition.is(3) ? 10 : 4;
  const int place = nameOf(map, level).place;
  const bool isBig = place == 2 * small && (dusk || !isTutorial(level));
  if (place != small && !isBig) return;
  CCNode& play = *map.preview.PopupPlayButton;
  const Point position = Point(play.contentSize().width, play.contentSize().height / 2) - map.scaled(43, 0);
  hub::addPicture(play, isBig ? "hardCastleBig.png" : "hardCastleSmall.png", position, isBig ? 0.65f : 0.85f);
}

}  // namespace

bool pushLevel(MapScene& map, int level, bool isAlternative) {
  // Checked before anything is written, so that a refusal leaves the save alone.
  if (!canOpenPreview(map) || OpenStartGift::sharedInstance()) return false;
  const bool isBonus = key::bonusLevel.asInt() != 0;
  const bool isLesson = isTutorial(level);
  // Written at every opening, also when false, so that the route of an earlier preview does not
  // stick.
  key::alternativeLevel.set(isAlternative && !isLesson);

  CCSprite& popup = buildPreview(map, level, planFor(map, level, isBonus || isLesson));
  hub::addNumber(popup, isBonus ? fmt::format("{:02}", level) : titleOf(map, level, isAlternative),
                 map.fromCentreOf(popup, isLesson ? 0.5 : -4.5, 122.5), isLesson ? 1.35f : 0.95f);
  if (isBonus) {
    hub::addPicture(popup, "bonusLevelText.png", map.fromCentreOf(popup, 0, 20));
  } else {
    addPrizes(map, popup, level, isAlternative);
  }
  // Needs the play button, which exists only after `buildPreview`.
  markCastle(map, level);
  if (!isBonus && !isLesson) {
    addSidePanel(map, map.league.tibEloInt);
    addBoosterRow(map, 22, -27, difficultyOf(map, level));
  }
  presentPreview(map);
  return true;
}

}  // namespace tib::worldmap
