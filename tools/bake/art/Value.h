// What a variable or an expression of a drawing holds: a number, a text (colours too) or a list.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tib::bake {

class Value {
public:
  using List = std::vector<Value>;

  Value(double number = 0) : _held(number) {}
  Value(std::string text) : _held(std::move(text)) {}
  Value(List list) : _held(std::move(list)) {}

  // A text that spells a number counts as that number.
  bool isNumber() const;
  bool isList() const { return std::holds_alternative<List>(_held); }
  double number() const;
  // A list's items are parted by spaces.
  std::string text() const;
  // A text is taken apart at its spaces.
  List list() const;
  // All but 0, the empty text and the empty list.
  bool isTrue() const;
  bool operator==(const Value& other) const;

private:
  std::variant<double, std::string, List> _held;
};

// Gives a variable's value, or throws.
using Lookup = std::function<Value(const std::string& name)>;

// Evaluates "2 * sin(360 * t)". Throws std::runtime_error on a fault.
Value evaluate(std::string_view expression, const Lookup& lookup);

// Replaces each {expression} in the text. A text that is one expression keeps that value's type.
Value interpolate(std::string_view text, const Lookup& lookup);

Value callFunction(const std::string& name, const Value::List& arguments, const Lookup& lookup);

}  // namespace tib::bake
