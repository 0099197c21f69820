/*
 * Turns a line of a script into a call. The command is found by its first one or two words, its
 * `parameters` decide how the rest is cut into arguments, and then its function runs. Each step
 * takes words off the front of a view of the line and leaves the remainder to the next. Whatever
 * does not fit ends in `Playtest::fail`.
 */
#include "tools/playtest/Command.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

namespace tib {
namespace {

constexpr std::string_view blanks = " \t\r";

// A local static exists as soon as the first table registers, whichever file's constants are built
// first.
std::map<std::string_view, Command>& allCommands() {
  static std::map<std::string_view, Command> commands;
  return commands;
}

std::string_view trimmed(std::string_view text) {
  // For blanks alone the whole text is removed, and the npos + 1 below wraps to 0, which gives an
  // empty view.
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// Cuts the first word off `rest`, which has no blanks at its ends.
std::string takeWord(std::string_view& rest) {
  const bool isQuoted = rest.starts_with('"');
  const size_t end = isQuoted ? rest.find('"', 1) : std::min(rest.find_first_of(blanks), rest.size());
  if (end == std::string_view::npos) Playtest::fail("a quote is not closed");
  std::string word(isQuoted ? rest.substr(1, end - 1) : rest.substr(0, end));
  // Skips the closing quote as well: of `"a b" c`, with `end` at 4, the word is `a b` and `c`
  // remains.
  rest = trimmed(rest.substr(end + isQuoted));
  return word;
}

const Command& takeCommand(std::string_view& rest) {
  std::string name = takeWord(rest);
  std::string_view afterTwo = rest;
  const std::string twoWords = rest.empty() ? name : name + " " + takeWord(afterTwo);
  // A known two-word name wins over its first word alone. When neither is known both words are
  // taken, so that the message shows them.
  if (allCommands().contains(twoWords) || !allCommands().contains(name)) {
    name = twoWords;
    rest = afterTwo;
  }
  const auto found = allCommands().find(name);
  if (found == allCommands().end()) Playtest::fail(fmt::format("there is no command \"{}\"", name));
  return found->second;
}

std::string usageOf(const Command& command) {
  return std::string(trimmed(fmt::format("{} {}", command.name, command.parameters)));
}

Arguments takeArguments(const Command& command, std::string_view rest) {
  std::vector<std::string> words;
  std::string_view parameters = command.parameters;
  while (!parameters.empty() && !rest.empty()) {
    const std::string parameter = takeWord(parameters);
    if (parameter.starts_with('[') && parameter.ends_with("...]")) {
      while (!rest.empty()) words.push_back(takeWord(rest));
      break;
    }
    // The rest of the line is taken as it stands, inner blanks included, unless it opens with a
    // quote.
    const bool takesAll = parameter.ends_with("...") && !rest.starts_with('"');
    words.push_back(takesAll ? std::string(std::exchange(rest, {})) : takeWord(rest));
  }
  // An optional parameter may be left over; any other leftover, parameter or word, is a wrong
  // count.
  if (parameters.starts_with('[')) parameters = {};
  if (!parameters.empty() || !rest.empty()) Playtest::fail("expected: " + usageOf(command));
  return Arguments(std::move(words));
}

template <class Number>
Number parse(const std::string& word, std::string_view kind, Number least) {
  Number number{};
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, number);
  // The whole word must be used up, so "12x" fails, and so does "inf", which parses as a real
  // number but is not finite.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number) || number < least) {
    Playtest::fail(fmt::format("\"{}\" is not {}", word, kind));
  }
  return number;
}

}  // namespace

double Arguments::real(size_t index) const {
  // `lowest`, since `min` of a double is the smallest positive one and would refuse negatives.
  return parse(text(index), "a number", std::numeric_limits<double>::lowest());
}

int64_t Arguments::integer(size_t index) const {
  return parse(text(index), "a whole number", std::numeric_limits<int64_t>::min());
}

int Arguments::count(size_t index) const { return parse(text(index), "a count", 0); }

Date Arguments::date(size_t index) const {
  const std::optional<Date> date = Date::parse(text(index));
  if (!date) Playtest::fail(fmt::format("\"{}\" is no time of the form 2026-01-05T12:00:00", text(index)));
  return *date;
}

CommandTable::CommandTable(std::initializer_list<Command> commands) {
  // The first command of a name stays when another has the same one. The keys are views, so names
  // must outlive the map, as literals do.
  for (const Command& command : commands) allCommands().emplace(command.name, command);
}

void CommandTable::run(Playtest& playtest, std::string_view line) {
  std::string_view rest = trimmed(line);
  if (rest.empty() || rest.starts_with('#')) return;
  const Command& command = takeCommand(rest);
  command.run(playtest, takeArguments(command, rest));
}

std::string CommandTable::summary() {
  std::string lines;
  // The map is ordered, so the lines come sorted by name.
  for (const auto& [name, command] : allCommands()) lines += "  " + usageOf(command) + "\n";
  return lines;
}

}  // namespace tib
