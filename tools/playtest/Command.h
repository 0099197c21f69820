#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Clock.h"
#include "tools/playtest/Playtest.h"

namespace tib {

/// The words after a command's name. One that is not what is asked for fails the script.
class Arguments {
public:
  explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

  size_t size() const { return _words.size(); }
  const std::string& text(size_t index) const { return _words.at(index); }
  double real(size_t index) const;
  int64_t integer(size_t index) const;
  /// A whole number that is not negative.
  int count(size_t index) const;
  /// In local time.
  Date date(size_t index) const;
  /// Takes two words.
  Point point(size_t index) const { return {real(index), real(index + 1)}; }

private:
  std::vector<std::string> _words;
};

struct Command {
  /// One word, or two as in "print key".
  std::string_view name;
  /// A word for each argument. A last one that ends in "..." takes the rest of the line, blanks and all; one
  /// written "[WORD...]" takes any number of further words, a quoted one with its blanks.
  std::string_view parameters;
  void (*run)(Playtest&, const Arguments&);
};

/// A constant of this type, in any file of the driver, adds its commands to the language.
class CommandTable {
public:
  CommandTable(std::initializer_list<Command> commands);

  /// Words are parted by blanks; double quotes keep a word with blanks together.
  static void run(Playtest& playtest, std::string_view line);
  /// A line for each command.
  static std::string summary();
};

}  // namespace tib
