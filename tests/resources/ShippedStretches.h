// The stretches of the shipped levels, read once from the sources, for tests that play one as it is drawn.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace tib
