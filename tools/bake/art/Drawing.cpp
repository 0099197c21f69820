/*
 * Expands drawings that use parts, tests, loops, variables, outlines and labels into ordinary SVG
 * text. One Expander walks the element tree depth first and appends to a single string, so
 * elements come out in drawing order. On the way it carries the variables, the part in use, and
 * the state of a silhouette, and puts each back when it leaves the element that changed it.
 * Attributes are evaluated first; the handlers then take out those they understand, and the rest
 * are written as they are.
 */
#include "tools/bake/art/Drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "tools/bake/Job.h"
#include "tools/bake/art/Lettering.h"

namespace tib::bake {
namespace {

using Attributes = std::vector<std::pair<std::string, Value>>;

const std::set<std::string> shapeTags{"path", "rect", "circle", "ellipse", "line", "polygon", "polyline"};
// Written through with their children, unlike shapes, which are closed at once.
const std::set<std::string> otherTags{"defs",           "clipPath",       "mask", "pattern",
                                      "linearGradient", "radialGradient", "stop", "filter"};
// On a call these go to the group around the part, unless the part declares a parameter of that
// name.
const std::set<std::string> groupAttributes{"x",       "y",      "rotate", "scale", "transform",
                                            "opacity", "fill",   "stroke", "class", "style",
                                            "mask",    "filter", "palette"};
// Counts elements within elements across calls, so a part that draws itself ends in an error and
// not in a stack overflow.
constexpr int deepestNesting = 200;

// Removes what it returns. Callers rely on this, since whatever is left in the list is written to
// the output.
std::optional<Value> take(Attributes& attributes, std::string_view name) {
  const auto found = std::ranges::find(attributes, name, &Attributes::value_type::first);
  if (found == attributes.end()) return std::nullopt;
  Value value = std::move(found->second);
  attributes.erase(found);
  return value;
}

// Folds x, y, rotate and scale into the transform. A shape keeps its own meaning of x and y.
void place(Attributes& attributes, bool isShape) {
  // SVG applies the last transform first, so an element is scaled and rotated about its own origin
  // and then moved. With x 10 and rotate 90, the point 1,0 goes to 0,1 and then to 10,1.
  std::string transform;
  if (!isShape) {
    const Value x = take(attributes, "x").value_or(0), y = take(attributes, "y").value_or(0);
    if (x.number() != 0 || y.number() != 0) transform = "translate(" + x.text() + " " + y.text() + ")";
  }
  if (const auto angle = take(attributes, "rotate")) transform += " rotate(" + angle->text() + ")";
  if (const auto scale = take(attributes, "scale")) transform += " scale(" + scale->text() + ")";
  if (const auto more = take(attributes, "transform")) transform += " " + more->text();
  if (!transform.empty()) attributes.emplace_back("transform", transform);
}

// One use of a part. Its ids get its number, and its <slot/> draws the children of its call.
struct Use {
  // Null for the outermost use, which no part has called.
  const Element* call;
  const Use* caller;
  int number;
  size_t callersVariables;
};

class Expander {
public:
  explicit Expander(Scope scope) : _scope(std::move(scope)) {}

  std::string expand(const Element& root) {
    const Use outermost{nullptr, nullptr, 0, 0};
    _use = &outermost;
    children(root);
    return std::move(_svg);
  }

private:
  void children(const Element& parent) {
    const Scope::Block block(_scope);
    // Shared by siblings, so that an else can see how the one before it fared.
    bool lastTestPassed = false;
    for (const Element& child : parent.children) {
      try {
        if (++_depth > deepestNesting) throw std::runtime_error("a part draws itself without end");
        element(child, lastTestPassed);
        --_depth;
      } catch (const SourceError&) {
        // Already names the innermost element, so the elements around it must not replace its
        // position.
        throw;
      } catch (const std::exception& error) {
        throw SourceError(child.file, child.line, error.what());
      }
    }
  }

