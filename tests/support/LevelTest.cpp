/*
 * Drives the real game through levels sketched in text. The rows become map files in a temporary
 * folder, which the constructor names as the game's overlay folder before any launch; build()
 * writes them, launches the game or sets its keys, and begins the level. play() then awaits it,
 * after which tests hold controls, run frames and look at the level's objects.
 */
#include "tests/support/LevelTest.h"

#include "platform/storage/Bundle.h"

namespace tib {
namespace {

// Each control has a finger of its own, so several can be held together and release() lifts the
// one that hold() put down. A control of value 2 gets finger 52.
FingerId fingerOn(Control control) { return {FingerId::Source::screen, 50 + static_cast<int>(control)}; }

}  // namespace

LevelTest::LevelTest() { options.overlayFolder = _maps.path(); }

LevelTest::Rows LevelTest::onFloor(Rows rows, int columns) {
  rows.insert(rows.end(), 3, std::string(columns, '#'));
  return rows;
}

void LevelTest::writeMap(std::string_view name, const Rows& rows, const Setup& setup) {
  bake::Legend legend = bake::Legend::read(TIB_SOURCE_DIR "/resources/levels/legend.toml");
  for (const auto& [character, content] : setup.cells) legend.cells[character] = content;
  bake::TileMap map = bake::drawSketch({rows}, legend, setup.rows);
  // The edit comes before both writes, so the two scales of the map carry the same change.
  if (setup.edit) setup.edit(map);
  _maps.write(fmt::format("{}.tmx", name), map.tmx(setup.look, 1));
  _maps.write(fmt::format("{}-hd.tmx", name), map.tmx(setup.look, 2));
}

void LevelTest::build(const Rows& rows, const Setup& setup) {
  // Number 3 writes Bonus3 for a bonus run, but Level2, Level3 and Level4 for another kind, each
  // also as "-hd".
  if (setup.kind == RunKind::bonus) {
    writeMap(fmt::format("Bonus{}", setup.number), rows, setup);
  } else {
    // Some levels are played from a neighbour's file.
    for (const int offset : {-1, 0, 1}) writeMap(fmt::format("Level{}", setup.number + offset), rows, setup);
  }
  game().isLaunched() ? set(setup.keys) : launchBlank(setup.keys);
  beginLevel(game(), setup.number, setup.kind);
}

void LevelTest::play(const Rows& rows, const Setup& setup) {
  build(rows, setup);
  awaitLevel(game());
}

std::vector<CCSprite*> LevelTest::ofType(const ObjectList<>& list, int type) {
  std::vector<CCSprite*> found;
  for (CCSprite& object : list) {
    if (object.Type == static_cast<float>(type)) found.push_back(&object);
  }
  return found;
}

void LevelTest::hold(Control control) {
  const std::optional<Point> place = placeOfControl(control);
  // The assertion leaves only this method, before the empty place is read; holdFor() still goes
  // on.
  ASSERT_TRUE(place) << "the control cannot be touched now";
  game().host().fingers().down({{fingerOn(control), *place}});
}

void LevelTest::release(Control control) { game().host().fingers().up({fingerOn(control)}); }

void LevelTest::holdFor(Control control, int count) {
  hold(control);
  frames(count);
  release(control);
}

int LevelTest::framesUntil(const std::function<bool()>& isDone, int most) {
  // Asks before the first frame, so a condition that already holds answers 0.
  for (int count = 0; count <= most; ++count) {
    if (isDone()) return count;
    frames(1);
  }
  ADD_FAILURE() << "it did not happen within " << most << " frames";
  return most;
}

}  // namespace tib
