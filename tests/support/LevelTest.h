#pragma once

#include "game/gui/gameGUI.h"
#include "game/level/gameEngine.h"
#include "platform/host/KeyFingers.h"
#include "tests/support/GameTest.h"
#include "tools/bake/levels/Sketch.h"
#include "tools/playtest/Levels.h"

namespace tib {

/// A level made of a few rows of text, in the notation of resources/levels/legend.toml, and played by
/// touches.
///
///     use("3");
///     play({".   @     b     F",
///           "######################",
///           "######################",
///           "######################"});
///     hold(Control::right);
///     framesUntil([&] { return gui().iHerz() == 0; });
class LevelTest : public GameTest {
protected:
  using Rows = std::vector<std::string>;

  struct Setup {
    int number = 1;
    RunKind kind = RunKind::campaign;
    int look = 1;
    /// Characters of the test's own: `{{'Z', {{{"Info", 208}}}}}`.
    std::map<char, bake::CellContent> cells = {};
    /// Changes to the finished map, whose rows count from the top.
    std::function<void(bake::TileMap&)> edit = {};
    Entries keys = {};
    int rows = bake::usualRows;
  };

  LevelTest();

  /// `rows` above three rows of ground that are `columns` wide.
  static Rows onFloor(Rows rows, int columns = 60);

  /// Launches the game if need be and starts the level. It is built, but no frame of it has run.
  void build(const Rows& rows, const Setup& setup);
  void build(const Rows& rows) { build(rows, Setup()); }
  /// The same, and runs until the intro is over.
  void play(const Rows& rows, const Setup& setup);
  void play(const Rows& rows) { play(rows, Setup()); }
  /// Hides a shipped map of that name, without ".tmx", in this and every later launch.
  void writeMap(std::string_view name, const Rows& rows, const Setup& setup);

  static Level& level() { return gameEngine::sharedInstance()->level(); }
  static Hero& hero() { return level().hero; }
  static gameGUI& gui() { return level().gui(); }
  /// Of a child of the level's layer, such as the hero or an enemy.
  static Point onMap(const CCNode& node) { return node.position() - level().terrain.scroll(); }
  static Point heroOnMap() { return onMap(*hero().Player); }
  /// Those of that `Type`, in order.
  static std::vector<CCSprite*> ofType(const ObjectList<>& list, int type);

  /// A finger of its own comes down on the control, or lifts. No frame runs.
  void hold(Control control);
  void release(Control control);
  void holdFor(Control control, int count);

  /// Answers how many frames it took, and fails the test after `most`.
  int framesUntil(const std::function<bool()>& isDone, int most = 1200);

private:
  TemporaryFolder _maps;
};

}  // namespace tib
