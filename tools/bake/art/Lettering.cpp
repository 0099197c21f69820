/*
 * Turns a label into the outlines of its letters as SVG path data, so the drawing needs no font.
 * HarfBuzz shapes the text and hands over the outlines. A label first gets the largest tried size
 * that fits, is then broken into lines at that size, and is finally drawn glyph by glyph with a
 * moving pen. Fitting, breaking and drawing all measure with the same width function, so they
 * agree on where lines end.
 */
#include "tools/bake/art/Lettering.h"

#include <fmt/core.h>
#include <hb.h>

#include <algorithm>
#include <map>
#include <memory>

#include "tools/bake/Support.h"

namespace tib::bake {
namespace {

// The scale set on every font. Advances and outlines arrive in these units, so shape() and
// labelPath() must both divide by it.
constexpr int unitsPerEm = 1000;
// Height of a capital as a share of the size, used to centre lines vertically.
constexpr double capHeight = 0.73;

// The first call loads every weight, and the fonts then stay until the program ends. The map owns
// them, so callers must not destroy the result.
hb_font_t* font(const std::string& weight) {
  using Font = std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)>;
  static const auto fonts = [] {
    std::map<std::string, Font> loaded;
    for (const auto& name : fontWeights()) {
      hb_blob_t* blob = hb_blob_create_from_file_or_fail(fontFile(name).c_str());
      if (!blob) throw std::runtime_error("cannot read " + fontFile(name).string());
      hb_face_t* face = hb_face_create(blob, 0);
      Font created(hb_font_create(face), hb_font_destroy);
      hb_font_set_scale(created.get(), unitsPerEm, unitsPerEm);
      // The font holds its own reference to the face, and the face to the blob, so only the local
      // references are given up here.
      hb_face_destroy(face);
      hb_blob_destroy(blob);
      loaded.emplace(name, std::move(created));
    }
    return loaded;
  }();
  const auto found = fonts.find(weight);
  if (found == fonts.end()) throw std::runtime_error("the font has no weight '" + weight + "'");
  return found->second.get();
}

struct Glyph {
  hb_codepoint_t id;
  double advance;  // at size 1
};

std::vector<Glyph> shape(const std::string& text, const std::string& weight) {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                          hb_buffer_destroy);
  hb_buffer_add_utf8(buffer.get(), text.c_str(), -1, 0, -1);
  // Direction and script are fixed, so all text is shaped as Latin from left to right.
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
  hb_shape(font(weight), buffer.get(), nullptr, 0);
  unsigned count = 0;
  const auto* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const auto* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
  std::vector<Glyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, this field holds a glyph index instead of a character, and 0 is the glyph for
    // missing characters.
    if (infos[i].codepoint == 0) throw std::runtime_error("the font lacks a character of \"" + text + "\"");
    glyphs.push_back({infos[i].codepoint, static_cast<double>(places[i].x_advance) / unitsPerEm});
  }
  return glyphs;
}

// Collects the path while HarfBuzz calls back. The position is in drawing units; `scale` converts
// from font units.
struct Pen {
  std::string path;
  double x = 0;
  double baseline = 0;
  double scale = 1;

  static void add(void* data, char command, std::initializer_list<std::pair<float, float>> points) {
    Pen& pen = *static_cast<Pen*>(data);
    pen.path += command;
    for (const auto& [x, y] : points) {
      // Font outlines have y pointing up and SVG has it down, hence the minus: at scale 0.02 and
      // baseline 0, a point 500 units up lands at -10.
      pen.path += fmt::format("{:.2f} {:.2f} ", pen.x + x * pen.scale, pen.baseline - y * pen.scale);
    }
  }
};

