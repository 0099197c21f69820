// Sound as numbers, and the few things done to it by effects and music alike.
#pragma once

#include <cmath>
#include <span>
#include <vector>

namespace tib::bake {

constexpr int sampleRate = 44100;

// Full scale is 1. Stereo is left and right in turn.
using Samples = std::vector<float>;

inline size_t sampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * sampleRate)); }
inline double fromDecibels(double decibels) { return std::pow(10, decibels / 20); }

double peak(std::span<const float> samples);
double rootMeanSquare(std::span<const float> samples);
void amplify(std::span<float> samples, double gain);

// Cuts the sound to `length`, and lays what rang on beyond that over its start, so that it loops.
void foldIntoLoop(Samples& samples, size_t length);

// A two-pole filter that stays stable while its frequency sweeps.
class Filter {
public:
  struct Outputs {
    double low, band, high;
  };

  Outputs step(double input, double frequency, double q);

private:
  double _frequency = 0, _warped = 0, _band = 0, _low = 0;
};

// Without the deep bass, which adds much to a meter and little to how loud a sound seems.
Samples asHeard(std::span<const float> samples, int channels);

}  // namespace tib::bake