  void element(const Element& e, bool& lastTestPassed) {
    // An else with a test of its own works as an else-if: when it fails, the next else gets its
    // turn. An element without a test counts as passed, so an else after it draws nothing.
    if (e.tag == "else" && lastTestPassed) return;
    const std::string* test = e.find(e.tag == "if" ? "test" : "if");
    if (e.tag == "if" && !test) throw std::runtime_error("<if> needs a test");
    lastTestPassed = !test || expression(e, *test).isTrue();
    if (!lastTestPassed) return;
    if (e.tag == "if" || e.tag == "else") return children(e);
    // Handled before the block below is opened, so that its variables last for the siblings that
    // follow.
    if (e.tag == "let") return let(e);
    if (e.tag == "for") return loop(e, 0);
    if (e.tag == "slot") return slot();

    const Scope::Block block(_scope);
    Attributes attributes = evaluated(e);
    // The attributes are already evaluated, so a palette affects what is inside the element and
    // not the element's own values.
    if (const auto palettes = take(attributes, "palette")) _scope.usePalettes(*palettes, e.file);
    if (e.tag == "g") return group(attributes, [&] { children(e); });
    if (e.tag == "clip") return clip(e, attributes);
    if (e.tag == "outline") return outline(e, attributes);
    if (e.tag == "label") return label(attributes);
    if (e.tag == "use") return call(e, required(attributes, "part").text(), attributes);
    if (shapeTags.contains(e.tag)) return shape(e.tag, attributes);
    // Other tags are names of parts. Filter primitives are told by a capital after "fe": feBlend
    // is written through, while fence is a part.
    if (!otherTags.contains(e.tag) && !(e.tag.starts_with("fe") && e.tag != "fe" && std::isupper(e.tag[2]))) {
      return call(e, e.tag, attributes);
    }
    open(e.tag, attributes);
    children(e);
    _svg += "</" + e.tag + ">";
  }

  static Value required(Attributes& attributes, const std::string& name) {
    if (auto value = take(attributes, name)) return *value;
    throw std::runtime_error("'" + name + "' is missing");
  }

  // Tests and loops take an expression, with or without braces.
  Value expression(const Element& e, const std::string& text) const {
    const Lookup lookup = _scope.lookupFrom(e.file);
    return text.starts_with('{') ? interpolate(text, lookup) : evaluate(text, lookup);
  }

  Attributes evaluated(const Element& e) const {
    const Lookup lookup = _scope.lookupFrom(e.file);
    Attributes attributes;
    for (const auto& [name, text] : e.attributes) {
      if (name != "if") attributes.emplace_back(name, interpolate(text, lookup));
    }
    return attributes;
  }

  void let(const Element& e) {
    for (const auto& [name, text] : e.attributes) {
      // Looks up afresh for each attribute, so a later one may use those before it.
      if (name != "if") _scope.set(name, interpolate(text, _scope.lookupFrom(e.file)));
    }
  }

  // Each attribute is one level of nested loops: lists of 2 and 3 items draw the children 6 times.
  // The `if` was already tested by element() and is skipped.
  void loop(const Element& e, size_t level) {
    if (level == e.attributes.size()) return children(e);
    const auto& [name, text] = e.attributes[level];
    if (name == "if") return loop(e, level + 1);
    int index = 0;
    for (const Value& item : expression(e, text).list()) {
      const Scope::Block block(_scope);
      _scope.set(name, item);
      _scope.set(name + "_index", index++);
      loop(e, level + 1);
    }
  }

  void slot() {
    if (!_use->call || _use->call->children.empty()) return;
    const Scope::Block block(_scope);
    _scope.reassert(_use->callersVariables);
    // The children belong to the caller, so they are drawn under its use: their ids get its
    // number, and a slot among them means the caller's own. Without the switch such a slot would
    // draw itself again and again.
    const Use* inner = std::exchange(_use, _use->caller);
    children(*inner->call);
    _use = inner;
  }

