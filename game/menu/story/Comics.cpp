/*
 * Turns a comic's number and the edition into the pictures it needs: a sheet, an opening page and
 * a scaled frame for each panel. contentsOf picks these by fixed rules, and comicNumbered expands
 * them into frame names. The intro's second page continues the numbering of sheet 1 where its
 * first page ends.
 */
#include "game/menu/story/Comics.h"

#include <fmt/core.h>

#include <array>

#include "game/menu/story/PageLayout.h"

namespace tib {
namespace {

struct Contents {
  int sheet;
  int page;
  int panels;
};

std::string frameName(int sheet, int panel) { return fmt::format("Comic{}-{:02}.png", sheet, panel); }

int firstPagePanels(const Edition& edition) { return edition.is(2) ? 7 : 5; }

Contents contentsOf(int number, const Edition& edition) {
  // Indexed by number - 2, so comic 2 has 5 panels and comic 5 has 8.
  constexpr std::array panelsOfComics2To6 = {5, 4, 6, 8, 7};
  if (number == 1) return {1, page::first, firstPagePanels(edition)};
  if (number < 1 || number > 6) return {3, number, 5};
  if (edition.dusk()) return {number, number == 2 || number == 6 ? page::comic2 : page::first, 5};
  return {number, number, panelsOfComics2To6[number - 2]};
}

float panelScale(int number, int panel, const Edition& edition) {
  const bool staysLarge = number >= 4 && number <= 6 && (panel <= 3 || panel == 8);
  return edition.is(2) && !staysLarge ? 0.9f : 1;
}

}  // namespace

Comic comicNumbered(int number, const Edition& edition) {
  const Contents contents = contentsOf(number, edition);
  Comic comic{fmt::format("Comic{}.plist", contents.sheet), contents.page, {}};
  for (int panel = 1; panel <= contents.panels; ++panel) {
    comic.panels.push_back({frameName(contents.sheet, panel), panelScale(number, panel, edition)});
  }
  // The second page is made of the first one's sprites, and may need one more.
  if (number == 1 && contents.panels < secondPagePanels) {
    comic.panels.push_back({secondPageFrame(secondPagePanels, edition)});
  }
  return comic;
}

// With 5 panels on the first page, panel 6 is Comic1-11.png; edition 2 has 7 there, which makes it
// Comic1-13.png.
std::string secondPageFrame(int panel, const Edition& edition) {
  return frameName(1, firstPagePanels(edition) + panel);
}

}  // namespace tib
