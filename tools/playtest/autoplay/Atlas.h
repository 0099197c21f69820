#pragma once

#include <optional>
#include <vector>

#include "game/level/state/World.h"

namespace tib {

/// A level's map as a graph of the places where the hero can stay and the leaps between them. It is a guess
/// made from the tiles, good enough to say which way to try first: only playing proves a way.
class Atlas {
public:
  enum class Hold {
    ground,
    ride,  ///< A platform passes here.
    water,
    wall,
    rope,
    cannon,
    portal,
  };

  struct Link {
    int to = 0;
    float cost = 0;
    bool isLeap = false;
  };

  struct Footing {
    Cell cell;  ///< Of the hero's feet.
    Hold hold = Hold::ground;
    /// What to steer for, on the map.
    Point aim;
    std::vector<Link> links = {};
    /// Every cell that a leap from here can touch, with its cost.
    std::vector<std::pair<Cell, float>> reach = {};
  };

  static constexpr int nowhere = -1;
  static constexpr float unreachable = 1e6;

  /// The cheapest way from every footing to one goal.
  struct Route {
    Point goal;
    std::vector<float> distance;
    /// `to` is `nowhere` for the last leap.
    std::vector<Link> next;
  };

  explicit Atlas(const World& world);

  const Footing& operator[](int index) const { return _footings[index]; }
  /// Where the hero is staying now; `nowhere` while he is in the air.
  int footingOf(const World& world) const;
  int nearestTo(Point onMap, std::optional<Hold> hold = {}, double mostTiles = 99) const;
  /// The goal is the column of `goal`, `tilesAround` up and down from it.
  Route routeTo(Point goal, int tilesAround = 0) const;

private:
  bool contains(Cell cell) const;
  size_t indexOf(Cell cell) const { return static_cast<size_t>(cell.y + skyRows) * _columns + cell.x; }
  Cell cellOf(Point onMap) const;
  bool isOpen(Cell cell) const { return contains(cell) && _open[indexOf(cell)]; }
  int footingAt(Cell cell) const { return contains(cell) ? _footingAt[indexOf(cell)] : nowhere; }

  void surveyTiles(const World& world);
  void surveyPlatforms(const World& world);
  void surveyDevices(const World& world);
  int add(Cell cell, Hold hold, Point offset = {});
  void linkNeighbours(int index);
  void linkLeaps(int index, int furthest);
  void linkCannon(int index, float degrees);

  /// Above the map, where a jump may go.
  static constexpr int skyRows = 6;

  int _columns;
  int _rows;
  double _tileSize;
  /// The hero fits here, and it does not hurt.
  std::vector<bool> _open;
  /// A head can break it.
  std::vector<bool> _stone;
  std::vector<int> _footingAt;
  std::vector<Footing> _footings;
};

inline Point heroOnMap(const World& world) { return world.hero.position() - world.terrain.scroll(); }

}  // namespace tib
