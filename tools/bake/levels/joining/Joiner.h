// The joining of stretches into a level, a step to a file: laying them side by side or one upon the other
// (Joiner.cpp), the steps and the relief between them (Steps.cpp), the ground that keeps the screens of
// checkpoints clear (Checkpoints.cpp), what is cast and laid over each stretch (Casting.cpp), what is hidden
// below a drop (HiddenDrops.cpp), and the marks and checks of the finished map (Finish.cpp).
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/common/Edition.h"
#include "tools/bake/levels/Checkpoints.h"
#include "tools/bake/levels/Choice.h"
#include "tools/bake/levels/Dice.h"
#include "tools/bake/levels/Overhang.h"

namespace tib::bake::joining {

// At a level's ends, where the rainbows stand and daily parts meet.
inline constexpr int floorHeight = 3;
inline constexpr int highestStep = 2;
inline constexpr int stepColumns = 2;
// A roof may lie behind the display, and keeps the hero in sight.
inline constexpr int rowsInViewWithRoof = 11;
inline constexpr int rowsOfSky = 3;
// The camera goes no further; what lies beyond is for a fight.
inline constexpr int lastFinishColumn = 271;
// Nothing that hurts may lie in the screen where the hero comes back at a checkpoint (Checkpoints.h), and the
// joining lengthens the ground at either side to keep its neighbours' out: that of every edition whose rules
// the map is held to.
CheckpointScreen checkpointScreen(const LevelRecipe& recipe);

// The level opens on the widest screen with its left edge three columns left of the start mark: nothing that
// hurts may lie up to this many columns right of the mark, and the joining lengthens the ground after the
// start to keep the next stretch's out, as at a checkpoint.
inline constexpr int firstScreenAhead = 22;

// How far a walker whom a drop hides may move along his ground.
inline constexpr int farthestMove = 16;

// The editions whose rules a map is held to: a daily part's are all of them.
std::vector<Edition> editionsOf(const LevelRecipe& recipe);

// The stretches that the joining raises and lays ways, blocks and walkers in: those of the land, whose pool
// is named for the editions that draw from it, and those of a pool of their own that say they are of the
// land.
bool isOfTheLand(const Stretch& stretch);
// The column of a drawing's checkpoint mark, if it has one.
std::optional<int> checkpointIn(const Drawing& drawing);
std::optional<int> markIn(const Drawing& drawing, uint32_t kind);
// Lengthens a sketch's first column, its ground and any roof over it, by that many columns.
void widenAtLeft(Sketch& sketch, const Legend& legend, int columns);

// What the joining does otherwise where a level joined before hid something that hurts below a drop: the
// ends of ways of ledges, by their stretch, column and row in it, where it lays none; the cells of
// the walkers that it moves; and how high at most it raises a stretch that it would have raised over a low
// neighbour.
struct Mends {
  std::map<std::string, std::set<std::pair<int, int>>> ways;
  // Of those, the ends barred because the phone's controls hide what lies below them; and those given back
  // for good, because without them the screen itself hid something below a drop that no mend reaches.
  std::set<std::pair<std::string, std::pair<int, int>>> waysUnderControls;
  std::set<std::pair<std::string, std::pair<int, int>>> waysKept;
  std::set<std::pair<int, int>> cast;
  // Where a walker of the cast would patrol into, or stand in, what the phone's controls hide: it moves
  // from there if it finds room, and stays if not.
  std::set<std::pair<int, int>> castIfRoom;
  std::map<std::string, int> lifts;
  // The stretches from which a steep level steps down to the next rather than dropping as a cliff, whose
  // edge would hide what kills outright under the phone's controls.
  std::set<std::string> stepsDown;
  // The stretches that lay ways in place of those that others could not lay.
  std::set<std::string> extraWays;
};

class Joiner {
public:
  Joiner(const LevelRecipe& recipe, const Legend& legend, const Mends& mends)
      : _recipe(recipe), _legend(legend), _mends(mends), _dice(recipe.name + recipe.seed) {}

  // Whether the stretch after the next one to be added has a roof, which a raised stretch would look down on.
  void setRoofAhead(bool isRoofAhead) { _isRoofAhead = isRoofAhead; }

  // Answers false where the stretches before a run of floor already reach past its end.
  bool add(const Piece& piece);

  // Whether the finish lies where the camera still goes.
  bool isFinishInReach() const;

  // How many cells of ledges the joining laid.
  int ledges() const { return static_cast<int>(_ledges.size()); }

  // Ends the level, and lays the walkers that an earlier join hid where the screen shows them.
  void close();

  // Adds what it has laid below a drop where the screen hides it: a walker hidden below it, a way of ledges
  // whose edge overhangs the drop, the lift of a raised stretch whose edge would look over a low
  // neighbour, as far as it makes the drop deeper than the screen shows, and a cliff down from a stretch
  // that leaves what kills outright below it under the controls. Once there is none to add, and the
  // level has fewer ledges than `ledgesToMatch`, the stretches that lay more ways. Answers whether it added
  // any.
  bool findMends(Mends& mends, int ledgesToMatch) const;
  // Adds the walkers of its cast that the interface's top row hides as the hero comes on them, which move
  // if they find room. Answers whether it added any.
  bool findTopRowMends(const TileMap& map, Mends& mends) const;

