/*
 * Holds a fixed table of named waves, each a list of partials, built on the first call and handed
 * out by reference from then on.
 */
#include <cmath>

#include "tools/bake/sound/Recipe.h"

namespace tib::bake {
namespace {

// Every `stride`th harmonic up to `last`, at a gain of 1 / n^rolloff.
std::vector<Partial> harmonics(int last, int stride, double rolloff, double damping = 0) {
  std::vector<Partial> partials;
  // Brass calls harmonics(9, 1, 1.2, 0.3), so its third harmonic has a gain of 1 / 3^1.2, about
  // 0.27, and a damping of 0.3 * 2 = 0.6. The fundamental keeps a gain of 1 and no damping.
  for (int n = 1; n <= last; n += stride)
    partials.push_back({1.0 * n, std::pow(n, -rolloff), damping * (n - 1)});
  return partials;
}

}  // namespace

const std::vector<Wave>& allWaves() {
  static const std::vector<Wave> waves{
      {"noise", {}},
      {"sine", {{1, 1, 0}}},
      {"triangle", harmonics(9, 2, 2)},
      {"square", harmonics(15, 2, 1)},
      {"saw", harmonics(28, 1, 1)},
      {"flute", {{1, 1, 0}, {2, 0.22, 0}, {3, 0.1, 0}, {4, 0.02, 0}}},
      {"brass", harmonics(9, 1, 1.2, 0.3)},
      {"pluck", harmonics(10, 1, 1.1, 1.6)},
      {"wood", {{1, 1, 0}, {2.57, 0.25, 7}, {3.93, 0.3, 9}, {9.2, 0.06, 18}}},
      {"bell", {{1, 1, 0}, {2, 0.2, 2}, {2.76, 0.22, 5}, {5.4, 0.07, 11}}},
      {"metal", {{1, 1, 0}, {1.47, 0.7, 1}, {2.09, 0.6, 2}, {2.56, 0.45, 3}, {3.61, 0.3, 5}, {4.87, 0.2, 7}}},
  };
  return waves;
}

}  // namespace tib::bake
