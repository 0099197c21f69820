/*
 * Renders a Recipe into mono samples. synthesise has addLayer render and mix the strikes of each
 * layer, adds the echoes, folds the tail over the start if the sound loops, and then sets the
 * level. One Noise, seeded by the recipe's name, serves the whole sound, for noise waves as well
 * as for scatter. The order of the draws is therefore part of the result: an added or moved draw
 * changes what follows it.
 */
#include "tools/bake/sound/Synthesiser.h"

#include <algorithm>
#include <numbers>
#include <random>
#include <stdexcept>

namespace tib::bake {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;
constexpr double highestPartial = 14000;  // Hz
constexpr double release = 0.006;         // seconds
constexpr double scatterSemitones = 5;
constexpr double standardLoudness = -13;  // dBFS, of the loudest stretch
constexpr double loudnessStretch = 0.1;   // seconds
constexpr double ceiling = -3.5;          // dBFS
constexpr double faintestEcho = 0.01;

class Noise {
public:
  explicit Noise(const std::string& name) {
    std::seed_seq seed(name.begin(), name.end());
    _generator.seed(seed);
  }

  // From -1 to 1. The standard distributions differ between libraries.
  double next() { return static_cast<double>(_generator()) / std::mt19937::max() * 2 - 1; }

private:
  std::mt19937 _generator;
};

double fromSemitones(double semitones) { return std::exp2(semitones / 12); }

// Glides evenly in pitch, not in Hz.
double along(const Sweep& sweep, double progress) {
  // A single point must leave early, since the code below reads the point after. Progress must
  // stay below 1 for the same reason. With 200, 200 and 800 Hz, progress 0.75 is place 1.5, and
  // gives 200 * 4^0.5 = 400.
  if (sweep.size() == 1) return sweep[0];
  const double place = progress * static_cast<double>(sweep.size() - 1);
  const auto point = static_cast<size_t>(place);
  return sweep[point] * std::pow(sweep[point + 1] / sweep[point], place - static_cast<double>(point));
}

double smoothRamp(double x) { return x >= 1 ? 1 : x * x * (3 - 2 * x); }

// Halfway through, a decay of 2 leaves a quarter of the gain, and a decay of 0 leaves it whole.
double envelope(const Layer& layer, double time) {
  const double tremolo = 1 - layer.tremolo.depth * (1 - std::cos(fullTurn * layer.tremolo.rate * time)) / 2;
  return smoothRamp(time / layer.attack) * std::pow(1 - time / layer.length, layer.decay) *
         smoothRamp((layer.length - time) / release) * tremolo;
}

double tone(const Wave& wave, double turns, double frequency, double progress) {
  double sum = 0;
  for (const Partial& partial : wave.partials) {
    // Faded rather than cut, or a glide would click as each partial crossed the limit.
    const double room = std::clamp((1 - partial.ratio * frequency / highestPartial) * 4, 0.0, 1.0);
    // Leaving the loop, not just skipping, takes the partials to be in order of rising ratio. The
    // fade starts at three quarters of the limit, 10500 Hz.
    if (room == 0) break;
    const double damping = partial.damping > 0 ? std::exp(-partial.damping * progress) : 1;
    sum += partial.gain * room * damping * std::sin(fullTurn * partial.ratio * turns);
  }
  return sum;
}

// One note, peaking at 1. Noise has no pitch, so there `transposition` moves the filters.
Samples sound(const Layer& layer, double transposition, Noise& noise) {
  const bool isNoise = layer.wave->partials.empty();
  const double filterShift = isNoise ? transposition : 1;
  // The count is rounded to the nearest, so the last sample still falls before the end of the
  // note, and progress stays below 1.
  Samples note(sampleCount(layer.length));
  Filter lowpass, bandpass;
  double turns = 0;
  for (size_t i = 0; i < note.size(); ++i) {
    const double time = static_cast<double>(i) / sampleRate;
    const double progress = time / layer.length;
    double value = 0;
    if (isNoise) {
      value = noise.next();
    } else {
      const double vibrato = layer.vibrato.depth * std::sin(fullTurn * layer.vibrato.rate * time);
      const double frequency = along(layer.pitch, progress) * transposition * fromSemitones(vibrato);
      value = tone(*layer.wave, turns, frequency, progress);
      // Phase is summed sample by sample; frequency times time would jump about as the pitch
      // glides.
      turns += frequency / sampleRate;
    }
    if (!layer.lowpass.empty()) {
      value = lowpass.step(value, along(layer.lowpass, progress) * filterShift, layer.q).low;
    }
    if (!layer.bandpass.empty()) {
      value = bandpass.step(value, along(layer.bandpass, progress) * filterShift, layer.q).band;
    }
    note[i] = static_cast<float>(value * envelope(layer, time));
  }
  if (const double highest = peak(note); highest > 0) amplify(note, 1 / highest);
  return note;
}

void mixInto(Samples& mix, const Samples& part, double start, double gain) {
  const size_t offset = sampleCount(start);
  mix.resize(std::max(mix.size(), offset + part.size()));
  for (size_t i = 0; i < part.size(); ++i) mix[offset + i] += static_cast<float>(part[i] * gain);
}

void addLayer(Samples& mix, const Layer& layer, Noise& noise) {
  for (const Strike& strike : layer.strikes) {
    // The first step is on time and draws nothing here. Later ones shift by at most half a step
    // either way, so none starts before the layer does.
    const double lateness = strike.step > 0 ? layer.scatter * noise.next() / 2 : 0;
    const double detuning = layer.scatter * scatterSemitones * noise.next();
    const Samples note = sound(layer, fromSemitones(strike.semitones + detuning), noise);
    mixInto(mix, note, layer.at + (strike.step + lateness) * layer.step,
            layer.gain * fromDecibels(-layer.falloff * strike.step));
  }
}

void addEchoes(Samples& mix, const Recipe& recipe) {
  // Echoes are taken from a copy, or each would repeat the earlier ones too.
  const Samples dry = mix;
  double delay = 0;
  // A gain of 0.5 gives six echoes, from 0.5 down to 0.0156; the next, 0.0078, is too faint. A
  // gain of 0 gives none.
  for (double gain = recipe.echoGain; gain >= faintestEcho; gain *= recipe.echoGain) {
    mixInto(mix, dry, delay += recipe.echoDelay, gain);
  }
}

// A sound shorter than the stretch counts as padded with silence, much as the ear takes it.
double loudness(const Samples& samples) {
  const size_t stretch = sampleCount(loudnessStretch);
  Samples heard = asHeard(samples, 1);
  // The padding lets a window that starts at the last sample still fit.
  heard.resize(heard.size() + stretch);
  double loudest = 0;
  for (size_t start = 0; start < samples.size(); start += stretch / 10) {
    loudest = std::max(loudest, rootMeanSquare(std::span(heard).subspan(start, stretch)));
  }
  return loudest;
}

}  // namespace

Samples synthesise(const Recipe& recipe) {
  Noise noise(recipe.name);
  Samples mix;
  for (const Layer& layer : recipe.layers) addLayer(mix, layer, noise);
  addEchoes(mix, recipe);
  // The echoes are in the mix by now, so their tails wrap round too.
  if (recipe.loop > 0) foldIntoLoop(mix, sampleCount(recipe.loop));
  if (peak(mix) == 0) throw std::runtime_error("the sound '" + recipe.name + "' is silent");
  // The smaller gain wins: the sound reaches its loudness unless its peak would pass the ceiling
  // first.
  amplify(mix, std::min(fromDecibels(standardLoudness + recipe.level) / loudness(mix),
                        fromDecibels(ceiling) / peak(mix)));
  return mix;
}

}  // namespace tib::bake
