/*
 * Fights whole boss battles by steering the hero as a player would, and counts the hits that each
 * boss takes. `enterArena` builds a map with the arena at the columns the edition expects and
 * starts the fight from the finish; after that `playOn` is called again and again, each call being
 * one short decision. The held direction is kept between calls, so movement has to go through
 * `steer`. Two more cases enter the same arena and check the boss's place and type.
 */
#include "tests/game/level/world/WorldTest.h"

namespace tib {
namespace {

// One fight to be won: the edition, the level number, and the number of hits that must empty the
// boss's health.
struct Bout {
  const char* edition;
  int number;
  int hits;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing parameter as readable
// text and not as raw bytes.
void PrintTo(const Bout& bout, std::ostream* out) { *out << bout.edition << " level " << bout.number; }

class Fights : public WorldTest, public testing::WithParamInterface<Bout> {
protected:
  /// Builds the arena where this edition expects it, and goes there as from the finish.
  void enterArena(std::string_view edition, int number, double enemyDrift = 0) {
    const bool isTower = edition == "2" && number == wizardLevel;
    // Columns of the two arena walls. They depend on the edition, and the tower has its own near
    // the start of the map.
    const auto [first, last] = isTower          ? std::pair<size_t, size_t>{11, 38}
                               : edition == "2" ? std::pair<size_t, size_t>{269, 296}
                               : edition == "3" ? std::pair<size_t, size_t>{279, 306}
                                                : std::pair<size_t, size_t>{279, 342};
    Rows rows(8, std::string(last + 3, '.'));
    for (std::string& row : rows) row[first] = row[last] = 'X';
    rows.back()[isTower ? 30 : last - 9] = 'Z';
    rows = onFloor(rows, static_cast<int>(last) + 3);
    if (isTower) {
      // The tower's arena lies high up: 182 empty rows separate its floor from a second floor at
      // the bottom, where the hero starts.
      rows.insert(rows.end(), 182, ".");
      for (const std::string& row : onFloor({"."}, 41)) rows.push_back(row);
    }
    // The fourth row from the end is the one right above the three rows of floor, and it gets the
    // hero and the finish. In the tower that row is a single character, which `replace` allows,
    // since it cuts the count to what is there.
    rows[rows.size() - 4].replace(0, 9, ".  @    F");

    use(edition);
    play(rows, {.number = number,
                .cells = {{'Z', {{{"Info", mark::endEnemy}}}}},
                .keys = {{key::maxLevels, 220}},
                .rows = isTower ? 205 : 18});
    CCSprite& enemy = item(kind::endEnemy);
    // Must happen before the fight starts, so that the arena is entered with the boss already off
    // its place.
    enemy.setPosition(enemy.position() + Point(0, enemyDrift));
    hero().bubbleWon = true;
    framesUntil([&] { return level().outcome.bossFight; }, 5);
    wait(3);
    if (level().hints.newGameTutorial) tap({284, 160});
  }

  // The horizontal scale of the green bar stands for the boss's health; 0.05 or less counts as
  // beaten in this fixture.
  static float health() { return gui().Balken_Green()->scaleX(); }

  // Only the sign of `way` matters. The old control is released before the other is held, and an
  // unchanged direction does nothing, so each hold is matched by one release.
  void steer(double way) {
    const int direction = way > 0 ? 1 : way < 0 ? -1 : 0;
    if (direction == _direction) return;
    if (_direction != 0) release(_direction > 0 ? Control::right : Control::left);
    if (direction != 0) hold(direction > 0 ? Control::right : Control::left);
    _direction = direction;
  }

  static const CCSprite* findOnGround(int type) {
    const std::vector<CCSprite*> found = ofType(level().objects.stoneEffektArray, type);
    return found.empty() ? nullptr : found.front();
  }

