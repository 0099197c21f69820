/*
 * Turns the TOML and SVG files below a folder into pictures that each carry a finished SVG
 * document. The SVG files fill a library of parts first; then each TOML file is walked, and each
 * combination of its axes, frames and characters becomes a sketch with its own copy of the
 * variables. Unwanted sketches are dropped before the drawings are expanded in parallel. Errors
 * are gathered in the catalogue, so one bad file or drawing does not stop the others.
 */
#include "tools/bake/art/Catalogue.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "tools/bake/Job.h"
#include "tools/bake/Support.h"
#include "tools/bake/Toml.h"
#include "tools/bake/art/Drawing.h"

namespace tib::bake {
namespace {

// Every other key of a table is a variable.
const std::set<std::string_view> settingKeys{"name",   "draw", "size",    "origin",  "zoom",    "sheet",
                                             "loose",  "grid", "at",      "cell",    "columns", "gap",
                                             "canvas", "font", "advance", "edition", "if",      "scale"};
// These steer the walk of the table they stand in, and are not handed to inner tables as settings.
const std::set<std::string_view> structureKeys{"picture", "each", "frames", "characters", "palette", "twins"};
constexpr int largestSide = 2048;

int lineOf(const toml::node& node) { return static_cast<int>(node.source().begin.line); }

// A table's entries as they stand in the file, so that a variable may use those above it.
std::vector<std::pair<std::string, const toml::node*>> inOrder(const toml::table& table) {
  std::vector<std::pair<std::string, const toml::node*>> entries;
  for (const auto& [key, node] : table) entries.emplace_back(key.str(), &node);
  // The TOML library iterates by key, not by place in the file, hence the sort.
  std::ranges::sort(entries,
                    [](auto& a, auto& b) { return a.second->source().begin < b.second->source().begin; });
  return entries;
}

// A picture that is listed but not yet drawn.
struct Sketch {
  Picture picture;
  Element drawing;
  // A copy, because the walk goes on changing its own variables before this drawing is expanded.
  Scope scope;
};

// Walks one file. Tables nest through `picture`, and the inner inherit the settings and variables of the
// outer.
class Lister {
public:
  Lister(const Library& library, std::string file, std::vector<Sketch>& sketches)
      : _scope(library), _file(std::move(file)), _sketches(sketches) {}

  // Settings come by value, so what one table overrides does not reach its siblings. They are kept
  // as nodes and evaluated when a picture is added, so an inherited name or size may use variables
  // that an inner table sets.
  void visit(const toml::table& table, std::map<std::string, const toml::node*> settings) {
    for (const auto& [key, node] : inOrder(table)) {
      if (settingKeys.contains(key)) settings[key] = node;
    }
    const toml::table* each = table["each"].as_table();
    const auto axes = each ? inOrder(*each) : decltype(inOrder(table))();
    try {
      // Without axes this runs once. The axes are set first, then the frame or character, and the
      // table's own variables last, so those may use the others.
      multiply(axes, 0, [&] { members(table, [&] { member(table, settings); }); });
    } catch (const SourceError&) {
      // This error already names the innermost place; wrapping it again would point at an outer
      // table instead.
      throw;
    } catch (const std::exception& error) {
      throw SourceError(_file, lineOf(table), error.what());
    }
  }

private:
  using Settings = std::map<std::string, const toml::node*>;
  using Action = std::function<void()>;

  Value value(const toml::node& node) const {
    if (const auto* text = node.as_string()) return interpolate(text->get(), _scope.lookupFrom(_file));
    if (const auto* flag = node.as_boolean()) return flag->get();
    if (const auto number = node.value<double>()) return *number;
    if (!node.is_array()) throw SourceError(_file, lineOf(node), "expected a number, a text or a list");
    Value::List items;
    for (const auto& item : *node.as_array()) items.push_back(value(item));
    return items;
  }

