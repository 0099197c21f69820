/*
 * Turns a TOML table into a Recipe, refusing what it cannot use. readRecipe reads the settings of
 * the whole sound and hands the entries of 'layers' to readLayer; both wrap their table in a
 * Fields, which checks ranges and remembers the keys asked for. refuseOthers therefore has to come
 * after the last read, or it would refuse valid keys. Faults are thrown at the node concerned, and
 * the first one ends the reading.
 */
#include "tools/bake/sound/RecipeReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace tib::bake {
namespace {

constexpr double longestTime = 10;  // seconds
constexpr double pitchOfA4 = 440;

struct Range {
  double least, most;
};

// A table whose keys are ticked off as they are read, so that a misspelt one is found.
class Fields {
public:
  explicit Fields(const toml::table& table) : _table(table) {}

  // The key counts as known even if the table lacks it. Only views are stored, so keys must
  // outlive this object, as string literals do.
  const toml::node* take(std::string_view key) {
    _taken.insert(key);
    return _table.get(key);
  }

  // The fallback is not held to the range. That lets readLayer tell a missing 'length', which
  // stays 0, from a given one, which is at least 0.01.
  double number(std::string_view key, Range range, double fallback) {
    const toml::node* node = take(key);
    return node ? checked(*node, key, range) : fallback;
  }

  Sweep sweep(std::string_view key) {
    constexpr Range audible{20, 20000};
    const toml::node* node = take(key);
    if (!node) return {};
    if (!node->is_array()) return {checked(*node, key, audible)};
    Sweep points;
    for (const toml::node& point : *node->as_array()) points.push_back(checked(point, key, audible));
    return points;
  }

  void pair(std::string_view key, double& first, Range firstRange, double& second, Range secondRange) {
    const toml::node* node = take(key);
    if (!node) return;
    const toml::array* list = node->as_array();
    if (!list || list->size() != 2) throw faultAt(*node, fmt::format("'{}' takes two numbers", key));
    first = checked((*list)[0], key, firstRange);
    second = checked((*list)[1], key, secondRange);
  }

  void refuseOthers() const {
    for (const auto& [key, node] : _table) {
      if (!_taken.contains(key.str()))
        throw faultAt(node, fmt::format("'{}' has no meaning here", key.str()));
    }
  }

private:
  static double checked(const toml::node& node, std::string_view key, Range range) {
    const std::optional<double> value = node.value<double>();
    // Integers have been converted to double by now, and NaN fails both comparisons, so it is
    // refused.
    if (value && *value >= range.least && *value <= range.most) return *value;
    throw faultAt(node, fmt::format("'{}' must be a number from {} to {}", key, range.least, range.most));
  }