  TileMap finish();

private:
  // Marks the camera's zones. Where the ground of a zone that holds the camera still lies so high that a
  // jump from it, or one that may come down in it, would leave the screen, the camera follows the hero
  // instead, over his leap to either side.
  void markZones(TileMap& map) const;

  // `left` is the column at which the stretch begins, or before it.
  Sketch& cast(const Stretch& stretch, bool keepsPot, int left);

  // A block cast in a place drawn for a pickup stays a coin where it would stand on something, hang under
  // something, or leave no room to jump at it from below.
  static void keepWayOpen(const Sketch& drawn, Sketch& sketch);

  void paste(const Drawing& drawing, int left, int bottom);

  void stack(const Stretch& stretch, const Drawing& drawing);

  // Steep relief takes turns: a stretch on the floor or just above it, then one raised by most of the relief.
  int climb();

  int drift();

  // How many columns of its own ground a stretch about to begin at `left` needs in front of it, so that
  // nothing that hurts lies in the screen of its checkpoint or of the one before it.
  int groundForCheckpoints(const Drawing& drawing, int left) const;

  void append(const Stretch& stretch, Sketch& sketch, Drawing drawing);

  // The bottom row goes on downwards; under something that swims in a liquid, the liquid does.
  void underpin(const Drawing& drawing, int left, int lift);

  void raiseRoof(const Drawing& drawing, int left, int lift);

  void addColumn(int height, char top = ' ');

  // A step down in place of a cliff is a column wide, so that the level keeps its relief on the screen.
  void climbTo(int height, bool mayDrop = false, int columnsPerStep = stepColumns);

  bool addFloor(int end);

  // The walkers and flyers that the joining laid go where the screen shows them before any drop onto them: a
  // walker that an earlier join hid below a drop moves along his ground to the nearest place where he still
  // stands alone and was not hidden, and one that finds none, or a flyer, is taken away again.
  void keepCastInSight();

  // A stretch's own walker whom the screen or its controls hide below a drop moves along his ground, within
  // his stretch, to the nearest place where he may walk and neither hides him; one that finds none stays. So
  // does one on `keptGround` columns of ground or fewer, and any in a stretch that brings in something new.
  void keepOwnWalkersInSight();
  static constexpr int keptGround = 5;

  // As the joining lays walkers: on three columns of footing with room over them, out of the first screen
  // and the screens of checkpoints, with no pit within two columns, no pot beside him, and nothing else that
  // hurts within three. A walker that a stretch drew among its pickups may stand beside them.
  bool mayWalkAt(int x, int y, bool amongPickups = false) const;

  void thinOutEnemies(TileMap& map) const;

  void checkFinish(const TileMap& map) const;

  // A stretch as it was laid: its columns, how far it was raised, and whether by the relief.
  struct Laid {
    int from;
    int to;
    int lift;
    bool hasClimbed;
    std::string name;
    bool isOverhung;
    int ways;
  };
  const Laid* laidAt(int x) const;

  const LevelRecipe& _recipe;
  const Legend& _legend;
  const Mends& _mends;
  Dice _dice;
  // The stretches as they were cast. The level's cells point into them.
  std::deque<Sketch> _sketches;
  Drawing _level;
  int _height = floorHeight;
  bool _wasRaised = false;
  bool _isRoofAhead = false;
  // While steps are laid between two caves: how far above them their roof hangs.
  int _roomUnderRoof = 0;
  // The top of the last stretch's last column, of which the roof over the steps is made.
  Drawing::Cell _roof;
  // The column of the start mark and of the last checkpoint mark laid, if any.
  std::optional<int> _start;
  std::optional<int> _checkpoint;
  // From which column on the camera does or does not follow the hero upwards.
  std::vector<std::pair<int, bool>> _zones;
  // Where the walkers and flyers of the stretch being cast were laid, and of all on the level with the
  // columns of their stretch.
  struct Cast {
    Place cell;
    int from;
    int to;
  };
  std::vector<Place> _cast;
  std::vector<Cast> _castOnLevel;
  // Where they stand once the level is closed.
  std::vector<Place> _castLaid;
  // The ways of ledges of the stretch being cast, and the cells of all on the level, with the name of their
  // stretch and the column and row of the cell in it.
  std::vector<Way> _ways;
  std::map<std::pair<int, int>, std::pair<std::string, std::pair<int, int>>> _ledges;
  std::vector<Laid> _laid;
  // Whether the joining lays ways, blocks and its cast over the stretch being cast.
  bool _isOverhung = false;
  std::string _remark;
};

}  // namespace tib::bake::joining
