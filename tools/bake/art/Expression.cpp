/*
 * Evaluates expression text and fills in the expressions that stand in braces within a longer
 * text. A recursive descent parser computes values while it reads, so there is no syntax tree:
 * each parsing method consumes its part from the front of the unread text and returns its value.
 * The table of operators drives the binary level, while names and function calls go out through
 * the caller's lookup. Errors are thrown as runtime errors that quote the expression.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "tools/bake/art/Value.h"

namespace tib::bake {
namespace {

// A higher precedence binds tighter. Both operands are evaluated before `apply` runs, so "and" and
// "or" do not skip their right side.
struct Operator {
  std::string_view sign;
  int precedence;
  Value (*apply)(const Value&, const Value&);
};

Value add(const Value& a, const Value& b) {
  return a.isNumber() && b.isNumber() ? Value(a.number() + b.number()) : Value(a.text() + b.text());
}

Value range(const Value& first, const Value& last) {
  constexpr double longest = 1e5;
  // The comparison is negated so that a NaN bound, for which every comparison is false, throws as
  // well.
  if (!(last.number() - first.number() < longest)) throw std::runtime_error("the range is too long");
  Value::List items;
  for (int step = 0; first.number() + step <= last.number(); ++step)
    items.emplace_back(first.number() + step);
  return items;
}

// The result takes the sign of `b`, unlike C++'s own remainder: -1 % 3 is -1 - 3 * floor(-1/3) =
// 2.
Value modulo(const Value& a, const Value& b) {
  return a.number() - b.number() * std::floor(a.number() / b.number());
}

// A sign stands before any shorter one that it starts with.
using V = const Value&;
constexpr Operator operators[] = {
    {"or", 1, [](V a, V b) { return Value(a.isTrue() || b.isTrue()); }},
    {"and", 2, [](V a, V b) { return Value(a.isTrue() && b.isTrue()); }},
    {"==", 3, [](V a, V b) { return Value(a == b); }},
    {"!=", 3, [](V a, V b) { return Value(!(a == b)); }},
    {"<=", 3, [](V a, V b) { return Value(a.number() <= b.number()); }},
    {">=", 3, [](V a, V b) { return Value(a.number() >= b.number()); }},
    {"<", 3, [](V a, V b) { return Value(a.number() < b.number()); }},
    {">", 3, [](V a, V b) { return Value(a.number() > b.number()); }},
    {"in", 3, [](V a, V b) { return Value(std::ranges::count(b.list(), a) > 0); }},
    {"..", 4, range},
    {"+", 5, add},
    {"-", 5, [](V a, V b) { return Value(a.number() - b.number()); }},
    {"*", 6, [](V a, V b) { return Value(a.number() * b.number()); }},
    {"/", 6, [](V a, V b) { return Value(a.number() / b.number()); }},
    {"%", 6, modulo},
};

bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Evaluates as it parses. The branch of a condition that is not taken is parsed with `_live` off.
class Parser {
public:
  Parser(std::string_view text, const Lookup& lookup) : _text(text), _rest(text), _lookup(lookup) {}

  Value whole() {
    Value value = conditional();
    skipSpace();
    if (!_rest.empty()) fail("unexpected '" + std::string(_rest) + "'");
    return value;
  }

private:
  [[noreturn]] void fail(const std::string& message) const {
    throw std::runtime_error(message + " in {" + std::string(_text) + "}");
  }

  void skipSpace() {
    while (!_rest.empty() && std::isspace(static_cast<unsigned char>(_rest.front()))) _rest.remove_prefix(1);
  }

  // Consumes the sign if it comes next; otherwise only the spaces before it are gone.
  bool accept(std::string_view sign) {
    skipSpace();
    if (!_rest.starts_with(sign)) return false;
    // A sign that is a word must end where the word ends, or "or" would match the start of
    // "order".
    if (isNameCharacter(sign.back()) && _rest.size() > sign.size() && isNameCharacter(_rest[sign.size()])) {
      return false;
    }
    _rest.remove_prefix(sign.size());
    return true;
  }

  void expect(std::string_view sign) {
    if (!accept(sign)) fail("missing '" + std::string(sign) + "'");
  }

  // The old state is put back afterwards, so a branch nested in a dead one stays dead even if its
  // own condition holds.
  Value branch(bool taken) {
    const bool wasLive = _live;
    _live = wasLive && taken;
    Value value = conditional();
    _live = wasLive;
    return value;
  }

  // Both branches are always parsed, as that is the only way to find where they end. They are
  // conditionals themselves, so a ? b : c ? d : e groups as a ? b : (c ? d : e).
  Value conditional() {
    Value condition = binary(1);
    if (!accept("?")) return condition;
    Value yes = branch(condition.isTrue());
    expect(":");
    Value no = branch(!condition.isTrue());
    return condition.isTrue() ? yes : no;
  }

  // Precedence climbing: takes in operators at least as strong as `weakest`. In 2 + 3 * 4 the
  // right side of + is read with binary(6), which takes 3 * 4 first.
  Value binary(int weakest) {
    Value left = unary();
    while (true) {
      // The search itself consumes the sign through accept(), so the precedence has to be tested
      // first; a sign that is too weak stays unread for an outer call.
      const auto* found = std::ranges::find_if(
          operators, [&](const Operator& each) { return each.precedence >= weakest && accept(each.sign); });
      if (found == std::end(operators)) return left;
      // One level higher makes equal operators group from the left: 1 - 2 - 3 is (1 - 2) - 3 = -4.
      const Value right = binary(found->precedence + 1);
      if (_live) left = found->apply(left, right);
    }
  }

  Value unary() {
    // Reads comparisons but not "and" or "or": not a == b means not (a == b), and not a and b
    // means (not a) and b.
    if (accept("not")) return !binary(3).isTrue();
    if (accept("-")) {
      const Value operand = unary();
      // In a dead branch the operand may be an empty placeholder, so it is not read as a number.
      return _live ? -operand.number() : 0;
    }
    Value value = primary();
    while (accept("[")) {
      const Value index = conditional();
      expect("]");
      // Items count from 0, and a fraction is rounded down: index 1.7 gives item 1.
      if (_live) value = item(value.list(), std::floor(index.number()));
    }
    return value;
  }

  Value item(const Value::List& list, double index) const {
    if (!(index >= 0 && index < list.size())) fail("no item " + Value(index).text());
    return list[static_cast<size_t>(index)];
  }

  // Expects the opening bracket to be consumed already. A comma must be followed by another value,
  // so [1,] fails.
  Value::List itemsUpTo(std::string_view closer) {
    Value::List items;
    if (accept(closer)) return items;
    do {
      items.push_back(conditional());
    } while (accept(","));
    expect(closer);
    return items;
  }

  // A length beyond the end, npos included, takes all that is left. For a quote that is never
  // closed, the expect() that follows then reports the error.
  std::string take(size_t length) {
    std::string taken(_rest.substr(0, length));
    _rest.remove_prefix(taken.size());
    return taken;
  }

  std::string word() { return take(std::ranges::find_if_not(_rest, isNameCharacter) - _rest.begin()); }

  Value number() {
    // Cut before "..", as otherwise 1..5 would be read as the number "1." followed by ".5".
    const std::string_view digits = _rest.substr(0, _rest.find(".."));
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc()) fail("a value is missing");
    _rest.remove_prefix(end - digits.data());
    return value;
  }

  Value primary() {
    if (accept("(")) {
      Value value = conditional();
      expect(")");
      return value;
    }
    if (accept("[")) return itemsUpTo("]");
    if (accept("#")) return "#" + word();
    if (accept("'")) {
      std::string text = take(_rest.find('\''));
      expect("'");
      return text;
    }
    if (_rest.empty() || !std::isalpha(static_cast<unsigned char>(_rest.front()))) return number();
    const std::string name = word();
    // In a dead branch names are not looked up and functions are not called, so neither can throw
    // there.
    if (!accept("(")) return _live ? _lookup(name) : Value();
    const Value::List arguments = itemsUpTo(")");
    return _live ? callFunction(name, arguments, _lookup) : Value();
  }

  // The whole expression, kept for messages; `_rest` is the part still unread. Both are views into
  // the caller's text.
  std::string_view _text;
  std::string_view _rest;
  const Lookup& _lookup;
  bool _live = true;
};

}  // namespace

Value evaluate(std::string_view expression, const Lookup& lookup) {
  return Parser(expression, lookup).whole();
}

// Text that is one pair of braces and nothing else, such as "{a}", keeps the type of its value, so
// it can yield a list or a number. Anything else, such as "{a}px", is joined into text. An
// expression ends at the first closing brace, even one inside quotes.
Value interpolate(std::string_view text, const Lookup& lookup) {
  std::string result;
  size_t done = 0;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{', done)) {
    const size_t close = text.find('}', open);
    if (close == text.npos) throw std::runtime_error("missing '}' in \"" + std::string(text) + "\"");
    Value value = evaluate(text.substr(open + 1, close - open - 1), lookup);
    if (open == 0 && close + 1 == text.size()) return value;
    result.append(text.substr(done, open - done)).append(value.text());
    done = close + 1;
  }
  return result.append(text.substr(done));
}

}  // namespace tib::bake
