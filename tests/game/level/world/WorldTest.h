#pragma once

#include "tests/support/LevelTest.h"

namespace tib {

/// A level with characters for the objects that the legend lacks, in which the hero may stand still for long.
class WorldTest : public LevelTest {
protected:
  static constexpr double tile = 27;

  /// In a new game of that edition. `rows` stand on a floor, and `marks` are "Info" gids.
  void start(std::string_view edition, const Rows& rows, const std::map<char, Gid>& marks, Setup setup) {
    use(edition);
    for (const auto& [character, gid] : marks) setup.cells[character] = {{{"Info", gid}}};
    setup.keys.emplace_back(key::tapToContinueEnabled, false);
    play(onFloor(rows), setup);
    sounds();
  }
  void start(std::string_view edition, const Rows& rows, const std::map<char, Gid>& marks = {}) {
    start(edition, rows, marks, Setup());
  }

  static CCSprite& item(int type, size_t number = 0) {
    return *ofType(level().objects.itemArray, type).at(number);
  }
  static size_t shots() { return level().objects.shootArray.count(); }
  static CCSprite& lastShot() { return level().objects.shootArray[shots() - 1]; }
  static Gid tileAt(int column, int rowsAboveFloor) {
    return level().terrain.itemLayer.at({column, level().terrain.rows - 4 - rowsAboveFloor});
  }

  bool heard(const std::string& file) { return std::ranges::count(sounds(), file) > 0; }

  /// Lets him fall from that far above the object.
  static void dropHeroOn(const CCNode& object, double height = 50) {
    hero().Player->setPosition(object.position() + Point(0, height));
    hero().startFalling();
    hero().fallspeed = -4;
  }

  CCSprite& throwCone() {
    gui().addZapfen();
    frames(1);
    holdFor(Control::shoot, 1);
    return lastShot();
  }

  /// The smallest rectangle of the map that holds an object's position for that many frames.
  Rect rangeOf(const CCNode& object, int count) {
    Point low = onMap(object), high = low;
    for (int i = 0; i < count; ++i) {
      frames(1);
      const Point now = onMap(object);
      low = {std::min(low.x, now.x), std::min(low.y, now.y)};
      high = {std::max(high.x, now.x), std::max(high.y, now.y)};
    }
    return {low, Size(high.x - low.x, high.y - low.y)};
  }
};

}  // namespace tib