  // A row of `each` passes everyKey, so there even a key such as `size` becomes a variable. In a
  // table such keys are settings and are skipped here.
  void setVariables(const toml::table& table, bool everyKey) {
    for (const auto& [key, node] : inOrder(table)) {
      if (key == "palette") {
        _scope.usePalettes(value(*node), _file);
      } else if (everyKey || !(settingKeys.contains(key) || structureKeys.contains(key))) {
        _scope.set(key, value(*node));
      }
    }
  }

  // Runs the action for each combination of the axes, the last one changing fastest: axes of 2 and
  // 3 items give 6 runs. An axis is evaluated anew at its own level, so its list may depend on the
  // current item of the axes above it.
  void multiply(const std::vector<std::pair<std::string, const toml::node*>>& axes, size_t level,
                const Action& action) {
    if (level == axes.size()) return action();
    const auto& [name, node] = axes[level];
    const bool rows = node->is_array_of_tables();
    // For rows the list holds blanks that just give the count; the row itself is read inside the
    // loop.
    const Value::List items = rows ? Value::List(node->as_array()->size()) : value(*node).list();
    for (size_t i = 0; i < items.size(); ++i) {
      const Scope::Block block(_scope);
      _scope.set(name + "_index", i);
      if (rows) {
        setVariables(*node->as_array()->at(i).as_table(), true);
      } else {
        _scope.set(name, items[i]);
      }
      multiply(axes, level + 1, action);
    }
  }

  // Once for each frame of an animation or character of a font; else just once.
  void members(const toml::table& table, const Action& action) {
    const Scope::Block block(_scope);
    if (const auto characters = table["characters"].value<std::string>()) {
      // Steps by whole UTF-8 characters, so a letter of two bytes makes one picture and not two.
      for (const char* c = characters->c_str(); *c; c = g_utf8_next_char(c)) {
        _scope.set("char", std::string(c, static_cast<const char*>(g_utf8_next_char(c))));
        action();
      }
    } else if (const toml::node* frames = table.get("frames")) {
      const double count = value(*frames).number();
      // For 4 frames, t runs 0, 0.25, 0.5, 0.75 and u runs 0, 1/3, 2/3, 1. So t suits a cycle,
      // whose end would repeat its start, and u a movement that must arrive. A lone frame gets u
      // 0, which avoids dividing by zero.
      for (int n = 1; n <= count; ++n) {
        _scope.set("n", n);
        _scope.set("nnnn", fmt::format("{:04}", n));
        _scope.set("t", (n - 1) / count);
        _scope.set("u", count > 1 ? (n - 1) / (count - 1) : 0);
        action();
      }
    } else {
      action();
    }
  }

  void member(const toml::table& table, const Settings& settings) {
    const Scope::Block block(_scope);
    setVariables(table, false);
    const toml::node* inner = table.get("picture");
    // A table with inner pictures is not a picture itself; it just hands down its settings and the
    // variables set above.
    if (!inner) return add(table, settings);
    if (!inner->is_array()) throw std::runtime_error("'picture' must be a list of tables");
    for (const auto& child : *inner->as_array()) {
      if (!child.is_table()) throw SourceError(_file, lineOf(child), "a picture must be a table");
      visit(*child.as_table(), settings);
    }
  }

  // Evaluates the setting with the variables as they stand now, so the same inherited node can
  // give another value for each picture. Without a usual value, a missing key is an error.
  Value get(const Settings& settings, const std::string& key, std::optional<Value> usual = {}) const {
    const auto found = settings.find(key);
    if (found != settings.end()) return value(*found->second);
    if (!usual) throw std::runtime_error("'" + key + "' is missing");
    return *usual;
  }

  std::pair<double, double> pair(const Settings& settings, const std::string& key,
                                 std::optional<Value> usual = {}) const {
    const Value::List items = get(settings, key, std::move(usual)).list();
    if (items.empty() || items.size() > 2) throw std::runtime_error("'" + key + "' takes one or two numbers");
    // A single number is both first and last, so a size of 40 means 40 by 40.
    return {items.front().number(), items.back().number()};
  }

  int whole(const Settings& settings, const std::string& key, std::optional<Value> usual = {}) const {
    return static_cast<int>(std::lround(get(settings, key, std::move(usual)).number()));
  }

