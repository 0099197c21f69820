/*
 * Lays a list of pictures out on one texture, draws it, and writes the text that says where each
 * frame or glyph lies. The constructor takes positions from the pictures themselves and, for
 * sheets and fonts, replaces them by packing. Drawing and both descriptions read the same places,
 * which are held in points and multiplied by the scale on output, so image and text agree.
 */
#include "tools/bake/art/Atlas.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>

#include "tools/bake/Job.h"
#include "tools/bake/Support.h"

namespace tib::bake {
namespace {

// In points. Linear filtering reads past a frame's edge, so it must find that edge again.
constexpr int padding = 1;
// In points, so a full texture is 4096 pixels wide at scale 2.
constexpr int largestTexture = 2048;

}  // namespace

Image renderPicture(const Picture& picture, int scale) {
  try {
    return Image::fromSvg(picture.svg, picture.width * scale, picture.height * scale);
  } catch (const std::exception& error) {
    throw SourceError(picture.file, picture.line, error.what());
  }
}

Atlas::Atlas(Target::Form form, const std::vector<const Picture*>& pictures) {
  for (const Picture* picture : pictures) {
    _places.push_back({picture, picture->x, picture->y, picture->gap});
    // In a grid x already leaves room for the gap on the left, so the right one is added here: 30
    // points at x 2 with gap 2 need 34. A canvas can widen the texture but not shrink it.
    _width = std::max({_width, picture->x + picture->width + picture->gap, picture->canvasWidth});
    _height = std::max({_height, picture->y + picture->height + picture->gap, picture->canvasHeight});
  }
  // Packing measures afresh, so the sizes above count for loose images and grids.
  if (form == Target::Form::sheet || form == Target::Form::font) pack();
  if (std::max(_width, _height) > largestTexture) {
    throw SourceError(pictures.front()->file, pictures.front()->line,
                      fmt::format("its texture would be {} by {} points; the limit is {}", _width, _height,
                                  largestTexture));
  }
}

// Tries squares of 64, 128 and so on up to the limit. If none holds the pictures, the last size
// stays above the limit and the constructor throws. Equal heights keep their order, so the same
// list gives the same sheet.
void Atlas::pack() {
  std::ranges::stable_sort(_places, std::greater(), [](const Place& place) { return place.picture->height; });
  for (int width = 64; width <= largestTexture; width *= 2) {
    fillShelves(width);
    if (std::max(_width, _height) <= width) return;
  }
}

// With width 64, three pictures of 28 by 20 take 30 points each: two lie at 1,1 and 31,1, and the
// third opens a shelf at 22 and lies at 1,23. A picture wider than the trial still gets a place,
// and then pushes _width past the trial so that it fails.
void Atlas::fillShelves(int width) {
  _width = _height = 0;
  int x = 0, shelf = 0;
  for (Place& place : _places) {
    const int span = place.picture->width + 2 * padding;
    if (x + span > width) {
      x = 0;
      shelf = _height;
    }
    place = {place.picture, x + padding, shelf + padding, padding};
    x += span;
    _width = std::max(_width, x);
    _height = std::max(_height, shelf + place.picture->height + 2 * padding);
  }
}

Image Atlas::render(int scale) const {
  Image image(_width * scale, _height * scale);
  for (const Place& place : _places) {
    const Image picture = renderPicture(*place.picture, scale);
    // The rectangles of a grid may overlap in their clear margins.
    if (place.extrusion == 0) {
      image.blend(picture, place.x * scale, place.y * scale);
    } else {
      image.paste(picture, place.x * scale, place.y * scale, place.extrusion * scale);
    }
  }
  return image;
}

std::string Atlas::propertyList(const std::string& imageName, int scale) const {
  std::string frames;
  for (const Place& place : _places) {
    // Doubled braces come out single: a picture of 10 by 12 at 1,1 gives {{2,2},{20,24}} at scale
    // 2. The repeated edge is not part of the frame.
    frames += fmt::format(
        "<key>{0}.png</key><dict><key>frame</key><string>{{{{{1},{2}}},{{{3},{4}}}}}</string>"
        "<key>offset</key><string>{{0,0}}</string><key>rotated</key><false/>"
        "<key>sourceSize</key><string>{{{3},{4}}}</string></dict>\n",
        escaped(place.picture->name), place.x * scale, place.y * scale, place.picture->width * scale,
        place.picture->height * scale);
  }
  return fmt::format(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n"
      "<key>frames</key><dict>\n{}</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer>"
      "<key>size</key><string>{{{},{}}}</string><key>textureFileName</key><string>{}</string></dict>\n"
      "</dict></plist>\n",
      frames, _width * scale, _height * scale, escaped(imageName));
}

std::string Atlas::fontDescription(const std::string& imageName, int scale) const {
  // Packing puts the tallest glyph first, so its height serves the whole font. There must be at
  // least one place.
  const int lineHeight = _places.front().picture->height * scale;
  std::string text = fmt::format(
      "info face=\"Dosis\" size={0} bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
      "padding=0,0,0,0 spacing=0,0\ncommon lineHeight={0} base={0} scaleW={1} scaleH={2} pages=1 packed=0\n"
      "page id=0 file=\"{3}\"\nchars count={4}\n",
      lineHeight, _width * scale, _height * scale, imageName, _places.size());
  for (const Place& place : _places) {
    const Picture& glyph = *place.picture;
    // The offset centres the glyph in its advance: width 24 and advance 20 give -2, or -4 at scale
    // 2. Halving before scaling keeps it to whole points.
    text += fmt::format(
        "char id={} x={} y={} width={} height={} xoffset={} yoffset=0 xadvance={} page=0 chnl=0\n",
        g_utf8_get_char(glyph.name.c_str()), place.x * scale, place.y * scale, glyph.width * scale,
        glyph.height * scale, (glyph.advance - glyph.width) / 2 * scale, glyph.advance * scale);
  }
  return text;
}

}  // namespace tib::bake