  void call(const Element& e, const std::string& name, Attributes& arguments) {
    const Element* part = _scope.library().part(name, e.file);
    if (!part) throw std::runtime_error("unknown part '" + name + "'");
    // Noted before any parameter is set, so that a slot can tell the caller's variables from the
    // part's.
    const size_t callersVariables = _scope.size();
    const bool inherits = take(arguments, "inherit").value_or(0).isTrue();
    // A parameter takes the given argument, else with `inherit` a variable of that name, else its
    // default. Defaults may use the parameters set before them.
    for (const auto& [parameter, usual] : part->attributes) {
      if (parameter == "id") continue;
      if (auto given = take(arguments, parameter)) {
        _scope.set(parameter, std::move(*given));
      } else if (!inherits || !_scope.find(parameter)) {
        _scope.set(parameter, interpolate(usual, _scope.lookupFrom(part->file)));
      }
    }
    // What remains is either for the group, such as opacity or stroke-width, or sets a variable
    // that the part can see. Any other name is refused, so a misspelt argument does not pass
    // unnoticed.
    std::erase_if(arguments, [&](const auto& argument) {
      const std::string& key = argument.first;
      if (groupAttributes.contains(key) || key.find('-') != key.npos) return false;
      if (!_scope.find(key) && !_scope.library().holderOf(key, part->file)) {
        throw std::runtime_error("'" + name + "' has no parameter '" + key + "'");
      }
      _scope.set(key, argument.second);
      return true;
    });
    group(arguments, [&] {
      // A new number for each call keeps the ids of a part that is drawn twice apart.
      const Use use{&e, _use, ++_uses, callersVariables};
      _use = &use;
      children(*part);
      _use = use.caller;
    });
  }

  void group(Attributes& attributes, const std::function<void()>& contents) {
    place(attributes, false);
    // With nothing to apply, the contents need no group around them.
    if (attributes.empty()) return contents();
    const double outerStroke = _inheritedStroke;
    // While a silhouette is drawn, the group's stroke width is remembered for the shapes inside,
    // because takePaint removes it from the output.
    if (_outlineWidth > 0) _inheritedStroke = takePaint(attributes);
    open("g", attributes);
    contents();
    _svg += "</g>";
    _inheritedStroke = outerStroke;
  }

  // Strips what would colour a silhouette, and gives the width of the element's own stroke.
  double takePaint(Attributes& attributes) const {
    const auto stroke = take(attributes, "stroke"), width = take(attributes, "stroke-width");
    for (const char* name : {"class", "style", "fill-opacity", "stroke-opacity"}) take(attributes, name);
    // A fill of none stays, or the inside of an open line would be filled in. Other fills go, so
    // that the silhouette's colour is inherited.
    std::erase_if(attributes,
                  [](const auto& each) { return each.first == "fill" && each.second.text() != "none"; });
    if (stroke && stroke->text() == "none") return 0;
    return width ? width->number() : _inheritedStroke;
  }

  void shape(const std::string& tag, Attributes& attributes) {
    // A rect has its own x and y; on any other shape they move it.
    place(attributes, tag == "rect");
    if (_outlineWidth > 0) {
      // A stroke lies half on each side of its path, so the outline counts twice. A stroke of 2
      // with an outline of 3 becomes 8, which reaches 4 outwards: 3 beyond the original edge.
      const double width = takePaint(attributes) + 2 * _outlineWidth;
      attributes.emplace_back("stroke-width", width);
    }
    open(tag, attributes);
    // open() ends with a closing bracket; the slash goes before it, as a shape has no contents.
    _svg.insert(_svg.size() - 1, "/");
  }