  void add(const toml::table& table, const Settings& settings) {
    // Tested before anything else, so a picture that is left out needs neither a valid size nor a
    // name.
    if (!get(settings, "if", 1).isTrue()) return;
    Picture picture;
    picture.file = _file;
    picture.line = lineOf(table);
    const auto [width, height] = pair(settings, "size");
    // Asks for what is valid and negates it, so that a NaN, which fails each comparison, is
    // refused too.
    if (!(width > 0 && height > 0 && width <= largestSide && height <= largestSide)) {
      throw std::runtime_error(fmt::format("each side of a picture must be 1 to {} points", largestSide));
    }
    picture.scale = whole(settings, "scale", 0);
    if (picture.scale != 0 && picture.scale != 1 && picture.scale != 2)
      throw std::runtime_error("'scale' is 1 or 2");
    // Rounds up so that a fractional size loses nothing at its edge: 30.2 becomes 31.
    picture.width = static_cast<int>(std::ceil(width));
    picture.height = static_cast<int>(std::ceil(height));
    // Set before the targets and the drawing are evaluated, as both may use them.
    _scope.set("W", picture.width);
    _scope.set("H", picture.height);
    for (const Value& edition : get(settings, "edition", Value::List()).list()) {
      editionFolder(edition.text());
      picture.editions.push_back(edition.text());
    }
    // Keeps the list from being empty; the contact sheet reads its first entry unchecked.
    if (picture.editions.empty()) picture.editions = {""};
    addTargets(picture, settings);
    _sketches.push_back({std::move(picture), drawing(settings), _scope});
  }

  // The first case that fits wins: a grid, then a font, then a named picture. A grid therefore
  // ignores `name`, `sheet` and `font`.
  void addTargets(Picture& picture, const Settings& settings) const {
    const std::string grid = get(settings, "grid", std::string()).text();
    if (!grid.empty()) return placeInGrid(picture, grid, settings);
    if (settings.contains("font")) {
      // The character comes from the loop over `characters`, and the font description later takes
      // its code point from this name.
      picture.name = _scope.lookupFrom(_file)("char").text();
      picture.advance = whole(settings, "advance", picture.width);
      picture.targets = {{Target::Form::font, get(settings, "font").text()}};
      return;
    }
    picture.name = get(settings, "name").text();
    if (picture.name.ends_with(".png")) picture.name.resize(picture.name.size() - 4);
    for (const Value& sheet : get(settings, "sheet", Value::List()).list()) {
      picture.targets.push_back({Target::Form::sheet, sheet.text()});
    }
    // A picture without a sheet becomes a file of its own; one with sheets does so just when
    // `loose` asks for it.
    if (picture.targets.empty() || get(settings, "loose", 0).isTrue()) {
      picture.targets.push_back({Target::Form::loose, picture.name});
    }
  }

  void placeInGrid(Picture& picture, const std::string& grid, const Settings& settings) const {
    picture.targets = {{Target::Form::grid, grid}};
    picture.gap = whole(settings, "gap", 0);
    std::tie(picture.canvasWidth, picture.canvasHeight) = pair(settings, "canvas", 0);
    if (settings.contains("at")) {
      std::tie(picture.x, picture.y) = pair(settings, "at");
    } else {
      // Cells count from 0, row by row. Cell 7 of 3 columns, with pictures of 30 by 20 and gap 1,
      // is column 1 of row 2 and lies at 33,45. Without `columns` the grid is in effect one long
      // row.
      const int cell = whole(settings, "cell"),
                columns = std::max(1, whole(settings, "columns", largestSide));
      picture.x = cell % columns * (picture.width + 2 * picture.gap) + picture.gap;
      picture.y = cell / columns * (picture.height + 2 * picture.gap) + picture.gap;
    }
    // The edge is repeated outwards by the gap, so a picture nearer to the border than that would
    // spill over it. This also refuses a negative cell.
    if (picture.gap < 0 || std::min(picture.x, picture.y) < picture.gap) {
      throw std::runtime_error("the cell lies outside its grid");
    }
    // Grid pictures have no name of their own, so their place supplies one for captions and for
    // matching.
    picture.name = fmt::format("{} {},{}", grid, picture.x, picture.y);
  }

