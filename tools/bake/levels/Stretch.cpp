/*
 * Builds the library of stretches from TOML. For each entry, readLibrary lays the folder's
 * defaults and then the entry's own keys into a Stretch through the same readKey, and survey
 * checks the result and derives its width, features and pot from the drawn rows.
 */
#include "tools/bake/levels/Stretch.h"

#include <algorithm>

#include "tools/bake/levels/LegendToml.h"

namespace tib::bake {
namespace {

void readKey(Stretch& stretch, std::string_view key, const toml::node& value) {
  if (key == "rows") {
    // The rows are expected to begin on the line after the opening quotes, hence the 1 added for
    // faults.
    stretch.sketch = {split(textOf(value), '\n'), *value.source().path,
                      static_cast<int>(value.source().begin.line) + 1};
  } else if (key == "pool") {
    stretch.pool = textOf(value);
  } else if (key == "difficulty") {
    stretch.difficulty = numberOf(value);
  } else if (key == "editions") {
    stretch.editions = textsOf(value);
  } else if (key == "features") {
    // Features add to those of the defaults, while most other keys replace them.
    for (const std::string& feature : textsOf(value)) stretch.features.insert(feature);
  } else if (key == "roofed") {
    stretch.isRoofed = value.value_or(false);
  } else if (key == "grounded") {
    stretch.isGrounded = value.value_or(false);
  } else if (key == "land") {
    stretch.isOfTheLand = value.value_or(false);
  } else if (key == "cells") {
    addCells(stretch.legend, value);
  } else {
    throw faultAt(value, "a stretch has no '" + std::string(key) + "'");
  }
}

void survey(Stretch& stretch) {
  const Drawing drawing(stretch.sketch, stretch.legend);
  stretch.columns = drawing.columns();
  for (int x = 0; x < drawing.columns(); ++x) {
    for (int y = 0; y < drawing.rows(); ++y) {
      const Drawing::Cell& place = drawing.at(x, y);
      if (!place.content) continue;
      if (!place.content->feature.empty()) stretch.features.insert(place.content->feature);
      // The exchange sets the flag and returns its old value, so the first pot passes and a second
      // one throws.
      if (stretch.sketch.rows[place.row][x] == cell::pot && std::exchange(stretch.hasPot, true))
        throw place.fault("a stretch has one place for a pot");
    }
  }
  // A drawing without columns fails here as well, since column 0 then has no ground.
  for (const int x : {0, drawing.columns() - 1}) {
    if (drawing.groundHeight(x) == 0) {
      throw Drawing::Cell{nullptr, &stretch.sketch, stretch.rows() - 1, x}.fault(
          "a stretch begins and ends with ground");
    }
  }
}

// What all the stretches of a folder have in common is in the file of that name in levels/defaults.
void readDefaults(Stretch& stretch, const Plan& plan, const std::filesystem::path& file) {
  // For a stretch in a folder `cave`, this is levels/defaults/cave.toml; a folder may do without
  // one.
  const auto defaults = plan.sources / "levels/defaults" / (file.parent_path().filename() += ".toml");
  if (!std::filesystem::exists(defaults)) return;
  for (const toml::table root = readToml(defaults); const auto& [key, value] : root)
    readKey(stretch, key.str(), value);
}

}  // namespace

Library readLibrary(Plan& plan, const Legend& legend) {
  Library library;
  readTomlTables(plan, "levels/stretches", [&](const std::string& name, const toml::table& entry) {
    if (library.contains(name)) throw faultAt(entry, "there is another stretch called '" + name + "'");
    if (!entry.contains("rows")) throw faultAt(entry, "'" + name + "' has no rows");
    // The stretch gets its own copy of the legend, so characters that its `cells` add stay unknown
    // to the others.
    Stretch stretch{.name = name, .legend = legend};
    readDefaults(stretch, plan, *entry.source().path);
    for (const auto& [key, value] : entry) readKey(stretch, key.str(), value);
    // Needs all keys read, since the rows are looked up in a legend that `cells` may have
    // extended.
    survey(stretch);
    library.emplace(name, std::move(stretch));
  });
  return library;
}

}  // namespace tib::bake
