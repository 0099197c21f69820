#pragma once

#include <cmath>
#include <numbers>

#include "engine/world/grids/CCGridAction.h"
#include "platform/base/Random.h"

// What the effects on sheets and on tiles have in common. A factory takes the duration, the grid's size and
// then the effect's own parameters; a copy has those and none that was set later but amplitude and position.

namespace tib {

/// Gives the effect `Self` its factories and a `copy`, which one with `Parameters` has to override.
template <class Self, class Base, class... Parameters>
class GridEffect : public Base {
public:
  /// Leaves the parameters at zero.
  static Self* actionWithDuration(double duration, Size gridSize) {
    return TIB_CREATE(Self, CCGridAction::initWithDuration(duration, gridSize));
  }

  static Self* actionWithDuration(double duration, Size gridSize,
                                  Parameters... parameters) requires(sizeof...(Parameters) > 0) {
    return TIB_CREATE(Self, initWithDuration(duration, gridSize, parameters...));
  }

  CCActionInterval* copy() const override { return actionWithDuration(this->duration(), this->gridSize()); }

  // Old names.

  [[deprecated]] static Self* actionWithSize(Size gridSize, double duration) {
    return actionWithDuration(duration, gridSize);
  }

protected:
  Self* copyWith(Parameters... parameters) const {
    return actionWithDuration(this->duration(), this->gridSize(), parameters...);
  }
};

/// An effect that swings a number of times over its duration, with a strength that an envelope can shape.
template <class Base>
class Swinging : public Base {
public:
  bool initWithDuration(double duration, Size gridSize, uint64_t swings, float amplitude) {
    _swings = swings;
    _amplitude = amplitude;
    return CCGridAction::initWithDuration(duration, gridSize);
  }

  float amplitude() const { return _amplitude; }
  void setAmplitude(float amplitude) { _amplitude = amplitude; }
  /// A factor on the amplitude.
  float amplitudeRate() const { return _amplitudeRate; }
  double getAmplitudeRate() const override { return _amplitudeRate; }
  void setAmplitudeRate(double rate) override { _amplitudeRate = static_cast<float>(rate); }

  void setValueForKey(float value, std::string_view key) override {
    if (key == "amplitude") return setAmplitude(value);
    if (key == "amplitudeRate") return setAmplitudeRate(value);
    Base::setValueForKey(value, key);
  }

protected:
  /// How far a wave's phase moves on from one point of the picture to the next, in radians.
  static constexpr float phasePerPoint = 0.01f;

  uint64_t swings() const { return _swings; }
  /// In radians.
  double phase(double progress) const {
    return progress * std::numbers::pi * static_cast<double>(_swings) * 2;
  }
  float swing(double progress, double phaseShift) const {
    return std::sin(static_cast<float>(phase(progress) + phaseShift)) * _amplitude * _amplitudeRate;
  }

private:
  uint64_t _swings = 0;
  float _amplitude = 0;
  float _amplitudeRate = 1;
};

/// An effect with a number of waves and an amplitude.
template <class Self, class Base>
class WaveEffect : public GridEffect<Self, Swinging<Base>, uint64_t, float> {
public:
  CCActionInterval* copy() const override { return this->copyWith(this->swings(), this->amplitude()); }

  // Old names.

  [[deprecated]] static Self* actionWithWaves(int waves, float amplitude, Size grid, double duration) {
    return Self::actionWithDuration(duration, grid, waves, amplitude);
  }
  [[deprecated]] bool initWithWaves(int waves, float amplitude, Size grid, double duration) {
    return this->initWithDuration(duration, grid, waves, amplitude);
  }
};

/// An effect that moves corners at random by up to a range of points, if asked in depth too.
template <class Self, class Base>
class ShakeEffect : public GridEffect<Self, Base, int, bool> {
public:
  bool initWithDuration(double duration, Size gridSize, int range, bool shakeZ) {
    _randrange = range;
    _shakeZ = shakeZ;
    return CCGridAction::initWithDuration(duration, gridSize);
  }

  CCActionInterval* copy() const override { return this->copyWith(_randrange, _shakeZ); }

  // Old names.

  [[deprecated]] static Self* actionWithRange(int range, bool shakeZ, Size grid, double duration) {
    return Self::actionWithDuration(duration, grid, range, shakeZ);
  }
  [[deprecated]] bool initWithRange(int range, bool shakeZ, Size grid, double duration) {
    return initWithDuration(duration, grid, range, shakeZ);
  }

protected:
  /// Draws for all corners along one axis before the next.
  void shake(std::initializer_list<ccVertex3F*> corners) const {
    if (_randrange < 1) return;
    const int64_t range = _randrange;
    for (const auto axis : {&ccVertex3F::x, &ccVertex3F::y, &ccVertex3F::z}) {
      if (axis == &ccVertex3F::z && !_shakeZ) return;
      for (ccVertex3F* corner : corners)
        corner->*axis += static_cast<float>(Random::shared().next() % (2 * range) - range);
    }
  }

private:
  int _randrange = 0;
  bool _shakeZ = false;
};

}  // namespace tib
