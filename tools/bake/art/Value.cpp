/*
 * Converts a held number, text or list into the form that the caller asks for, without changing
 * what is held. Truth and equality treat a text that spells a number as that number, and otherwise
 * go by the text form.
 */
#include "tools/bake/art/Value.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "tools/bake/Support.h"

namespace tib::bake {
namespace {

// The whole text must be one finite number: "5px", " 5", "inf" and the empty text give none.
std::optional<double> parseNumber(const std::string& text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

bool Value::isNumber() const {
  if (const auto* text = std::get_if<std::string>(&_held)) return parseNumber(*text).has_value();
  return !isList();
}

double Value::number() const {
  if (const auto* number = std::get_if<double>(&_held)) return *number;
  // A list gets here too: one that holds just 5 joins to "5" and gives 5, though `isNumber` denies
  // it.
  if (const auto number = parseNumber(text())) return *number;
  throw std::runtime_error("'" + text() + "' is not a number");
}

std::string Value::text() const {
  if (const auto* text = std::get_if<std::string>(&_held)) return *text;
  // Four decimals are kept, so a third reads 0.3333, while `number` gives it unrounded.
  if (const auto* number = std::get_if<double>(&_held)) {
    if (!std::isfinite(*number)) throw std::runtime_error("the result is not a finite number");
    // Adding zero turns -0 into 0.
    return fmt::format("{}", std::round(*number * 1e4) / 1e4 + 0.0);
  }
  std::string joined;
  for (const Value& item : std::get<List>(_held)) joined += (joined.empty() ? "" : " ") + item.text();
  return joined;
}

Value::List Value::list() const {
  if (isList()) return std::get<List>(_held);
  List words;
  for (auto& word : split(text(), ' ')) {
    if (!word.empty()) words.emplace_back(std::move(word));
  }
  return words;
}

bool Value::isTrue() const { return isNumber() ? number() != 0 : !text().empty(); }

bool Value::operator==(const Value& other) const {
  return isNumber() && other.isNumber() ? number() == other.number() : text() == other.text();
}

}  // namespace tib::bake