  const toml::table& _table;
  std::set<std::string_view> _taken;
};

// "C5", "F#4" or "Bb2".
double semitonesAboveA4(const std::string& note, const toml::node& place) {
  // The spaces stand for the black keys, so the position found is the number of semitones above C:
  // D is 2, F is 5, B is 11.
  const size_t degree = std::string_view("C D EF G A B").find(note[0]);
  // For a single character the count wraps round to a huge one and substr gives an empty string;
  // the size is tested just below. An empty note would make substr throw, so readNotes skips
  // those.
  const std::string accidental = note.substr(1, note.size() - 2);
  if (note.size() < 2 || degree == std::string::npos || note.back() < '0' || note.back() > '8' ||
      (!accidental.empty() && accidental != "#" && accidental != "b")) {
    throw faultAt(place, fmt::format("'{}' is not a note", note));
  }
  // C is 9 semitones below the A of its octave. C5 gives 0 - 9 + 12 = 3, and Bb2 gives 11 - 9 - 1
  // - 24 = -23.
  return static_cast<int>(degree) - 9 + (accidental == "#") - (accidental == "b") + 12 * (note.back() - '4');
}

std::vector<Strike> readNotes(const toml::node& notes) {
  std::vector<Strike> strikes;
  int step = 0;
  for (const std::string& chord : split(notes.value_or(""), ' ')) {
    if (chord.empty()) continue;
    for (const std::string& note : split(chord, '+')) {
      if (note != "-" && !note.empty()) strikes.push_back({step, semitonesAboveA4(note, notes)});
    }
    // A rest adds no strike but still takes a step: "C5+E5 - G5" strikes at steps 0, 0 and 2.
    ++step;
  }
  if (strikes.empty()) throw faultAt(notes, "'notes' names no note");
  return strikes;
}

void readStrikes(Fields& fields, Layer& layer) {
  if (const toml::node* notes = fields.take("notes")) {
    // Strikes from notes count from A4, so this is their base pitch. 'pitch', 'repeat' and 'rise'
    // are not taken on this path, so refuseOthers rejects them beside 'notes'.
    layer.pitch = {pitchOfA4};
    layer.strikes = readNotes(*notes);
    return;
  }
  layer.pitch = fields.sweep("pitch");
  const double repeat = fields.number("repeat", {1, 100}, 1);
  const double rise = fields.number("rise", {-24, 24}, 0);
  // A fractional repeat rounds up: 2.5 gives steps 0, 1 and 2.
  for (int step = 0; step < repeat; ++step) layer.strikes.push_back({step, step * rise});
}

const Wave& readWave(Fields& fields, const toml::node& layer) {
  const toml::node* node = fields.take("wave");
  const std::string name = node ? node->value_or("") : "";
  const auto wave = std::ranges::find(allWaves(), name, &Wave::name);
  if (wave == allWaves().end()) throw faultAt(layer, fmt::format("unknown wave '{}'", name));
  return *wave;
}

Layer readLayer(const toml::node& node) {
  if (!node.is_table()) throw faultAt(node, "a layer must be a table");
  Fields fields(*node.as_table());
  Layer layer;
  layer.wave = &readWave(fields, node);
  readStrikes(fields, layer);
  layer.lowpass = fields.sweep("lowpass");
  layer.bandpass = fields.sweep("bandpass");
  layer.q = fields.number("q", {0.5, 20}, layer.q);
  layer.at = fields.number("at", {0, longestTime}, layer.at);
  layer.length = fields.number("length", {0.01, longestTime}, layer.length);
  layer.step = fields.number("step", {0, 1}, layer.step);
  layer.attack = fields.number("attack", {0.002, longestTime}, layer.attack);
  layer.decay = fields.number("decay", {0, 10}, layer.decay);
  layer.gain = fields.number("gain", {0.01, 1}, layer.gain);
  layer.falloff = fields.number("falloff", {-3, 40}, layer.falloff);
  layer.scatter = fields.number("scatter", {0, 1}, layer.scatter);
  fields.pair("vibrato", layer.vibrato.rate, {0, 100}, layer.vibrato.depth, {0, 12});
  fields.pair("tremolo", layer.tremolo.rate, {0, 100}, layer.tremolo.depth, {0, 1});
  fields.refuseOthers();
  if (layer.length == 0) throw faultAt(node, "a layer needs a 'length'");
  if (layer.pitch.empty() != layer.wave->partials.empty()) {
    throw faultAt(node, "noise has no 'pitch' or 'notes', and every other wave needs one of them");
  }
  return layer;
}

}  // namespace

Recipe readRecipe(const std::string& name, const toml::table& table) {
  Fields fields(table);
  Recipe recipe;
  recipe.name = name;
  recipe.level = fields.number("level", {-30, 6}, recipe.level);
  recipe.loop = fields.number("loop", {0.05, longestTime}, recipe.loop);
  fields.pair("echo", recipe.echoDelay, {0.01, 1}, recipe.echoGain, {0.01, 0.8});
  if (const toml::node* layers = fields.take("layers"); layers && layers->is_array()) {
    for (const toml::node& layer : *layers->as_array()) recipe.layers.push_back(readLayer(layer));
  }
  fields.refuseOthers();
  if (recipe.layers.empty()) throw faultAt(table, fmt::format("'{}' has no layers", name));
  return recipe;
}

}  // namespace tib::bake
