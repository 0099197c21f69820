#pragma once

#include <span>

#include "engine/world/grids/GridEffect.h"

// The effects that move, shrink and hide the picture's tiles.

namespace tib {

class CCShakyTiles3D : public ShakeEffect<CCShakyTiles3D, CCTiledGrid3DAction> {
public:
  void update(double) override;
};

/// Shakes the tiles only in its very first update, and leaves them so.
class CCShatteredTiles3D : public ShakeEffect<CCShatteredTiles3D, CCTiledGrid3DAction> {
public:
  void update(double) override;

private:
  bool _once = false;
};

/// Lifts the tiles in diagonal waves.
class CCWavesTiles3D : public WaveEffect<CCWavesTiles3D, CCTiledGrid3DAction> {
public:
  void update(double progress) override;
};

/// Lifts the tiles in turn with their neighbours.
class CCJumpTiles3D : public GridEffect<CCJumpTiles3D, Swinging<CCTiledGrid3DAction>, uint64_t, float> {
public:
  CCJumpTiles3D* copy() const override { return copyWith(swings(), amplitude()); }
  void update(double progress) override;

  // Old names.

  [[deprecated]] static CCJumpTiles3D* actionWithJumps(int jumps, float amplitude, Size grid,
                                                       double duration) {
    return actionWithDuration(duration, grid, jumps, amplitude);
  }
  [[deprecated]] bool initWithJumps(int jumps, float amplitude, Size grid, double duration) {
    return initWithDuration(duration, grid, jumps, amplitude);
  }
};

/// An effect that puts its tiles in a random order at each start. A seed always gives the same order, and
/// leaves the shared random numbers alone.
class TileOrderAction : public CCTiledGrid3DAction {
public:
  /// As a seed: the order is drawn from the shared random numbers.
  static constexpr uint32_t noSeed = 0xFFFFFFFF;

  bool initWithDuration(double duration, Size gridSize, uint32_t seed);
  void startWithTarget(Object* target) override;

protected:
  uint32_t seed() const { return _seed; }
  /// Each cell once.
  std::span<const Point> tilesOrder() const { return _tilesOrder; }

private:
  uint32_t _seed = 0;
  std::vector<Point> _tilesOrder;
};

template <class Self>
class SeededEffect : public GridEffect<Self, TileOrderAction, uint32_t> {
public:
  CCActionInterval* copy() const override { return this->copyWith(this->seed()); }

  // Old names.

  [[deprecated]] static Self* actionWithSeed(uint32_t seed, Size grid, double duration) {
    return Self::actionWithDuration(duration, grid, seed);
  }
  [[deprecated]] bool initWithSeed(uint32_t seed, Size grid, double duration) {
    return this->initWithDuration(duration, grid, seed);
  }
};

/// Slides every tile to another cell.
class CCShuffleTiles : public SeededEffect<CCShuffleTiles> {
public:
  void update(double progress) override;
};

/// Hides the tiles one after the other.
class CCTurnOffTiles : public SeededEffect<CCTurnOffTiles> {
public:
  void update(double progress) override;
};

/// Shrinks the tiles away, in a front that sweeps to the top right.
class CCFadeOutTRTiles : public GridEffect<CCFadeOutTRTiles, CCTiledGrid3DAction> {
public:
  void update(double progress) override;

private:
  /// The tile's share of its full size: it is off at 0, and whole from 1 on.
  virtual float testFunc(Point cell, double progress) const;
  virtual bool shrinksSideways() const { return true; }
};

/// To the bottom left.
class CCFadeOutBLTiles : public GridEffect<CCFadeOutBLTiles, CCFadeOutTRTiles> {
  float testFunc(Point cell, double progress) const override;
};

/// Row by row, upwards.
class CCFadeOutUpTiles : public GridEffect<CCFadeOutUpTiles, CCFadeOutTRTiles> {
  float testFunc(Point cell, double progress) const override;
  bool shrinksSideways() const override { return false; }
};

class CCFadeOutDownTiles : public GridEffect<CCFadeOutDownTiles, CCFadeOutUpTiles> {
  float testFunc(Point cell, double progress) const override;
};

/// Cuts the picture into strips, which slide off the screen in turn to one side and the other.
class SplitAction : public CCTiledGrid3DAction {
public:
  void startWithTarget(Object* target) override;

protected:
  /// `windows` is how far the odd strips have moved.
  void slideStrips(Point windows);

private:
  Size _winSize;
};

class CCSplitRows : public SplitAction {
public:
  static CCSplitRows* actionWithDuration(double duration, uint64_t rows) {
    return TIB_CREATE(CCSplitRows, initWithDuration(duration, rows));
  }
  bool initWithDuration(double duration, uint64_t rows);
  CCSplitRows* copy() const override { return actionWithDuration(duration(), _rows); }
  void update(double progress) override { slideStrips({progress, 0}); }

  // Old names.

  [[deprecated]] static CCSplitRows* actionWithRows(int rows, double duration) {
    return actionWithDuration(duration, rows);
  }
  [[deprecated]] bool initWithRows(int rows, double duration) { return initWithDuration(duration, rows); }

private:
  uint64_t _rows = 0;
};

class CCSplitCols : public SplitAction {
public:
  static CCSplitCols* actionWithDuration(double duration, uint64_t cols) {
    return TIB_CREATE(CCSplitCols, initWithDuration(duration, cols));
  }
  bool initWithDuration(double duration, uint64_t cols);
  CCSplitCols* copy() const override { return actionWithDuration(duration(), _cols); }
  void update(double progress) override { slideStrips({0, progress}); }

  // Old names.

  [[deprecated]] static CCSplitCols* actionWithCols(int cols, double duration) {
    return actionWithDuration(duration, cols);
  }
  [[deprecated]] bool initWithCols(int cols, double duration) { return initWithDuration(duration, cols); }

private:
  uint64_t _cols = 0;
};

}  // namespace tib
