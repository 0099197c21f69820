// The stretches of the shipped levels, read once from the sources, for tests that play one as it is drawn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/bake/Job.h"
#include "tools/bake/levels/Stretch.h"

namespace tib {

inline const bake::Stretch& shippedStretch(const std::string& name) {
  static const bake::Library library = [] {
    bake::Plan plan;
    plan.sources = TIB_SOURCE_DIR "/resources";
    const bake::Library read =
        bake::readLibrary(plan, bake::Legend::read(TIB_SOURCE_DIR "/resources/levels/legend.toml"));
    EXPECT_EQ(plan.errors, std::vector<std::string>());
    return read;
  }();
  return library.at(name);
}

/// The stretch's rows between two floors, `before` columns at its entry's height and `after` at its exit's,
/// ready for `LevelTest::play` but for the hero's start.
inline std::vector<std::string> betweenFloors(const bake::Stretch& stretch, int before, int after) {
  size_t width = 0;
  for (const std::string& row : stretch.sketch.rows) width = std::max(width, row.size());
  std::vector<std::string> rows;
  for (std::string row : stretch.sketch.rows) {
    const bool entry = row.starts_with(bake::cell::ground);
    // Only ground in the stretch's last column is its exit; a shorter row ends in the air.
    const bool exit = row.size() == width && row.ends_with(bake::cell::ground);
    row.resize(width, ' ');
    rows.push_back(std::string(before, entry ? '#' : ' ') + row + std::string(after, exit ? '#' : ' '));
  }
  rows.front()[0] = '.';
  return rows;
}

}  // namespace tib
