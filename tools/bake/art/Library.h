// The parts, palettes and constants that the SVG files below resources/art define.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tib::bake {

struct Element {
  std::string tag;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Element> children;
  std::string text;
  std::string file;
  int line = 0;

  const std::string* find(std::string_view attribute) const;
};

// Gives the root element of markup that starts on the given line of a file.
Element parseMarkup(const std::string& markup, const std::string& file, int firstLine = 1);

class Library {
public:
  void add(Element document);

  // Each of these looks in the asking file, then in its folder, then in the folder "shared", then everywhere.
  // They give null for an unknown name, and throw if the nearest definitions are several.
  const Element* part(const std::string& name, const std::string& from) const;
  const Element* palette(const std::string& name, const std::string& from) const;
  // The nameless palette that holds the constant.
  const Element* holderOf(const std::string& constant, const std::string& from) const;

  const std::string& style() const { return _style; }

private:
  using Index = std::map<std::string, std::vector<const Element*>>;

  static const Element* nearest(const Index& index, const std::string& name, const std::string& from);
  void collect(const Element& parent);

  std::deque<Element> _documents;
  Index _parts;
  Index _palettes;
  Index _constants;
  std::string _style;
};

}  // namespace tib::bake
