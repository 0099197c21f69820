/*
 * Draws the two advertisement pictures from plain canvas shapes. The banner is a finished image of
 * fixed size, while the card is painted into a caller's canvas and depends on a progress value, so
 * repeated calls animate it. Later shapes cover earlier ones, which makes the painting order part
 * of the picture.
 */
#include "platform/services/sheets/AdCards.h"

#include <cmath>
#include <numbers>

#include "platform/storage/LocalizedStrings.h"

namespace tib {
namespace {

void paintCoin(Canvas& canvas, Point centre, double radius) {
  canvas.disc(centre, radius + 1.3, paint::ink);
  canvas.disc(centre, radius, paint::orange);
  canvas.disc(centre, radius * 0.78, paint::gold);
  canvas.disc(centre - Point(radius, radius) * 0.3, radius * 0.18, paint::white);
}

// `base` is the middle of the flat underside; the two discs bulge above the bar.
void paintCloud(Canvas& canvas, Point base) {
  canvas.fill({base - Point(26, 14), {52, 14}}, 7, paint::white);
  canvas.disc(base - Point(7, 14), 11, paint::white);
  canvas.disc(base - Point(-8, 12), 8, paint::white);
}

}  // namespace

Image bannerPicture(double pixelsPerPoint) {
  Canvas canvas(bannerSize, pixelsPerPoint);
  canvas.solid({{}, bannerSize}, 10, paint::sky);
  for (const double x : {28.0, bannerSize.width - 28}) paintCoin(canvas, {x, 23}, 13);
  canvas.text(localizedString("sheetAd"), {50, 3, 220, 13}, 9);
  canvas.heading(localizedString("sheetAdSlogan"), {50, 15, 220, 26}, 16);
  return canvas.take();
}

void paintAdCard(Canvas& canvas, Rect box, std::string_view slogan, double progress) {
  // Turns fractions of the box into canvas positions, so the scene follows its size.
  const auto at = [&](double x, double y) {
    return box.origin + Point(x * box.size.width, y * box.size.height);
  };
  canvas.fill(box, 8, paint::sky);
  for (const Point base : {at(0.14, 0.5), at(0.85, 0.42)}) paintCloud(canvas, base);
  for (const double x : {0.16, 0.27, 0.62, 0.8}) canvas.disc(at(x, 0.82), 26, {0x7f, 0xc0, 0x8c});
  // Covers the lower part of the hill discs, leaving their tops visible.
  canvas.fill({at(0, 0.8), {box.size.width, box.size.height * 0.2}}, 8, paint::wood);
  canvas.fill({at(0, 0.78), {box.size.width, 12}}, 4, paint::green);
  // The absolute sine makes three hops, touching down at 0, 1/3, 2/3 and 1. At 0.5 the hop is 1,
  // which puts the coin at (0.5, 0.42) of the box.
  const double hop = std::abs(std::sin(3 * std::numbers::pi * progress));
  paintCoin(canvas, at(0.08 + 0.84 * progress, 0.69 - 0.27 * hop), 15);
  canvas.heading(slogan, {at(0.04, 0.04), {box.size.width * 0.92, 38}}, 21);
}

}  // namespace tib
