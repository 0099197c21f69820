// Runs the jobs whose outputs are out of date, and keeps the output folder exactly as the sources describe
// it.
#pragma once

#include "tools/bake/Job.h"

namespace tib::bake {

struct Options {
  std::filesystem::path sources;
  std::filesystem::path output;
  std::filesystem::path code;   // tools/bake: a change to a kind's code bakes that kind again
  std::filesystem::path cache;  // results by digest, shared between checkouts; none when empty
  std::string only;             // bakes just the jobs with an output that matches, and removes nothing
};

struct Report {
  int baked = 0;
  int fromCache = 0;
  int upToDate = 0;
  std::vector<std::string> errors;
};

Report bakeAll(const Options& options, const std::vector<Kind>& kinds);

}  // namespace tib::bake
