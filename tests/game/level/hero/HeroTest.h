/*
 * Brings a level to a known state, with the hero landed and the list of sounds empty, and gives
 * tests the moves they build on. Columns count in tiles from the left, heights from the lowest row
 * up.
 */
#pragma once

#include "game/level/state/Pacing.h"
#include "tests/support/LevelTest.h"

namespace tib {

class HeroTest : public LevelTest {
protected:
  static constexpr double tile = 27;
  /// Where he stands on the three rows of `onFloor`.
  static constexpr double floorY = 3 * tile + 2;

  /// Plays, and waits until he stands.
  void start(const Rows& rows, Setup setup) {
    pacing = {};
    // The defaults go in front, so a test's own value for the same key comes later, as the idle
    // test needs.
    setup.keys.insert(setup.keys.begin(), {{key::tapToContinueEnabled, false}, {key::highestLevel, 40}});
    play(rows, setup);
    frames(2);
    land();
    sounds();
  }
  void start(const Rows& rows) { start(rows, Setup()); }
  void startOnFlat(const Setup& setup) { start(onFloor({".    @"}, 200), setup); }
  void startOnFlat() { startOnFlat(Setup()); }

  int land() {
    return framesUntil([] { return hero().isOnGround(); });
  }
  /// Leaves the finger down.
  void runTo(double column) {
    hold(Control::right);
    framesUntil([&] { return heroOnMap().x >= column * level().ts(); }, 3000);
  }
  void stop() {
    release(Control::right);
    framesUntil([] { return hero().isAtRest(); });
  }
  void dropAt(double column, double row) {
    // Adds the scroll because the column and row are given on the map.
    hero().Player->setPosition(Point(column, row) * level().ts() + level().terrain.scroll());
    hero().startFalling();
  }
  void setHearts(int hearts) {
    act([&] {
      while (gui().iHerz() < hearts) gui().addHerz();
      while (gui().iHerz() > hearts) gui().subHerz();
    });
  }

  // With 9 rows, height 2 is row 6.
  static Cell cellOf(int column, int height) { return {column, level().terrain.rows - 1 - height}; }
  // Uses up the sounds heard so far, so a second call counts afresh.
  int timesHeard(std::string_view sound) { return static_cast<int>(std::ranges::count(sounds(), sound)); }
};

}  // namespace tib
