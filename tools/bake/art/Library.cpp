/*
 * Parses SVG markup with expat into trees of elements, and indexes the symbols, palettes and
 * constants in them by name. `add` keeps each tree and `collect` files pointers into it, so a
 * lookup gives an element that the library still owns. When several definitions share a plain
 * name, the one nearest to the asking file wins, and a tie at that distance is an error.
 */
#include "tools/bake/art/Library.h"

#include <expat.h>
#include <fmt/core.h>

#include <memory>

#include "tools/bake/Job.h"

namespace tib::bake {
namespace {

// Expat's callbacks reach this through its user data. `open` is the path from the root down to the
// innermost open element, below a nameless first element that receives the root when it closes.
struct Reader {
  XML_Parser parser;
  const std::string& file;
  int firstLine;
  std::vector<Element> open = std::vector<Element>(1);

  int line() const { return firstLine + static_cast<int>(XML_GetCurrentLineNumber(parser)) - 1; }

  static void start(void* data, const char* tag, const char** attributes) {
    auto& reader = *static_cast<Reader*>(data);
    Element element{tag, {}, {}, "", reader.file, reader.line()};
    for (; *attributes; attributes += 2) element.attributes.emplace_back(attributes[0], attributes[1]);
    reader.open.push_back(std::move(element));
  }

  static void end(void* data, const char*) {
    auto& open = static_cast<Reader*>(data)->open;
    open[open.size() - 2].children.push_back(std::move(open.back()));
    open.pop_back();
  }

  static void characters(void* data, const char* text, int length) {
    static_cast<Reader*>(data)->open.back().text.append(text, length);
  }
};

std::string_view folderOf(std::string_view file) { return file.substr(0, file.rfind('/')); }

int distance(const std::string& file, const std::string& from) {
  if (file == from) return 0;
  if (folderOf(file) == folderOf(from)) return 1;
  return folderOf(file).ends_with("/shared") ? 2 : 3;
}

}  // namespace

const std::string* Element::find(std::string_view attribute) const {
  for (const auto& [name, value] : attributes) {
    if (name == attribute) return &value;
  }
  return nullptr;
}

Element parseMarkup(const std::string& markup, const std::string& file, int firstLine) {
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                            XML_ParserFree);
  Reader reader{parser.get(), file, firstLine};
  XML_SetUserData(parser.get(), &reader);
  XML_SetElementHandler(parser.get(), Reader::start, Reader::end);
  XML_SetCharacterDataHandler(parser.get(), Reader::characters);
  if (XML_Parse(parser.get(), markup.data(), static_cast<int>(markup.size()), true) != XML_STATUS_OK) {
    throw SourceError(file, reader.line(), XML_ErrorString(XML_GetErrorCode(parser.get())));
  }
  // A parse that succeeds has exactly one root element, so there is a first child to take.
  return std::move(reader.open.front().children.front());
}

// A deque that grows at its end leaves its elements where they are, which the indexed pointers
// rely on.
void Library::add(Element document) { collect(_documents.emplace_back(std::move(document))); }

void Library::collect(const Element& parent) {
  for (const Element& child : parent.children) {
    const std::string* id = child.find("id");
    if (child.tag == "defs") {
      collect(child);
    } else if (child.tag == "style") {
      _style += child.text;
    } else if (child.tag == "symbol" && id) {
      _parts[*id].push_back(&child);
    } else if (child.tag == "palette" && id) {
      _palettes[*id].push_back(&child);
    } else if (child.tag == "palette") {
      for (const auto& attribute : child.attributes) _constants[attribute.first].push_back(&child);
    } else {
      throw SourceError(child.file, child.line, "expected <symbol id>, <palette> or <style>");
    }
  }
}

const Element* Library::nearest(const Index& index, const std::string& name, const std::string& from) {
  const auto found = index.find(name);
  if (found == index.end()) return nullptr;
  const Element *best = nullptr, *rival = nullptr;
  for (const Element* each : found->second) {
    // Positive where `each` is nearer than the best so far. Distances of 3, 3 and 1 set a rival at
    // the second and clear it at the third, so only a tie at the nearest distance throws.
    const int closer = best ? distance(best->file, from) - distance(each->file, from) : 1;
    if (closer > 0) best = each;
    if (closer >= 0) rival = closer == 0 ? each : nullptr;
  }
  if (rival) {
    throw std::runtime_error(fmt::format("'{}' is defined both at {}:{} and at {}:{}", name, best->file,
                                         best->line, rival->file, rival->line));
  }
  return best;
}

const Element* Library::part(const std::string& name, const std::string& from) const {
  const size_t dot = name.find('.');
  if (dot == name.npos) return nearest(_parts, name, from);
  // "a.b" asks for the part "b" from a folder named "a", wherever the asking file lies. The slash
  // in the comparison keeps a folder "xa" from matching.
  const auto found = _parts.find(name.substr(dot + 1));
  if (found == _parts.end()) return nullptr;
  for (const Element* each : found->second) {
    if (folderOf(each->file).ends_with("/" + name.substr(0, dot))) return each;
  }
  return nullptr;
}

const Element* Library::palette(const std::string& name, const std::string& from) const {
  return nearest(_palettes, name, from);
}

const Element* Library::holderOf(const std::string& constant, const std::string& from) const {
  return nearest(_constants, constant, from);
}

}  // namespace tib::bake
