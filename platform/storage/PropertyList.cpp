/*
 * Turns XML property lists into Value trees with libplist, and short geometry texts into points,
 * sizes and rectangles. A list first passes isSound(), then libplist builds its tree, which
 * valueOf() walks recursively together with arrayOf() and mapOf() before the tree is freed. The
 * geometry functions share numbersInShape(), which matches a text against a pattern.
 */
#include "platform/storage/PropertyList.h"

#include <plist/plist.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/storage/Files.h"
#include "platform/storage/Xml.h"

namespace tib {
namespace {

// Counts open elements, with the outermost and the innermost included: a key in a dict in a plist
// is at depth 3.
constexpr int maxDepth = 64;
constexpr double secondsFrom1970To2001 = 978307200;

template <class T>
using Allocated = std::unique_ptr<T, decltype([](T* block) { std::free(block); })>;

/// libplist accepts a list that breaks off, and recurses as deep as a list nests, so both are ruled out
/// first.
bool isSound(std::string_view text) {
  struct DepthGauge : XmlHandler {
    void startElement(std::string_view, const Value&) override { deepest = std::max(deepest, ++depth); }
    void endElement(std::string_view) override { --depth; }
    void characters(std::string_view) override {}
    int depth = 0;
    int deepest = 0;
  } gauge;
  // parseXml() answers with something true when it fails, hence the negation.
  return !parseXml(text, gauge) && gauge.deepest <= maxDepth;
}

// T follows from the getter's signature, so the same helper fetches numbers, booleans and
// iterators. A getter that writes nothing leaves zero or null.
template <class T>
T scalar(void (*get)(plist_t, T*), plist_t node) {
  T result{};
  get(node, &result);
  return result;
}

// The view points into the node and is valid no longer than the tree.
std::string_view contents(const char* (*get)(plist_t, uint64_t*), plist_t node) {
  uint64_t length = 0;
  const char* start = get(node, &length);
  return start ? std::string_view(start, length) : std::string_view();
}

Value valueOf(plist_t node);

ValueArray arrayOf(plist_t node) {
  ValueArray array;
  const Allocated<void> iterator(scalar(plist_array_new_iter, node));
  for (;;) {
    plist_t item = nullptr;
    plist_array_next_item(node, iterator.get(), &item);
    if (!item) return array;
    array.push_back(valueOf(item));
  }
}

ValueMap mapOf(plist_t node) {
  ValueMap map;
  const Allocated<void> iterator(scalar(plist_dict_new_iter, node));
  for (;;) {
    char* name = nullptr;
    plist_t item = nullptr;
    plist_dict_next_item(node, iterator.get(), &name, &item);
    // libplist hands over a fresh copy of the key in each round, which has to be freed here.
    const Allocated<char> key(name);
    if (!key || !item) return map;
    // Should a key come twice, the later value stays.
    map.insert_or_assign(key.get(), valueOf(item));
  }
}

Date dateOf(plist_t node) {
  int32_t seconds = 0;
  int32_t microseconds = 0;
  plist_get_date_val(node, &seconds, &microseconds);
  // libplist counts from 2001, a Date from 1970. One day and 500000 microseconds give 978307200 +
  // 86400 + 0.5 = 978393600.5.
  return {secondsFrom1970To2001 + seconds + microseconds / 1e6};
}

Value valueOf(plist_t node) {
  switch (plist_get_node_type(node)) {
    // The getter yields a small integer; the comparison makes it a bool, so that the Value does
    // not become a number.
    case PLIST_BOOLEAN: return scalar(plist_get_bool_val, node) != 0;
    case PLIST_UINT: return scalar(plist_get_uint_val, node);
    case PLIST_REAL: return scalar(plist_get_real_val, node);
    case PLIST_STRING: return contents(plist_get_string_ptr, node);
    case PLIST_DATE: return dateOf(node);
    case PLIST_DATA: {
      const std::string_view bytes = contents(plist_get_data_ptr, node);
      return Bytes(bytes.begin(), bytes.end());
    }
    case PLIST_ARRAY: return arrayOf(node);
    case PLIST_DICT: return mapOf(node);
    // Kinds of node without a counterpart become null.
    default: return {};
  }
}

/// The numbers that stand where `shape` has a '#', or zeros when the text has another shape.
std::array<double, 4> numbersInShape(std::string_view text, std::string_view shape) {
  std::array<double, 4> numbers{};
  size_t count = 0;
  for (const char expected : shape) {
    // Blanks may stand before each part of the shape: "{ 3, -4.5 }" fits "{#,#}" and gives 3 and
    // -4.5.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (expected == '#') {
      // A shape may hold at most four '#', the size of the array.
      double& number = numbers[count++];
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
      // from_chars also accepts "inf" and "nan", which are no use as geometry. One bad number
      // discards the others too: "{1,x}" gives 0 and 0.
      if (error != std::errc() || !std::isfinite(number)) return {};
      text.remove_prefix(static_cast<size_t>(end - text.data()));
    } else {
      if (!text.starts_with(expected)) return {};
      text.remove_prefix(1);
    }
  }
  return numbers;
}

}  // namespace

Value parsePropertyList(std::string_view text) {
  if (!isSound(text)) return {};
  plist_t parsed = nullptr;
  // Its own copy ends in a zero byte, up to which the library may look.
  plist_from_xml(std::string(text).c_str(), static_cast<uint32_t>(text.size()), &parsed);
  // Frees the tree on return, after valueOf() has walked it.
  const std::unique_ptr<void, decltype(&plist_free)> root(parsed, plist_free);
  return root ? valueOf(root.get()) : Value();
}

Value readPropertyList(const std::string& path) { return parsePropertyList(readTextFile(path).value_or("")); }

Point pointFromString(std::string_view text) {
  const auto numbers = numbersInShape(text, "{#,#}");
  return {numbers[0], numbers[1]};
}

Size sizeFromString(std::string_view text) {
  const Point pair = pointFromString(text);
  return {pair.x, pair.y};
}

Rect rectFromString(std::string_view text) {
  // "{{1,2},{30,40}}" gives the origin 1, 2 and the size 30, 40.
  const auto [x, y, width, height] = numbersInShape(text, "{{#,#},{#,#}}");
  return {x, y, width, height};
}

}  // namespace tib
