#pragma once

#include "engine/world/grids/GridEffect.h"

// The effects that bend the picture as one sheet. Positions, radii and amplitudes are in points. What moves
// only in depth shows only under the 3D projection.

namespace tib {

/// Waves in depth, which run diagonally.
class CCWaves3D : public WaveEffect<CCWaves3D, CCGrid3DAction> {
public:
  void update(double progress) override;
};

/// Sloshes the inside of the picture about, and leaves its border alone.
class CCLiquid : public WaveEffect<CCLiquid, CCGrid3DAction> {
public:
  void update(double progress) override;
};

class CCShaky3D : public ShakeEffect<CCShaky3D, CCGrid3DAction> {
public:
  void update(double) override;
};

/// Waves in the picture's plane, which run along either axis or both.
class CCWaves : public GridEffect<CCWaves, Swinging<CCGrid3DAction>, uint64_t, float, bool, bool> {
public:
  bool initWithDuration(double duration, Size gridSize, uint64_t waves, float amplitude, bool horizontal,
                        bool vertical);
  CCWaves* copy() const override { return copyWith(swings(), amplitude(), _horizontal, _vertical); }
  void update(double progress) override;

  // Old names.

  [[deprecated]] static CCWaves* actionWithWaves(int waves, float amplitude, bool horizontal, bool vertical,
                                                 Size grid, double duration) {
    return actionWithDuration(duration, grid, waves, amplitude, horizontal, vertical);
  }
  [[deprecated]] bool initWithWaves(int waves, float amplitude, bool horizontal, bool vertical, Size grid,
                                    double duration) {
    return initWithDuration(duration, grid, waves, amplitude, horizontal, vertical);
  }

private:
  bool _horizontal = false;
  bool _vertical = false;
};

/// Rings in depth, strongest at their centre and gone at the radius.
class CCRipple3D : public GridEffect<CCRipple3D, Swinging<CCGrid3DAction>, Point, float, uint64_t, float> {
public:
  bool initWithDuration(double duration, Size gridSize, Point position, float radius, uint64_t waves,
                        float amplitude);
  CCRipple3D* copy() const override { return copyWith(_position, _radius, swings(), amplitude()); }
  void update(double progress) override;

  Point position() const { return _position; }
  void setPosition(Point position) { _position = position; }

  // Old names.

  [[deprecated]] static CCRipple3D* actionWithPosition(Point position, float radius, int waves,
                                                       float amplitude, Size grid, double duration) {
    return actionWithDuration(duration, grid, position, radius, waves, amplitude);
  }
  [[deprecated]] bool initWithPosition(Point position, float radius, int waves, float amplitude, Size grid,
                                       double duration) {
    return initWithDuration(duration, grid, position, radius, waves, amplitude);
  }

private:
  Point _position;
  float _radius = 0;
};

/// Wrings the picture to and fro about a point, the more the farther from the grid's middle.
class CCTwirl : public GridEffect<CCTwirl, Swinging<CCGrid3DAction>, Point, uint64_t, float> {
public:
  bool initWithDuration(double duration, Size gridSize, Point position, uint64_t twirls, float amplitude);
  CCTwirl* copy() const override { return copyWith(_position, swings(), amplitude()); }
  void update(double progress) override;

  Point position() const { return _position; }
  void setPosition(Point position) { _position = position; }

  // Old names.

  [[deprecated]] static CCTwirl* actionWithPosition(Point position, int twirls, float amplitude, Size grid,
                                                    double duration) {
    return actionWithDuration(duration, grid, position, twirls, amplitude);
  }
  [[deprecated]] bool initWithPosition(Point position, int twirls, float amplitude, Size grid,
                                       double duration) {
    return initWithDuration(duration, grid, position, twirls, amplitude);
  }

private:
  Point _position;
};

/// A bulge in depth that stands still.
class CCLens3D : public GridEffect<CCLens3D, CCGrid3DAction, Point, float> {
public:
  bool initWithDuration(double duration, Size gridSize, Point position, float radius);
  CCLens3D* copy() const override { return copyWith(_position, _radius); }
  void startWithTarget(Object* target) override;
  void update(double) override;
  void setValueForKey(float value, std::string_view key) override;

  Point position() const { return _position; }
  void setPosition(Point position);
  /// A change shows when the lens next moves.
  float lensEffect() const { return _lensEffect; }
  void setLensEffect(float effect) { _lensEffect = effect; }

  // Old names.

  [[deprecated]] static CCLens3D* actionWithPosition(Point position, float radius, Size grid,
                                                     double duration) {
    return actionWithDuration(duration, grid, position, radius);
  }
  [[deprecated]] bool initWithPosition(Point position, float radius, Size grid, double duration) {
    return initWithDuration(duration, grid, position, radius);
  }

private:
  Point _position;
  float _radius = 0;
  float _lensEffect = 0.7f;
  bool _dirty = false;
};

/// Turns the picture over from left to right, and leaves it mirrored.
class CCFlipX3D : public MadeFromDuration<CCFlipX3D, CCGrid3DAction> {
public:
  bool initWithDuration(double duration) { return CCGridAction::initWithDuration(duration, {1, 1}); }
  /// Raises an `Exception` for any size but 1 by 1.
  bool initWithSize(Size gridSize, double duration);
  void update(double progress) override;

protected:
  /// `axis` is the coordinate that changes, and `side` the one that tells the picture's two edges apart.
  void flip(double progress, float ccVertex3F::*axis, double Point::*side);
};

/// The same from bottom to top.
class CCFlipY3D : public MadeFromDuration<CCFlipY3D, CCFlipX3D> {
public:
  void update(double progress) override;
};

/// Rolls the picture up from the right, around a cone whose tip lies below its left edge.
class CCPageTurn3D : public GridEffect<CCPageTurn3D, CCGrid3DAction> {
public:
  void update(double progress) override;
};

}  // namespace tib
