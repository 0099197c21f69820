/*
 * Measures, scales, loops and filters buffers of samples; asHeard runs one Filter per channel,
 * since a filter carries state from each sample to the next.
 */
#include "tools/bake/sound/Samples.h"

#include <algorithm>
#include <numbers>

namespace tib::bake {

double peak(std::span<const float> samples) {
  float highest = 0;
  for (const float sample : samples) highest = std::max(highest, std::abs(sample));
  return highest;
}

double rootMeanSquare(std::span<const float> samples) {
  double sum = 0;
  for (const double sample : samples) sum += sample * sample;
  return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

void amplify(std::span<float> samples, double gain) {
  for (float& sample : samples) sample = static_cast<float>(sample * gain);
}

void foldIntoLoop(Samples& samples, size_t length) {
  // With a length of 4, samples 4 and 8 both land on 0. The length must not be 0, and for stereo
  // it must be even, or left and right would mix.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

Filter::Outputs Filter::step(double input, double frequency, double q) {
  if (frequency != _frequency) {
    _frequency = frequency;
    // The tangent is kept until the frequency changes. The cap of 0.45, or 19845 Hz, holds it back
    // from 0.5, where it would go to infinity.
    _warped = std::tan(std::numbers::pi * std::min(frequency / sampleRate, 0.45));
  }
  const double high = (input - (1 / q + _warped) * _band - _low) / (1 + _warped * (_warped + 1 / q));
  const double band = _warped * high + _band;
  const double low = _warped * band + _low;
  _band = _warped * high + band;
  _low = _warped * band + low;
  return {low, band, high};
}

Samples asHeard(std::span<const float> samples, int channels) {
  constexpr double corner = 120;  // Hz
  std::vector<Filter> filters(channels);
  Samples heard(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    heard[i] = static_cast<float>(filters[i % channels].step(samples[i], corner, 0.5).high);
  }
  return heard;
}

}  // namespace tib::bake
