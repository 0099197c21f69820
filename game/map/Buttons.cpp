/*
 * Builds the map's level and bonus buttons from the cells of the land, and the numbers, pots and
 * medals that go with them. A button's tag and aufPfad are set first, because the label and the
 * marks are derived from them. Buttons that are not yet open are made too, but concealed. The
 * label and marks of a newly reached level are left transparent in map.markers for the arrival to
 * fade in. mergeLabels belongs after all the buttons, since it gathers only labels that already
 * exist.
 */
#include "game/map/Buttons.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/actions/Storyboard.h"
#include "game/common/Nodes.h"
#include "game/map/Gids.h"
#include "game/map/Paths.h"
#include "game/map/Pots.h"
#include "game/map/Progress.h"
#include "platform/base/Random.h"

namespace tib::worldmap {
namespace {

constexpr int64_t labelZ = 12;

CCSprite& addButton(MapScene& map, std::string_view frame, float kind, Point position, int64_t z) {
  CCSprite* button = place(*map.markers.levelButtonsOptimizedBN, frameSprite(frame), position, z);
  // The kind travels in ySpeed because the tag is taken by the number of the level or bonus level.
  button->ySpeed = kind;
  map.markers.buttonArray.emplace_back(button);
  return *button;
}

// A concealed button stays in buttonArray and in its batch, so code that goes through them still
// meets it.
void conceal(CCSprite& button) {
  button.setOpacity(0);
  button.setVisible(false);
}

std::string_view levelFrame(uint32_t landmark) {
  if (landmark == gid::cave) return "LevelMapCave.png";
  return landmark == gid::castle ? "LevelMapCastle.png" : "LevelMap.png";
}

/// A secret level's cell has been given another number.
int levelOf(const MapScene& map, Point cell) {
  // This number goes into the tag, by which addMarks looks up the pots. The label and isOpen use
  // the number on the land instead.
  if (map.edition.dusk() && cell == secretCell1B) return 3;
  if (map.edition.dusk() && cell == secretCell4B) return 33;
  return map.land.number(cell);
}

void takeDifficulty(const Land& land, Point cell, CCSprite& button) {
  const uint32_t mark = land.GoldPot.gid(cell);
  if (mark < gid::firstDifficulty || mark > gid::lastDifficulty) return;
  // The first difficulty tile gives 1, the next 2, and so on; a button without such a tile keeps
  // its help. The tile is then cleared from the layer, so the mark can be read only once.
  button.help = static_cast<float>(mark - gid::firstDifficulty + 1);
  land.GoldPot.set(cell, 0);
}

bool isOpen(const MapScene& map, int level) {
  if (isTutorial(level)) return map.tutorialVar == 0 || level <= currentLevel(map);
  // Level 3 has a second way to open: Alternativ1B opens it even while iLevel is still below 3.
  return level <= map.iLevel || (level == 3 && map.progress.Alternativ1B != 0);
}

CCLabelBMFont* addLevelLabel(const MapScene& map, Point cell, const CCSprite& button) {
  CCNode& world = *map.land.WorldMap;
  const int level = map.land.number(cell);
  const LevelName name = nameOf(map, level);
  if (isTutorial(level)) {
    return hub::addNumber(world, std::to_string(name.place), button.position() + map.scaled(-3, 28), 1.15f,
                          labelZ);
  }
  const bool isSecret = cell == secretCell1B || cell == secretCell4B;
  // Relies on aufPfad being set already. Place 3 of world 1 reads "1-3" off the alternative path;
  // on it the place becomes a letter, "1-B" at a secret cell and "1-A" at another.
  const std::string place = !button.aufPfad ? std::to_string(name.place) : isSecret ? "B" : "A";
  const bool isLong = name.place >= 10;
  // Two-digit places need a different shift from short ones: in duskvale 1.5 + 7 = 8.5 against
  // -1.5 + 3 = 1.5, elsewhere 1.5 against -1.5.
  const double x = (isLong ? 1.5 : -1.5) + (!map.edition.dusk() ? 0 : isLong ? 7 : 3);
  return hub::addNumber(world, fmt::format("{}-{}", name.world, place), button.position() + map.scaled(x, 23),
                        0.95f, labelZ);
}

/// Three pots, and in duskvale's campaign a medal.
std::vector<Ref<CCSprite>> addMarks(const MapScene& map, const CCSprite& button) {
  static constexpr Point row[] = {{-21, -15}, {0, -22}, {21, -15}};
  static constexpr Point rowWithMedal[] = {{-24, -9}, {-13, -22.5}, {5, -25}};
  const int level = static_cast<int>(button.tag());
  const bool hasMedal = map.edition.dusk() && !isTutorial(level);
  const Haul haul = haulOf(level, button.aufPfad);

  std::vector<Ref<CCSprite>> marks;
  const auto add = [&](int picture, Point offset, float scale, bool isWon) {
    CCSpriteBatchNode& batch = *map.markers.potMarks;
    CCSprite* mark = CCSprite::spriteWithTexture(batch.texture(), potCell(map, picture));
    mark->setScale(scale);
    // Marks not yet won are drawn too, only dimmed, so a row has the same number of pictures
    // whatever the haul.
    mark->setOpacity(isWon ? 255 : dimmed);
    marks.emplace_back(place(batch, mark, button.position() + offset * map.layout.iPadFactor));
  };
  for (int pot = 0; pot < 3; ++pot) {
    add(0, (hasMedal ? rowWithMedal : row)[pot], hasMedal ? 0.51f : 0.65f, haul.has(pot));
  }
  if (hasMedal) add(1, {26.5, -6}, 0.85f, haul.hasMedal);
  return marks;
}

void hideBonusGround(const MapScene& map, Point cell) {
  // The ground covers two columns of three cells in GoldPot. In duskvale the lowest cell of each
  // column is hidden in Pfad and Bridge as well.
  for (const Point column : {cell, cell + beside}) {
    for (const Point part : {column + above, column, column + below}) map.land.GoldPot.hide(part);
    if (!map.edition.dusk()) continue;
    map.land.Pfad.hide(column + below);
    map.land.Bridge.hide(column + below);
  }
}

void addBonusCounts(const MapScene& map, const CCSprite& button, int found, int needed) {
  const Point start = button.position() - button.contentSize().centre() + map.scaled(12.25, 7);
  const auto add = [&](int count, Point offset) {
    hub::addNumber(*map.land.WorldMap, fmt::format("{:02}", count), start + offset, 0.95f, labelZ);
  };
  // Duskvale shows found and needed side by side, 34 design points apart; other editions show only
  // what was found. Both are padded to two digits, so 3 reads "03".
  if (!map.edition.dusk()) return add(found, {});
  add(found, map.scaled(-1, 84));
  add(needed, map.scaled(33, 84));
}

void moveGlyphs(const MapScene& map, CCLabelBMFont& from, CCLabelBMFont& to) {
  const size_t count = from.childCount();
  // The shift grows with the text, so a label of three glyphs starts 21 design points to the left
  // of its position and 8 below it.
  const Point origin = from.position() + map.scaled(-7 * static_cast<double>(count), -8);
  // Runs from the last glyph to the first, because each removal would move the later children down
  // and a forward loop would skip some.
  for (size_t i = count; i-- > 0;) {
    // The Ref keeps the glyph alive between leaving one parent and joining the other.
    const Ref<CCSprite> glyph = static_cast<CCSprite*>(from.childAt(i));
    from.removeChild(glyph, true);
    glyph->setScale(from.scale());
    place(to, glyph.get(), origin + glyph->position());
  }
}

}  // namespace

void addLevelButton(MapScene& map, Point cell) {
  const Land& land = map.land;
  const int level = land.number(cell);
  CCSprite& button =
      addButton(map, levelFrame(land.Deko.gid(cell)), button::level, land.pathCentre(cell), 10);
  button.setTag(levelOf(map, cell));
  // The pause is drawn once per button, between 2 and 3.98 seconds, and then repeats, so the
  // buttons do not all pulse together.
  button.runAction(
      forever(sequence(delay(2 + randomBelow(100) / 50.0), scaleTo(0.5, 1.15f), scaleTo(0.5, 1.05f))));
  if (map.edition.dusk()) takeDifficulty(land, cell, button);
  if (!isOpen(map, level)) return conceal(button);

  button.aufPfad = !isTutorial(level) && land.isAlternative(cell);
  CCLabelBMFont* label = addLevelLabel(map, cell, button);
  std::vector<Ref<CCSprite>> marks = addMarks(map, button);
  // From here on only a newly reached level on the main path is left. Its label and marks start at
  // opacity 0 and are handed to map.markers, where land fades them in after the jump.
  if (level != currentLevel(map) || map.iLevel == map.mapLevel || button.aufPfad) return;
  label->setOpacity(0);
  for (CCSprite* mark : marks) mark->setOpacity(0);
  map.markers.LevelFontGlobal = label;
  map.markers.GoldGlobal = std::move(marks);
}

void addBonusButton(MapScene& map, Point cell) {
  const int bonus = map.land.number(cell);
  const int needed = potsNeeded(map, bonus);
  // The cap lets the test for equality below stand for "enough": with 30 needed, 34 found counts
  // as 30 and the tag becomes the bonus number. With too few the tag is 0.
  const int found = std::min(potsFound(bonus), needed);
  const Point corner = map.land.GoldPot.position(cell);
  CCSprite& button = addButton(map, "goldButton.png", button::bonus,
                               corner + map.scaled(33.5, map.edition.dusk() ? -32.5 : 28), 12);
  button.setTag(found == needed ? bonus : 0);
  if (isBonusPlayed(map, bonus)) {
    const Point position =
        map.edition.is(3) ? map.fromCentreOf(button, 0, -7) : map.fromCentreOf(button, -3, -9);
    place(button, frameSprite("Lock.png"), position)->setScale(0.69f);
  }
  // With this bonus level's pots complete, the head's jump goes to its button.
  if (bonus != 0 && bonus == map.progress.allPotsCollected) {
    map.markers.PlayersHeadGoToPositon = corner + map.scaled(33.5, 28);
  }

  // One bonus level opens per stretch. With 9 levels in a stretch, iLevel 10 gives 9 / 9 + 1 = 2,
  // so bonus levels 1 and 2 show. The lower limit of 1 covers a new game.
  if (bonus <= std::max(map.iLevel - 1, 1) / levelsPerStretch(map) + 1)
    return addBonusCounts(map, button, found, needed);
  conceal(button);
  hideBonusGround(map, cell);
}

void mergeLabels(MapScene& map) {
  CCNode& world = *map.land.WorldMap;
  // The labels are collected before any is moved, since removing them from the land while counting
  // through its children would upset the indices. LevelFontGlobal stays out because it must still
  // fade in on its own.
  std::vector<Ref<CCLabelBMFont>> labels;
  for (size_t i = 0; i < world.childCount(); ++i) {
    auto* label = dynamic_cast<CCLabelBMFont*>(world.childAt(i));
    if (label && label != map.markers.LevelFontGlobal) labels.emplace_back(label);
  }
  CCLabelBMFont* merged = numberLabel("");
  // With its anchor and position at zero, the merged label lets glyphs be placed directly in the
  // land's coordinates.
  merged->setAnchorPoint({0, 0});
  world.addChild(merged, labelZ);
  for (CCLabelBMFont* label : labels) {
    moveGlyphs(map, *label, *merged);
    label->removeFromParent();
  }
}

}  // namespace tib::worldmap
