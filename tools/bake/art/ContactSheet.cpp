/*
 * Arranges pictures in rows on pages and writes each page as a PNG, with a caption below each
 * picture. The layout comes first and fixes all positions and page sizes, which the drawing then
 * follows. Cards point into the caller's list, so it must stay unchanged until the last page is
 * written.
 */
#include "tools/bake/art/ContactSheet.h"

#include <fmt/core.h>

#include <algorithm>

#include "tools/bake/Support.h"
#include "tools/bake/art/Atlas.h"
#include "tools/bake/art/Lettering.h"

namespace tib::bake {
namespace {

// In pixels.
constexpr int pageWidth = 1800;
constexpr int pageHeight = 1400;
constexpr int margin = 6;
constexpr int captionHeight = 26;
// Leaves room for a caption below even the smallest picture.
constexpr int narrowestCard = 76;

struct Card {
  const Picture* picture;
  int x;
  int y;
  int width;
};

// The size grows with the cards, so a page that is not full comes out smaller.
struct Page {
  std::vector<Card> cards;
  int width = 0;
  int height = 0;
};

std::vector<Page> layOut(const std::vector<Picture>& pictures, int zoom) {
  std::vector<Page> pages(1);
  int x = margin, y = margin;
  for (const Picture& picture : pictures) {
    const int width = std::max(picture.width * zoom, narrowestCard);
    const int height = picture.height * zoom + captionHeight;
    // The first card of a row is placed however wide it is, so a picture wider than the page gets
    // a row and cannot hold up the loop.
    if (x > margin && x + width > pageWidth) {
      x = margin;
      // The page's height already includes the margin below its tallest card so far.
      y = pages.back().height;
    }
    // Pages change just at the start of a row, and not while the page is empty, so an overlong
    // picture gets a page to itself.
    if (x == margin && y > margin && y + height > pageHeight) {
      pages.emplace_back();
      y = margin;
    }
    Page& page = pages.back();
    page.cards.push_back({&picture, x, y, width});
    x += width + margin;
    page.width = std::max(page.width, x);
    page.height = std::max(page.height, y + height + margin);
  }
  return pages;
}

// Long names break in the middle, and an edition follows in brackets.
std::string caption(const Picture& picture, int width) {
  // An estimate: 20 letters come to 110 pixels, too many for a card of 76, so such a name breaks
  // after the tenth.
  constexpr double letterWidth = 5.5;
  std::string text = picture.name;
  if (!picture.editions.front().empty()) text += " (" + picture.editions.front() + ")";
  const size_t middle = text.size() / 2;
  // In UTF-8 a byte of the form 10xxxxxx continues a character, and a break before it would split
  // that character.
  const bool betweenLetters = (text[middle] & 0xc0) != 0x80;
  if (text.size() * letterWidth > width && betweenLetters) text.insert(middle, "|");
  return labelPath({.text = text, .weight = "SemiBold", .size = 12, .width = double(width), .leading = 1});
}

Image draw(const Page& page, int zoom) {
  std::string backdrop = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}"><path d="M0 0h{0}v{1}H0z" fill="#345"/>)",
      page.width, page.height);
  for (const Card& card : page.cards) {
    const int height = card.picture->height * zoom;
    backdrop += fmt::format(
        R"svg(<path d="M{} {}h{}v{}H{}z" fill="#8fc3dc"/><path transform="translate({} {})" d="{}" fill="#fff"/>)svg",
        card.x, card.y, card.picture->width * zoom, height, card.x, card.x + card.width / 2,
        card.y + height + captionHeight / 2, caption(*card.picture, card.width));
  }
  Image image = Image::fromSvg(backdrop + "</svg>", page.width, page.height);
  // The layout keeps cards apart, so the jobs blend into separate areas of the one image.
  const auto errors = inParallel(page.cards.size(), [&](size_t i) {
    image.blend(renderPicture(*page.cards[i].picture, zoom), page.cards[i].x, page.cards[i].y);
  });
  if (!errors.empty()) throw std::runtime_error(errors.front());
  return image;
}

}  // namespace

std::vector<std::filesystem::path> writeContactSheets(const std::vector<Picture>& pictures,
                                                      const std::filesystem::path& file, int zoom) {
  if (pictures.empty()) throw std::runtime_error("no picture matches");
  std::vector<std::filesystem::path> files;
  for (const Page& page : layOut(pictures, zoom)) {
    // For art.png the pages are art.png, art-2.png, art-3.png and so on.
    const std::string number = files.empty() ? "" : "-" + std::to_string(files.size() + 1);
    files.push_back(file.parent_path() / (file.stem().string() + number + ".png"));
    writeFile(files.back(), draw(page, zoom).png());
  }
  return files;
}

}  // namespace tib::bake
