// The swings of the shipped stretches, played as they are drawn: the hero runs off the bank, throws the hook
// as soon as the ring lights up, and lets go at any frame from just past the lowest point of the swing to its
// forward top, holding Right all the way or nothing from the throw on. Each let-go lands, and he gets across.

#include "game/level/state/Kinds.h"
#include "tests/resources/ShippedStretches.h"
#include "tests/support/LevelTest.h"

namespace tib {
namespace {

/// Columns of ground before the stretch and after it.
constexpr int before = 8;
constexpr int after = 12;
/// A fireball flies while its phase is nearer to 0 than this.
constexpr float fireballTakeOff = 80;

class Swings : public LevelTest {
protected:
  /// The stretch between two floors at its entry and exit heights, the hero on its entry bank.
  void playStretch(std::string_view edition, const std::string& name) {
    const bake::Stretch& stretch = shippedStretch(name);
    Rows rows = betweenFloors(stretch, before, after);
    const auto top = std::ranges::find_if(rows, [](const std::string& row) { return row.starts_with('#'); });
    ASSERT_NE(top, rows.begin());
    (top - 1)->at(before + 1) = '@';
    bankTop = static_cast<int>(rows.end() - top);
    edge = before;
    while (rows.back()[edge] == '#') ++edge;
    farSide = edge;
    while (rows.back()[farSide] != '#') ++farSide;

    use(edition);
    play(rows, {.cells = stretch.legend.cells,
                .keys = {{key::tapToContinueEnabled, false}, {key::highestLevel, 40}}});
    framesUntil([] { return hero().isOnGround(); });
    hearts = gui().iHerz();
  }

  static double column() { return heroOnMap().x / level().ts(); }
  static double height() { return heroOnMap().y / level().ts(); }

  /// As a player who has watched it: until a fireball has just gone down into the lava.
  void waitForFireballs() {
    for (const CCSprite* ball : ofType(level().objects.itemArray, kind::fireball)) {
      framesUntil([&] { return ball->help <= -fireballTakeOff; }, 300);
    }
  }

  /// Answers whether he stands, unhurt, rather than falling below the banks.
  bool lands() {
    framesUntil([&] { return hero().isOnGround() || height() < bankTop - 1.5 || gui().iHerz() < hearts; },
                300);
    return hero().isOnGround() && gui().iHerz() == hearts;
  }

  void swing(bool holdsRight, int letGo) {
    waitForFireballs();
    hold(Control::right);
    framesUntil([&] { return column() >= edge - 0.5; });
    holdFor(Control::jump, 8);
    framesUntil([] { return hero().rope.selectedRope >= 0; }, 60);
    holdFor(Control::jump, 1);
    ASSERT_TRUE(hero().rope.Schwingen);
    if (!holdsRight) release(Control::right);
    frames(letGo - 1);
    holdFor(Control::jump, 1);
    ASSERT_FALSE(hero().rope.Schwingen);
  }

  /// From a dropping platform, running and jumping from each one he lands on.
  bool hopsAcross() {
    hold(Control::right);
    for (int hop = 0; hop < 4 && hero().OnPlatForm; ++hop) {
      frames(2);
      holdFor(Control::jump, 12);
      if (!lands()) return false;
    }
    return !hero().OnPlatForm;
  }

  int bankTop = 0;
  int edge = 0;
  int farSide = 0;
  int hearts = 0;
};

TEST_F(Swings, EveryLetGoFromPastTheBottomToTheForwardTopLands) {
  // Frames after the throw. Off the bank the swing is fastest about frame 16 and at its forward top about
  // frame 56; the ring over the lava hangs further out, and is lowest about frame 21.
  const struct {
    const char* name;
    std::vector<int> letGos;
  } swings[] = {{"ring-to-drop", {20, 24, 28, 32, 36, 40, 44, 48, 52, 56}},
                {"rope-over-fire", {26, 30, 34, 38, 42, 46, 50, 54, 56}}};
  for (const std::string_view edition : {"2", "3"}) {
    for (const auto& [name, letGos] : swings) {
      for (const bool holdsRight : {true, false}) {
        for (const int letGo : letGos) {
          SCOPED_TRACE(fmt::format("edition {}, {}, {}, let go at frame {}", edition, name,
                                   holdsRight ? "holding Right" : "holding nothing", letGo));
          playStretch(edition, name);
          swing(holdsRight, letGo);
          if (lands()) {
            const bool across = (!hero().OnPlatForm || hopsAcross()) && column() >= farSide - 0.5;
            EXPECT_TRUE(across) << "he got no further than column " << column() - before;
          } else {
            ADD_FAILURE() << "he fell from the swing at column " << column() - before;
          }
          release(Control::right);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tib