// Built once and shared, as the callbacks keep no state: the pen arrives with each call.
hb_draw_funcs_t* penFunctions() {
  static hb_draw_funcs_t* const functions = [] {
    using F = hb_draw_funcs_t*;
    using S = hb_draw_state_t*;
    F made = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(
        made,
        [](F, void* pen, S, float x, float y, void*) {
          Pen::add(pen, 'M', {{x, y}});
        },
        nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(
        made,
        [](F, void* pen, S, float x, float y, void*) {
          Pen::add(pen, 'L', {{x, y}});
        },
        nullptr, nullptr);
    // Quadratic curves need no callback, because HarfBuzz turns them into cubic ones by default.
    hb_draw_funcs_set_cubic_to_func(
        made,
        [](F, void* pen, S, float ax, float ay, float bx, float by, float x, float y, void*) {
          Pen::add(pen, 'C', {{ax, ay}, {bx, by}, {x, y}});
        },
        nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(
        made, [](F, void* pen, S, void*) { Pen::add(pen, 'z', {}); }, nullptr, nullptr);
    return made;
  }();
  return functions;
}

// A '|' always breaks. Words wrap only if both width and height are limited; with a width alone,
// fittingSize() shrinks the text instead.
std::vector<std::string> breakLines(const Label& label, double size) {
  const auto paragraphs = split(label.text, '|');
  if (label.width <= 0 || label.height <= 0) return paragraphs;
  std::vector<std::string> lines;
  for (const auto& paragraph : paragraphs) {
    std::string line;
    for (const auto& word : split(paragraph, ' ')) {
      // A word too wide for the label still gets a line of its own, and fittingSize() then rejects
      // the size.
      if (!line.empty() && textWidth(line + ' ' + word, label.weight) * size > label.width) {
        lines.push_back(line);
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
    }
    lines.push_back(line);
  }
  return lines;
}

// Tries sizes from the label's own downwards, each 2 % smaller, and breaks the lines anew each
// time, since smaller text fits more words on a line. Without limits the first size is taken.
// Sizes of 1 or less are never tried, so a label that starts there throws.
double fittingSize(const Label& label) {
  constexpr double step = 0.98, smallest = 1;
  for (double size = label.size; size > smallest; size *= step) {
    const auto lines = breakLines(label, size);
    const auto tooWide = [&](const auto& line) { return textWidth(line, label.weight) * size > label.width; };
    if (label.width > 0 && std::ranges::any_of(lines, tooWide)) continue;
    // Every line but one counts with its leading: three lines at leading 1.2 and size 10 need (2 *
    // 1.2 + 1) * 10 = 34.
    if (label.height <= 0 || ((lines.size() - 1) * label.leading + 1) * size <= label.height) return size;
  }
  throw std::runtime_error("\"" + label.text + "\" cannot be made to fit");
}

}  // namespace

const std::vector<std::string>& fontWeights() {
  // Each name is also part of a file name in fontFile(). font() loads them all at once, so one
  // without a file makes all lettering throw.
  static const std::vector<std::string> weights{"Medium", "SemiBold", "Bold", boldestWeight};
  return weights;
}

std::filesystem::path fontFile(const std::string& weight) { return TIB_FONT_DIR "/Dosis-" + weight + ".otf"; }

// The width at size 1; it grows in proportion, so callers multiply by their size.
double textWidth(const std::string& text, const std::string& weight) {
  double width = 0;
  for (const Glyph& glyph : shape(text, weight)) width += glyph.advance;
  return width;
}

std::string labelPath(const Label& label) {
  const double size = fittingSize(label);
  const auto lines = breakLines(label, size);
  Pen pen;
  pen.scale = size / unitsPerEm;
  // Centres the block on y = 0, from the top of the first line's capitals to the last baseline.
  // Two lines at leading 1 and size 10 get baselines at -1.35 and 8.65, and the capitals start at
  // -8.65.
  pen.baseline = (capHeight - (lines.size() - 1) * label.leading) * size / 2;
  for (const auto& line : lines) {
    // Anchor 0 starts the line at x = 0, 0.5 centres it there and 1 ends it there. Each line is
    // placed by its own width.
    pen.x = -label.anchor * textWidth(line, label.weight) * size;
    for (const Glyph& glyph : shape(line, label.weight)) {
      hb_font_get_glyph_shape(font(label.weight), glyph.id, penFunctions(), &pen);
      pen.x += glyph.advance * size;
    }
    pen.baseline += label.leading * size;
  }
  return pen.path;
}

}  // namespace tib::bake
