// The functions that expressions may call. resources/README.md lists them.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "tools/bake/art/Lettering.h"
#include "tools/bake/art/Value.h"

namespace tib::bake {
namespace {

using Arguments = const Value::List&;
// Expressions give angles in degrees; multiplying by this makes them radians, and dividing turns
// them back.
constexpr double degree = std::numbers::pi / 180;
// The upper limit for functions with an open number of arguments.
constexpr size_t any = 1000;

// Reads #rgb or #rrggbb into red, green and blue from 0 to 255. The check comes first, so
// std::stoi only sees hexadecimal digits.
std::array<double, 3> channels(const Value& colour) {
  const std::string text = colour.text();
  if ((text.size() != 4 && text.size() != 7) || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
    throw std::runtime_error("'" + text + "' is not a colour");
  }
  const size_t digits = text.size() / 3;
  std::array<double, 3> result{};
  for (size_t i = 0; i < 3; ++i) {
    // A single digit stands for itself doubled, which is a factor of 17: #f80 gives 15 * 17 = 255,
    // 8 * 17 = 136 and 0.
    result[i] = std::stoi(text.substr(1 + i * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1);
  }
  return result;
}

// Rounds and clamps, so callers may hand over channels outside 0 to 255; 300 becomes ff.
std::string colourOf(const std::function<double(size_t)>& channel) {
  std::string colour = "#";
  for (size_t i = 0; i < 3; ++i)
    colour += fmt::format("{:02x}", std::clamp(std::lround(channel(i)), 0L, 255L));
  return colour;
}

// Blends numbers, colours, or lists of them.
Value mix(const Value& from, const Value& to, double amount) {
  // The type of `from` alone decides how both are read. The amount is not limited to 0 to 1: from
  // 10 to 20 by 1.5 gives 25.
  if (from.isNumber()) return std::lerp(from.number(), to.number(), amount);
  if (from.isList()) {
    Value::List blend = from.list();
    const Value::List target = to.list();
    if (blend.size() != target.size()) throw std::runtime_error("the lists differ in length");
    // Recursion lets the items be numbers, colours or further lists.
    for (size_t i = 0; i < blend.size(); ++i) blend[i] = mix(blend[i], target[i], amount);
    return blend;
  }
  const auto a = channels(from), b = channels(to);
  return colourOf([&](size_t i) { return std::lerp(a[i], b[i], amount); });
}

// Darker, richer and a little cooler, as a painter would mix it; adding black only greys a colour.
Value shade(Arguments a) {
  // How strongly red, green and blue are dimmed. Blue loses least, which cools the colour. White
  // shaded by 0.2 becomes 222, 220, 228.
  constexpr std::array dimming{0.64, 0.68, 0.52};
  const auto base = channels(a[0]);
  const double amount = a.size() > 1 ? a[1].number() : 0.2;
  // The exponent above 1 leaves 0 and 255 alone and lowers what lies between, the weaker channels
  // by a larger share, which makes the colour richer.
  return colourOf(
      [&](size_t i) { return 255 * std::pow(base[i] / 255, 1 + 1.5 * amount) * (1 - dimming[i] * amount); });
}

Value light(Arguments a) { return mix(a[0], std::string("#fffbe6"), a.size() > 1 ? a[1].number() : 0.45); }

// Key frames a[1..], spread evenly over the time a[0] from 0 to 1. A loop returns to its first key.
Value keyFrames(Arguments a, bool loop) {
  const size_t count = a.size() - 1;
  const double time = a[0].number();
  // A loop has one stretch more, from the last key back to the first. With three keys, time 0.5 is
  // place 1.5 in a loop, halfway from the second key to the third, but place 1 otherwise, exactly
  // the second key. Subtracting the floor also brings negative times into the loop: -0.25 acts as
  // 0.75.
  const double place = loop ? (time - std::floor(time)) * count : std::clamp(time, 0.0, 1.0) * (count - 1);
  const auto index = static_cast<size_t>(place);
  // Without a loop, time 1 lands on the last key, and the next index wraps to the first key, but
  // with an amount of 0.
  return mix(a[1 + index % count], a[1 + (index + 1) % count], place - index);
}

Value pick(Arguments a) {
  const long count = std::ssize(a) - 1;
  // The index is rounded down and wraps both ways. C++'s % keeps the sign, hence the second round:
  // with three choices, -1 gives (-1 + 3) % 3 = 2, the last one.
  return a[1 + (std::lround(std::floor(a[0].number())) % count + count) % count];
}

// From 0 up to 1, and the same for the same arguments on every machine.
Value noise(Arguments a) {
  uint64_t state = 0x9e3779b97f4a7c15;
  // Hashes the text form of the whole argument list. The arithmetic is on unsigned 64-bit
  // integers, which wrap in the same way everywhere.
  for (char c : Value(a).text()) {
    state = (state ^ static_cast<unsigned char>(c)) * 0xbf58476d1ce4e5b9;
    state ^= state >> 29;
  }
  // The shift applies to the product and leaves its top 24 bits. Divided by 2^24, the largest
  // result is just below 1, so 1 itself never comes out.
  return static_cast<double>(state * 0x94d049bb133111eb >> 40) / (1 << 24);
}

// The path of a star with a[0] points, between the radii a[1] and a[2].
Value star(Arguments a) {
  std::string path;
  // Each point has an outer and an inner corner, so 5 points make 10 corners, 36 degrees apart.
  const double corners = 2 * a[0].number();
  for (int i = 0; i < corners; ++i) {
    // Even corners lie at a[1] and odd ones at a[2]. Angle 0 is straight up, as y grows downwards,
    // so the first corner is the top.
    const double radius = a[1 + i % 2].number(), angle = 360 * degree * i / corners;
    path +=
        (i == 0 ? "M" : "L") + Value(Value::List{radius * std::sin(angle), -radius * std::cos(angle)}).text();
  }
  return path + "z";
}

// The path of an ellipse: centre, then one radius or two.
Value oval(Arguments a) {
  // With three arguments the last one is a[2] itself, which makes a circle.
  const double rx = a[2].number(), ry = a.back().number();
  // Starts at the leftmost point and goes round in two half arcs, because SVG draws nothing for an
  // arc that ends where it starts.
  return fmt::format("M{0:.3f} {1:.3f}a{2:.3f} {3:.3f} 0 1 1 {4:.3f} 0a{2:.3f} {3:.3f} 0 1 1 {5:.3f} 0z",
                     a[0].number() - rx, a[1].number(), rx, ry, 2 * rx, -2 * rx);
}

// The path of a rectangle: corner, size and corner radius.
Value box(Arguments a) {
  const double w = a[2].number(), h = a[3].number();
  // Limited to half of each side, or the straight edges would get negative lengths: a 10 by 4 box
  // with radius 5 gets radius 2 and edges of 6 and 0.
  const double r = std::min({a.size() > 4 ? a[4].number() : 0, w / 2, h / 2});
  return fmt::format(
      "M{0:.3f} {1:.3f}h{2:.3f}a{4} {4} 0 0 1 {4} {4}v{3:.3f}a{4} {4} 0 0 1 -{4} {4}h-{2:.3f}"
      "a{4} {4} 0 0 1 -{4} -{4}v-{3:.3f}a{4} {4} 0 0 1 {4} -{4}z",
      a[0].number() + r, a[1].number(), w - 2 * r, h - 2 * r, r);
}

// Both limits are inclusive. callFunction() checks them before the call, so the functions index
// their required arguments without checking.
struct Function {
  size_t fewest;
  size_t most;
  Value (*call)(Arguments);
};

using A = Arguments;
const std::map<std::string, Function> functions = {
    {"sin", {1, 1, [](A a) -> Value { return std::sin(a[0].number() * degree); }}},
    {"cos", {1, 1, [](A a) -> Value { return std::cos(a[0].number() * degree); }}},
    {"atan2", {2, 2, [](A a) -> Value { return std::atan2(a[0].number(), a[1].number()) / degree; }}},
    {"abs", {1, 1, [](A a) -> Value { return std::abs(a[0].number()); }}},
    {"sqrt", {1, 1, [](A a) -> Value { return std::sqrt(a[0].number()); }}},
    {"pow", {2, 2, [](A a) -> Value { return std::pow(a[0].number(), a[1].number()); }}},
    {"floor", {1, 1, [](A a) -> Value { return std::floor(a[0].number()); }}},
    {"ceil", {1, 1, [](A a) -> Value { return std::ceil(a[0].number()); }}},
    {"round", {1, 1, [](A a) -> Value { return std::round(a[0].number()); }}},
    {"min", {2, 2, [](A a) -> Value { return std::min(a[0].number(), a[1].number()); }}},
    {"max", {2, 2, [](A a) -> Value { return std::max(a[0].number(), a[1].number()); }}},
    {"clamp",
     {3, 3, [](A a) -> Value { return std::min(std::max(a[0].number(), a[1].number()), a[2].number()); }}},
    {"mix", {3, 3, [](A a) { return mix(a[0], a[1], a[2].number()); }}},
    {"shade", {1, 2, shade}},
    {"light", {1, 2, light}},
    {"keys", {2, any, [](A a) { return keyFrames(a, false); }}},
    {"cycle", {2, any, [](A a) { return keyFrames(a, true); }}},
    {"pick", {2, any, pick}},
    {"rand", {1, any, noise}},
    {"len", {1, 1, [](A a) -> Value { return a[0].list().size(); }}},
    {"pad",
     {2, 2, [](A a) -> Value { return fmt::format("{:0>{}}", a[0].text(), std::lround(a[1].number())); }}},
    {"star", {3, 3, star}},
    {"oval", {3, 4, oval}},
    {"box", {4, 5, box}},
    {"textwidth", {2, 2, [](A a) -> Value { return textWidth(a[0].text(), boldestWeight) * a[1].number(); }}},
};

}  // namespace

// "tr" is handled apart from the table because it needs the lookup: "language_index" picks one of
// its three texts, 0 being the first. With another number of arguments it falls through to the
// table, which has no such entry, and throws.
Value callFunction(const std::string& name, const Value::List& arguments, const Lookup& lookup) {
  if (name == "tr" && arguments.size() == 3) {
    return pick({lookup("language_index"), arguments[0], arguments[1], arguments[2]});
  }
  const auto found = functions.find(name);
  if (found == functions.end() || arguments.size() < found->second.fewest ||
      arguments.size() > found->second.most) {
    throw std::runtime_error(fmt::format("no function '{}' takes {} arguments", name, arguments.size()));
  }
  return found->second.call(arguments);
}

}  // namespace tib::bake