  /// A few frames of a plain player: he fetches what has dropped, keeps his distance, and throws.
  void playOn(const CCSprite& enemy) {
    const bool isOver = health() <= 0.05f;
    const bool hasBegun = level().fight.phase != Fight::Phase::waiting;
    const double gap = onMap(enemy).x - heroOnMap().x;
    // Going for cones is limited to a fight that has begun; before that he approaches the boss
    // even with none. If nothing wanted lies there yet, he stands still and asks again two frames
    // later.
    if (isOver || (hasBegun && gui().iZapfen() == 0)) {
      const CCSprite* wanted = findOnGround(isOver ? prop::gem : prop::pineCone);
      steer(wanted ? wanted->position().x - heroOnMap().x : 0);
      return frames(2);
    }
    // Walking towards the boss also turns him to face it, so the throw further down goes the right
    // way.
    steer(gap);
    frames(2);
    // Still too far for a throw, so the direction stays held and the next call goes on from there.
    if (std::abs(gap) > 170) return;
    steer(0);
    const bool aimsHigh = level().edition.isPlainThird() || gui().iLevel() == wizardLevel;
    if (aimsHigh) {
      holdFor(Control::jump, 7);
      frames(1);
    }
    // The shoot control can be absent from the screen, and then there is nothing to press.
    if (placeOfControl(Control::shoot)) holdFor(Control::shoot, 1);
    frames(30);
  }

private:
  int _direction = 0;
};

// His hearts are refilled, because he never dodges.
TEST_P(Fights, AreWonByAPlayerWhoBringsNoCones) {
  enterArena(GetParam().edition, GetParam().number);
  const CCSprite& enemy = item(kind::endEnemy);
  while (gui().iZapfen() > 0) gui().subZapfen();
  int hits = 0;
  for (float last = health(); !level().outcome.Gewonnen_;) {
    // Time, game over and pause are checked in every round, because without them a lost or halted
    // fight would keep this loop running for ever.
    ASSERT_GT(gui().iTime(), 1) << hits << " hits";
    ASSERT_FALSE(gui().bGameOver() || gui().Pause());
    if (gui().iHerz() < 3) gui().addHerz();
    playOn(enemy);
    // `exchange` hands back the health before this round and stores the new one, so a round adds
    // one hit if the bar has shrunk, however far.
    hits += std::exchange(last, health()) > health();
    // The boss's own state and the bar must agree in each round, both before and after the last
    // hit.
    ASSERT_EQ(enemy.help >= endEnemyBeaten, health() <= 0.05f);
  }
  EXPECT_EQ(hits, GetParam().hits);
}

// The hits follow the level number: a third of them is 2 plus number / 8 in edition 2 (56 gives
// 9), number / 20 in edition 3 (100 gives 7) and number / 10 in duskvale (40 gives 6). The
// wizard's 10 stands by itself.
INSTANTIATE_TEST_SUITE_P(Each, Fights,
                         testing::Values(Bout{"2", 8, 3}, Bout{"2", 56, 9}, Bout{"2", wizardLevel, 10},
                                         Bout{"3", 20, 3}, Bout{"3", 40, 4}, Bout{"3", 60, 5},
                                         Bout{"3", 80, 6}, Bout{"3", 100, 7}, Bout{"duskvale", 10, 3},
                                         Bout{"duskvale", 20, 4}, Bout{"duskvale", 30, 5},
                                         Bout{"duskvale", 40, 6}, Bout{"duskvale", 100, 12}));

// A level's worth of camera moves leaves every object a little off its place.
TEST_F(Fights, GuardianDoesNotSinkIntoTheFloor) {
  enterArena("2", 8, -0.01);
  const CCSprite& guardian = item(kind::endEnemy);
  ASSERT_TRUE(guardian.visible());
  // The hundredth of a point by which it was lowered must not be enough to put it into a solid
  // cell.
  EXPECT_FALSE(level().terrain.isSolid(level().terrain.cellAt(guardian.position())));
}

TEST_F(Fights, CannonBallCannotKnockTheBossOutOfHisFight) {
  enterArena("3", 20);
  CCSprite& boss = item(kind::endEnemy);
  // Boss and hero share one place, so the contact is certain within the single frame that follows.
  boss.setPosition(hero().position());
  boss.setVisible(true);
  hero().startRising(5);
  hero().Zustand = pose::cannonBall;
  frames(1);
  // Other enemies change their type when they are defeated; this one has to keep it, or the fight
  // would lose its boss.
  EXPECT_EQ(boss.Type, kind::endEnemy);
}

}  // namespace
}  // namespace tib