  void clip(const Element& e, Attributes& attributes) {
    // Taken out first, so that the path does not end up on the group.
    Attributes edge{{"d", required(attributes, "d")}};
    group(attributes, [&] {
      // Clipped contents lie within the clip's edge, so widening them could not add an outline
      // beyond it.
      if (_outlineWidth > 0) return;
      // Shares the counter with the uses, so the id is new in this drawing. It is written
      // directly, since open() would append the number of the use to the reference.
      const int number = ++_uses;
      _svg += fmt::format(
          R"svg(<clipPath id="clip{0}"><path d="{1}"/></clipPath><g clip-path="url(#clip{0})">)svg", number,
          edge[0].second.text());
      children(e);
      _svg += "</g>";
    });
  }

  // Draws the children twice: as one widened silhouette, and as they are.
  void outline(const Element& e, Attributes& attributes) {
    const Lookup lookup = _scope.lookupFrom(e.file);
    const auto width = take(attributes, "width"), colour = take(attributes, "color");
    group(attributes, [&] {
      // Inside another outline's silhouette the children just add to that one, without a second
      // outline.
      if (_outlineWidth == 0) {
        _outlineWidth = (width ? *width : lookup("line")).number();
        _svg += fmt::format(R"(<g fill="{0}" stroke="{0}">)", (colour ? *colour : lookup("ink")).text());
        children(e);
        _svg += "</g>";
        // Must be 0 again before the children are drawn as they are, or they would lose their own
        // paint.
        _outlineWidth = 0;
      }
      children(e);
    });
  }

  void label(Attributes& attributes) {
    Label label;
    label.text = required(attributes, "text").text();
    label.weight = take(attributes, "weight").value_or(label.weight).text();
    label.size = take(attributes, "size").value_or(label.size).number();
    label.width = take(attributes, "width").value_or(0).number();
    label.height = take(attributes, "height").value_or(0).number();
    label.leading = take(attributes, "leading").value_or(label.leading).number();
    const std::string anchor = take(attributes, "anchor").value_or(std::string("middle")).text();
    label.anchor = anchor == "start" ? 0 : anchor == "end" ? 1 : 0.5;
    const std::string path = labelPath(label);
    const Value fill = take(attributes, "fill").value_or(std::string("#fff"));
    const auto stroke = take(attributes, "stroke");
    // The usual edge grows with the letters: size 34 gives 2.5, hence a stroke of 5, whose inner
    // half the letters then cover.
    const double edge = take(attributes, "outline").value_or(0.5 + label.size / 17).number();
    group(attributes, [&] {
      if (edge > 0) {
        static const std::string anywhere;
        Attributes behind{{"d", path},
                          {"stroke", stroke ? *stroke : _scope.lookupFrom(anywhere)("ink")},
                          {"stroke-width", 2 * edge},
                          {"fill", std::string("none")}};
        shape("path", behind);
      }
      // The stroke is switched off explicitly, or the letters would inherit one from a group
      // around them.
      Attributes front{{"d", path}, {"fill", fill}, {"stroke", std::string("none")}};
      shape("path", front);
    });
  }

  void open(const std::string& tag, const Attributes& attributes) {
    _svg += "<" + tag;
    for (const auto& [name, value] : attributes) {
      std::string text = value.text();
      // In use 3 the id glow becomes glow-3, and url(#glow) becomes url(#glow-3). A reference
      // therefore finds ids written under the same use.
      if (name == "id") text += "-" + std::to_string(_use->number);
      if (text.starts_with("url(#")) text.insert(text.size() - 1, "-" + std::to_string(_use->number));
      _svg.append(" ").append(name).append("=\"").append(text).append("\"");
    }
    _svg += ">";
  }

  Scope _scope;
  std::string _svg;
  const Use* _use = nullptr;
  // Counts uses and clips together and does not go down, so no number comes twice in a drawing.
  int _uses = 0;
  int _depth = 0;
  double _outlineWidth = 0;  // above 0 while a silhouette is being drawn
  // The stroke width that shapes take from the groups around them, kept while a silhouette is
  // drawn.
  double _inheritedStroke = 0;
};

}  // namespace

// Each drawing changes its own copy of the variables, so several can be expanded at once.
std::string expandDrawing(const Element& root, Scope scope) {
  return Expander(std::move(scope)).expand(root);
}

}  // namespace tib::bake
