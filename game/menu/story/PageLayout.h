#pragma once

#include <array>
#include <vector>

#include "game/common/Edition.h"
#include "game/common/Layout.h"

// Where the panels of a comic's page come from and go to. The places follow from the panels' sizes, so one
// layout fits its sheet on every device.

namespace tib {

/// The pages, each with a layout of its own. Duskvale tells all its comics on `first` and `comic2`.
namespace page {
inline constexpr int first = 1;
inline constexpr int comic2 = 2;
inline constexpr int comic3 = 3;
inline constexpr int comic4 = 4;
inline constexpr int comic5 = 5;
inline constexpr int comic6 = 6;
inline constexpr int ending = 8;
inline constexpr int firstComplete = 12;  ///< The intro waits to be turned over.
inline constexpr int second = 24;

/// Any other page shows its first panel and no more.
bool isKnown(int number);
}  // namespace page

inline constexpr int maxPanels = 8;

struct PanelSize {
  Size content;
  float scale = 1;
};
using PanelSizes = std::array<PanelSize, maxPanels>;

struct Slide {
  double wait = 0;  ///< Seconds after the panel before has arrived.
  bool eased = false;
  Point end;
  bool skipsNext = false;  ///< The following panel stays out.
};

/// A skipped page has places of its own, a few points off here and there.
enum class Arrival { sliding, skipped };

/// Outside the window. Panels count from 1.
Point startPosition(int page, int panel, const Edition& edition);

/// One slide for each panel of the page. None when a skip leaves the panels where they are.
std::vector<Slide> layOutPage(int page, Arrival arrival, const PanelSizes& sizes, const Layout& layout,
                              const Edition& edition);

}  // namespace tib
