// The stretches whose way on leads into a portal in the floor, played as they are drawn: the hero who comes
// out of the other portal goes on, however slowly he came.

#include "tests/resources/ShippedStretches.h"
#include "tests/support/LevelTest.h"

namespace tib {
namespace {

class FloorPortal : public LevelTest {
protected:
  /// The stretch after six columns of ground, with the hero's start in the column before its portal, and
  /// ground beyond it.
  void playStretch(std::string_view edition, const std::string& name) {
    const bake::Stretch& stretch = shippedStretch(name);
    Rows rows = betweenFloors(stretch, 6, 30);
    for (std::string& row : rows) {
      if (const size_t portal = row.find('3'); portal != std::string::npos) row[portal - 1] = '@';
    }
    use(edition);
    play(rows, {.cells = stretch.legend.cells, .keys = {{key::tapToContinueEnabled, false}}});
    sounds();

    ASSERT_EQ(level().objects.portalArray.count(), 2u);
    entry = &level().objects.portalArray[0];
    exit = &level().objects.portalArray[1];
    if (entry->position().x > exit->position().x) std::swap(entry, exit);
  }

  int portalsHeard() { return static_cast<int>(std::ranges::count(sounds(), "Portal.caf")); }
  /// Taps Right once every twelve frames, for that many frames.
  void stepRight(int count) {
    for (int frame = 0; frame < count; ++frame) {
      if (_stepped++ % 12 == 0) hold(Control::right);
      frames(1);
      release(Control::right);
    }
  }

  const CCSprite* entry = nullptr;
  const CCSprite* exit = nullptr;

private:
  int _stepped = 0;
};

TEST_F(FloorPortal, ASlowHeroComesOutOnceAndGoesOn) {
  for (const auto& [edition, name] : {std::pair{"2", "portal-in-the-floor"},
                                      {"3", "portal-in-the-floor"},
                                      {"duskvale", "portal-in-the-floor-at-dusk"}}) {
    for (const bool steps : {true, false}) {
      SCOPED_TRACE(fmt::format("{} {}", edition, steps ? "in single steps" : "dropped, then standing"));
      playStretch(edition, name);
      if (steps) {
        framesUntil([&] {
          stepRight(1);
          return heroOnMap().x > onMap(*exit).x;
        });
      } else {
        hero().Player->setPosition(entry->position() + Point(0, 40));
        hero().startFalling();
        framesUntil([&] { return heroOnMap().x > onMap(*exit).x; }, 60);
      }
      EXPECT_EQ(portalsHeard(), 1);

      const double out = heroOnMap().x;
      steps ? stepRight(360) : frames(360);
      EXPECT_EQ(portalsHeard(), 0);
      EXPECT_GT(heroOnMap().x, onMap(*exit).x);
      if (steps) {
        EXPECT_GT(heroOnMap().x, out + level().ts() / 2);
      }
    }
  }
}

}  // namespace
}  // namespace tib
