/*
 * Works out where each panel of a comic page comes to rest, how long it waits and where it starts
 * from. layOutPage picks a layout function by page and edition, and that function fills a Page
 * with slides in panel order. The order matters, because a place may be measured from panels
 * already added and from the size of the next one. Places are panel centres, and y grows upwards.
 */
#include "game/menu/story/PageLayout.h"

#include <initializer_list>

#include "engine/core/math/PointMath.h"

namespace tib {
namespace {

constexpr bool eased = true;
constexpr bool plain = false;
/// Before a comic's first panel; the intro's second page starts sooner.
constexpr double openingWait = 0.25;

/// A page in the making. Panels count from 1, and the measures are those of the panel that is added next.
class Page {
public:
  // The design window is 480 by 320, so a phone window of 960 by 640 gives ux = uy = 2. Fields are
  // initialised in the order of their declaration, so tablet, t, ux and uy have to stay declared
  // before gx and gy, which use them.
  Page(Arrival arrival, const PanelSizes& sizes, const Layout& layout, const Edition& edition)
      : edition(edition),
        skipped(arrival == Arrival::skipped),
        tablet(layout.isTablet),
        t(layout.tileFactor),
        ux(layout.ScreenWidth / 480.0),
        uy(layout.ScreenHeight / 320.0),
        gx(tablet ? t : ux),
        gy(tablet ? t : uy),
        homeLift(layout.iPhoneX ? 5 : 0),
        _sizes(sizes),
        _screenWidth(layout.ScreenWidth) {}

  // The arguments are worked out before the slide is stored, so right(), left() and below() inside
  // them still take the size of the panel being added.
  void add(double wait, bool isEased, double x, double y) { slides.push_back({wait, isEased, {x, y}}); }
  /// From here on, gaps grow with the window on tablets too.
  void useWindowUnits() {
    gx = ux;
    gy = uy;
  }

  // Valid for panels already added; a later number would read past the end of slides. Widths and
  // heights are known for the whole page from the start.
  double x(int panel) const { return slides[panel - 1].end.x; }
  double y(int panel) const { return slides[panel - 1].end.y; }
  double width(int panel) const { return _sizes[panel - 1].content.width * _sizes[panel - 1].scale; }
  double height(int panel) const { return contentHeight(panel) * _sizes[panel - 1].scale; }
  double contentHeight(int panel) const { return _sizes[panel - 1].content.height; }

  /// The first panel's x, when these panels and their gaps are centred in the window.
  double row(double gaps, std::initializer_list<int> panels = {1, 2, 3}) const {
    // Three panels 100 wide with gaps of 8 in a window of 480 leave 172, so the row begins at 86
    // and the first centre is 136.
    double margins = _screenWidth - gaps;
    for (int panel : panels) margins -= width(panel);
    return margins / 2 + width(1) / 2;
  }
  // From a centre of 136, with widths of 100 and a gap of 4, the next centre is 136 + 50 + 50 + 4
  // = 240.
  double right(int panel, double gap) const { return x(panel) + width(panel) / 2 + width(next()) / 2 + gap; }
  /// With the left edge `indent` to the right of the first panel's.
  double left(double indent = 0) const { return x(1) - width(1) / 2 + width(next()) / 2 + indent; }
  double below(int panel, double gap) const {
    return y(panel) - height(panel) / 2 - height(next()) / 2 - gap;
  }
  /// The height of the upper of two rows.
  double upperRow(double lift) const { return tablet ? 260 * t : 230 + lift; }

  const Edition edition;
  const bool skipped;
  const bool tablet;
  const double t;       ///< The tile factor.
  const double ux, uy;  ///< A design unit.
  double gx, gy;        ///< The unit of gaps: a design unit on phones, the tile factor on tablets.
  const double homeLift;
  std::vector<Slide> slides;

private:
  int next() const { return static_cast<int>(slides.size()) + 1; }

