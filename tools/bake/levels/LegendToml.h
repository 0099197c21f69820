// The pieces of a legend that other sources hold too.
#pragma once

#include "tools/bake/Toml.h"
#include "tools/bake/levels/Legend.h"

namespace tib::bake {

uint32_t readGid(const toml::node& node);
// Adds or replaces the characters of a table like the legend's own [cells].
void addCells(Legend& legend, const toml::node& table);

}  // namespace tib::bake
