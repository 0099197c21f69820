// What the synthesiser is told about one effect. resources/README.md explains each field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tib::bake {

struct Partial {
  double ratio = 1;  // to the pitch
  double gain = 1;
  double damping = 0;  // how much sooner than the note it dies
};

// A wave without partials is noise.
struct Wave {
  std::string_view name;
  std::vector<Partial> partials;
};

const std::vector<Wave>& allWaves();

// Frequencies in Hz, spread evenly over a note; empty for none.
using Sweep = std::vector<double>;

struct Wobble {
  double rate = 0;  // Hz
  double depth = 0;
};

// One sounding of a layer.
struct Strike {
  int step = 0;
  double semitones = 0;  // above the layer's pitch
};

// Times are in seconds.
struct Layer {
  const Wave* wave = nullptr;
  Sweep pitch, lowpass, bandpass;
  std::vector<Strike> strikes;
  double at = 0, length = 0, step = 0;
  double attack = 0.003, decay = 2;
  double gain = 1, falloff = 0, scatter = 0, q = 1;
  Wobble vibrato, tremolo;
};

struct Recipe {
  std::string name;  // seeds the noise
  std::vector<Layer> layers;
  double level = 0;  // dB
  double loop = 0;
  double echoDelay = 0, echoGain = 0;
};

}  // namespace tib::bake