  // A reference, so the caller's sizes have to outlive the Page.
  const PanelSizes& _sizes;
  const double _screenWidth;
};

/// Three panels over two, or over four in edition 2.
void layOutFirst(Page& p) {
  const bool seven = p.edition.is(2);
  p.add(openingWait, eased, p.row(8 * p.gx), p.upperRow(seven && p.skipped ? 0 : p.homeLift));
  // The first panel is already placed with tile-factor gaps, and on a tablet only the gaps that
  // follow change. On a phone both units are the same, so the call has no effect there.
  if (p.skipped) p.useWindowUnits();
  p.add(1.0, eased, p.right(1, 4 * p.gx), p.y(1));
  p.add(2.0, eased, p.right(2, 4 * p.gx), p.y(1));
  p.add(2.5, eased, p.left(), p.below(1, 4 * p.gy));
  p.add(1.5, seven ? plain : eased, p.right(4, 4.4 * p.gx), p.y(4));
  if (!seven) return;
  p.add(1.2, plain, p.right(5, 4.4 * p.gx), p.y(4));
  p.add(0.7, plain, p.right(6, 4.4 * p.ux), p.y(4));
}

/// Three panels over three: comic 4, whose slides are plain, and the intro's second page.
void layOutTwoRows(Page& p, double firstWait, bool laterSlides) {
  p.add(firstWait, eased, p.row(8 * p.gx), p.upperRow(p.homeLift));
  // Takes the unscaled height. With a height of 96 and gy = 1 this adds 12 and takes off 17, so
  // the rest of the upper row sits 5 below the first panel's centre.
  const double upper = p.y(1) + p.contentHeight(1) / 8 - 17 * p.gy;
  p.add(1.5, p.edition.dusk() ? eased : plain, p.right(1, 4 * p.gx), upper);
  // Duskvale leaves out panel 3, yet a slide for it is still added next: a slide's index is its
  // panel number less one, and panels 4 to 6 would otherwise take the wrong places.
  p.slides.back().skipsNext = p.edition.dusk();
  p.add(1.2, laterSlides, p.right(2, 4 * p.gx), upper);
  p.add(1.2, laterSlides, p.left(), p.below(1, 4 * p.gy));
  const double lower = p.y(4) + p.contentHeight(4) / 4 - 35 * p.gy;
  p.add(1.5, laterSlides, p.right(4, 4.4 * p.gx), lower);
  p.add(2.0, laterSlides, p.right(5, 4.4 * p.gx), lower);
}

void layOutSecondOfEdition2(Page& p) {
  p.add(0.15, eased, p.tablet ? 120 * p.t : p.row(8 * p.ux), p.tablet ? 242.5 * p.t : 210);
  if (p.skipped) p.useWindowUnits();
  const double drop = p.skipped ? p.uy : p.gx;
  const double upper = p.y(1) + p.contentHeight(1) / 8 - 2.3 * drop;
  p.add(1.5, plain, p.right(1, 4 * p.gx), upper);
  p.add(1.2, plain, p.right(2, 4 * p.gx), upper);
  p.add(1.2, eased, p.left(), p.below(1, 4 * p.gy));
  const double lower = p.y(4) + p.contentHeight(4) / 4 - 4 * drop;
  p.add(1.5, plain, p.right(4, 4.4 * p.gx), lower);
  p.add(2.0, plain, p.right(5, 4.4 * p.gx), lower);
}

void addTallPanel(Page& p, double lift) {
  p.add(openingWait, eased, p.row(5.5 * p.gx), p.tablet ? 190 * p.t : 160 + lift);
}

/// A tall panel with two rows of two beside it.
void layOutComic2(Page& p) {
  addTallPanel(p, p.skipped ? 0 : p.homeLift);
  const double upper = p.y(1) + p.contentHeight(1) / 4 + (p.skipped ? p.gy : 0);
  p.add(2.0, eased, p.right(1, 2 * p.gx), upper);
  p.add(2.0, eased, p.right(2, 2.5 * p.gx), upper);
  // The lower row starts beside the tall panel again, so it is measured from panel 1 and not from
  // panel 3. With a scaled height of 240 and gy = 1, it lies 63.5 below the tall panel's centre.
  p.add(2.0, plain, p.right(1, 2.5 * p.gx), p.y(1) - p.height(1) / 6 - 23.5 * p.gy);
  p.add(2.5, eased, p.right(4, 3 * p.gx), p.y(4));
}

void layOutComic2OfEdition2(Page& p) {
  if (p.skipped && p.tablet) {
    p.add(openingWait, eased, 120 * p.t, 192.5 * p.t);
    p.useWindowUnits();
  } else {
    addTallPanel(p, p.skipped ? 0 : p.homeLift);
  }
  const double upper = p.y(1) + p.contentHeight(1) / 4 + 2 * (p.skipped ? p.uy : p.gx);
  p.add(2.0, plain, p.right(1, 2 * p.gx), upper);
  p.add(2.0, plain, p.right(2, 3.5 * p.gx), upper);
  p.add(2.0, plain, p.x(1) + p.width(4) - p.ux, p.y(1) - p.height(1) / 6 - 14 * p.uy);
  p.add(2.5, plain, p.right(4, 2 * p.gx), p.y(4));
}

/// Three panels over two, about the first one's place.
void layOutComic2OfDuskvale(Page& p) {
  addTallPanel(p, p.homeLift);
  const double upper = p.y(1) + p.contentHeight(1) / 4 + (p.skipped && p.tablet ? p.t : 0);
  p.add(2.0, eased, p.right(1, 4 * p.gx), upper);
  p.add(2.0, eased, p.right(2, 4.5 * p.gx), upper);
  p.add(2.0, eased, p.left(0.5 * p.gx), p.y(1) - p.height(1) / 6 - (p.skipped ? 25 : 25.5) * p.gy);
  p.add(2.5, eased, p.right(4, 4.5 * p.gx), p.y(4));
}

/// A tall panel, and beside it a wide one over two.
void layOutComic3(Page& p) {
  // Panel 2 is left out of the sum because it lies above panels 3 and 4, so it is the lower row
  // that gets centred.
  p.add(openingWait, eased, p.row(6 * p.gx, {1, 3, 4}), p.tablet ? 192.5 * p.t : 160 + p.homeLift);
  p.add(2.0, plain, p.right(1, 2 * p.gx), p.y(1) + p.contentHeight(1) / 4 + 12 * p.gy);
  p.add(2.0, plain, p.right(1, 2 * p.gx), p.y(1) - p.height(1) / 6 - 12 * p.gy);
  // Steps by the full width of panel 3, which leaves a gap of exactly 2 units when panel 4 is
  // equally wide.
  p.add(2.0, plain, p.x(3) + p.width(3) + 2 * p.gx, p.y(3));
}

/// Four panels over the rest.
void layOutLongComic(Page& p, int panels) {
  p.add(openingWait, eased, p.row(8 * p.gx, {1, 2, 3, 4}), p.upperRow(p.skipped ? p.homeLift : 0));
  const double upper = p.y(1) + p.contentHeight(1) / 8 - 17.5 * p.gy;
  p.add(1.5, plain, p.right(1, 2 * p.gx), upper);
  p.add(1.2, plain, p.right(2, 2 * p.gx), upper);
  p.add(1.2, plain, p.right(3, 2 * p.gx), upper);
  p.add(1.5, plain, p.left(), p.below(1, 2 * p.gy));
  const double lower = p.y(5) + p.contentHeight(5) / 4 - 34.5 * p.gy;
  // Each panel is placed from the one before, so the lower row grows by two panels for comic 6 and
  // by three for comic 5.
  for (int panel = 6; panel <= panels; ++panel) p.add(2.0, plain, p.right(panel - 1, 2 * p.gx), lower);
}

/// A tall panel with two rows of two beside it.
void layOutEnding(Page& p) {
  p.add(openingWait, eased, p.tablet ? 122.5 * p.t : p.row(7 * p.ux), p.tablet ? 192.5 * p.t : 160);
  if (p.skipped) p.useWindowUnits();
  const double upper = p.y(1) + p.contentHeight(1) / 4 + 14 * p.gy;
  p.add(0.7, plain, p.right(1, 3.5 * p.gx), upper);
  p.add(1.0, plain, p.right(2, 3.5 * p.gx), upper);
  p.add(2.0, plain, p.x(1) + 1.4 * p.width(4) - 5 * p.gx, p.y(1) - p.height(1) / 6 - 2 * p.gy);
  p.add(2.5, plain, p.right(4, 4 * p.gx), p.y(4));
}

bool freezesOnSkip(int number, const Edition& edition) {
  // firstComplete is not a known page, so a skip on the finished intro page yields no slides and
  // leaves its panels alone.
  return !page::isKnown(number) || (edition.is(2) && number >= page::comic3 && number <= page::comic6);
}

/// In design units.
std::array<Point, maxPanels> startsOf(int number, const Edition& edition) {
  // Each list below is in panel order, and its points lie at least 80 units outside the 480 by 320
  // window. A page with fewer than eight panels leaves default points after its last one.
  constexpr Point highLeft{-100, 300}, left{-100, 260}, top{380, 400}, right{580, 250};
  const auto under = [](double x) { return Point{x, -100}; };
  switch (number) {
    case page::first:
    case page::comic4: return {highLeft, top, right, under(-100), under(280), under(380), under(580)};
    case page::second: return {highLeft, top, right, under(-100), under(280), under(450)};
    case page::comic3: return {left, top, under(280), under(480)};
    case page::comic5:
    case page::comic6:
      return {highLeft, top, right, {620, 230}, under(-100), under(380), under(580), under(620)};
    default:
      if (number == page::comic2 && edition.dusk()) return {left, top, right, under(0), under(280)};
      return {left, top, right, under(280), under(480)};
  }
}

}  // namespace

bool page::isKnown(int number) {
  return (number >= first && number <= comic6) || number == ending || number == second;
}

Point startPosition(int page, int panel, const Edition& edition) {
  return designPointToScreen(startsOf(page, edition)[panel - 1]);
}

std::vector<Slide> layOutPage(int number, Arrival arrival, const PanelSizes& sizes, const Layout& layout,
                              const Edition& edition) {
  if (arrival == Arrival::skipped && freezesOnSkip(number, edition)) return {};
  Page p(arrival, sizes, layout, edition);
  switch (number) {
    case page::first: layOutFirst(p); break;
    case page::second: edition.is(2) ? layOutSecondOfEdition2(p) : layOutTwoRows(p, 0.15, eased); break;
    case page::comic2:
      edition.is(2)    ? layOutComic2OfEdition2(p)
      : edition.dusk() ? layOutComic2OfDuskvale(p)
                       : layOutComic2(p);
      break;
    case page::comic3: layOutComic3(p); break;
    case page::comic4: layOutTwoRows(p, openingWait, plain); break;
    case page::comic5: layOutLongComic(p, 8); break;
    case page::comic6: layOutLongComic(p, 7); break;
    // An unknown page that slides in gets the ending's places too; when skipped it has already
    // returned above.
    default: layOutEnding(p);
  }
  // slides is a member of p, so a plain return would copy the vector.
  return std::move(p.slides);
}

}  // namespace tib