  Element drawing(const Settings& settings) const {
    const auto found = settings.find("draw");
    if (found == settings.end()) throw std::runtime_error("'draw' is missing");
    std::string markup = found->second->value_or(std::string());
    // Text without a tag is the name of a part. With inherit, the part's parameters take the
    // table's variables of the same name before falling back on their defaults.
    if (markup.find('<') == markup.npos) markup = "<use inherit='1' part=\"" + markup + "\"/>";
    // Not rounded: a width of 31 puts the usual origin at 15.5.
    const Value middle(Value::List{_scope.find("W")->number() / 2, _scope.find("H")->number() / 2});
    const auto [x, y] = pair(settings, "origin", middle);
    // The outer svg element is just a holder, since expansion draws the children of the root. The
    // line is that of `draw`, which may stand in an outer table.
    return parseMarkup(fmt::format("<svg><g x='{}' y='{}' scale='{}'>{}</g></svg>", x, y,
                                   get(settings, "zoom", 1).text(), markup),
                       _file, lineOf(*found->second));
  }

  Scope _scope;
  std::string _file;
  std::vector<Sketch>& _sketches;
};

void listFile(const std::string& file, const Library& library, std::vector<Sketch>& sketches,
              Catalogue& catalogue) {
  const toml::table table = readToml(file);
  if (const auto* twins = table["twins"].as_table()) {
    for (const auto& [copy, original] : *twins) {
      catalogue.twins[std::string(copy.str())] = original.value_or(std::string());
    }
  }
  Lister(library, file, sketches).visit(table, {});
}

// Target names count as well, so that asking for a sheet keeps the pictures that go into it.
bool isWanted(const Picture& picture, const std::string& only) {
  return matches(only, picture.name) || matches(only, picture.file) ||
         std::ranges::any_of(picture.targets,
                             [&](const Target& target) { return matches(only, target.name); });
}

// The view box is in points, so one document serves both scales.
std::string document(const Sketch& sketch) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" stroke-linejoin="round" )"
                     R"(stroke-linecap="round"><style>{}</style>{}</svg>)",
                     sketch.picture.width, sketch.picture.height, sketch.scope.library().style(),
                     expandDrawing(sketch.drawing, sketch.scope));
}

}  // namespace

Catalogue readCatalogue(const std::filesystem::path& folder, const std::string& only) {
  Catalogue catalogue;
  const auto eachFile = [&](const char* extension, const std::function<void(const std::string&)>& read) {
    for (const auto& file : filesBelow(folder, extension)) {
      try {
        read(file);
      } catch (const std::exception& error) {
        catalogue.errors.push_back(error.what());
      }
    }
  };
  Library library;
  std::vector<Sketch> sketches;
  // The parts come before the TOML files, because each walk builds its scope on this library.
  eachFile(".svg", [&](const std::string& file) { library.add(parseMarkup(readFile(file), file)); });
  eachFile(".toml", [&](const std::string& file) { listFile(file, library, sketches, catalogue); });
  std::erase_if(sketches, [&](const Sketch& sketch) { return !isWanted(sketch.picture, only); });

  // Each job writes to its own sketch and nothing else, so the jobs need no lock.
  const auto faults =
      inParallel(sketches.size(), [&](size_t i) { sketches[i].picture.svg = document(sketches[i]); });
  // Pictures that share a faulty part fail with the same text; the set reports it once.
  for (const auto& fault : std::set(faults.begin(), faults.end())) catalogue.errors.push_back(fault);
  for (Sketch& sketch : sketches) {
    // A drawing that failed left its text empty, while a finished one has at least the outer tag.
    if (!sketch.picture.svg.empty()) catalogue.pictures.push_back(std::move(sketch.picture));
  }
  return catalogue;
}

}  // namespace tib::bake
