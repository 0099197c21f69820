// The command that writes a save key.

#include <sstream>

#include "platform/storage/SaveStore.h"
#include "tools/playtest/Command.h"

namespace tib {
namespace {

// Reads a value from the words of a command and stores it under a save key. set() hands the words
// to valueFrom(), which picks the reader by the type in the second word; the key is the first word
// and the value begins at the third.
bool flagFrom(const std::string& word) {
  for (const char* yes : {"true", "1", "yes", "YES"}) {
    if (word == yes) return true;
  }
  for (const char* no : {"false", "0", "no", "NO"}) {
    if (word == no) return false;
  }
  Playtest::fail(fmt::format("\"{}\" is neither true nor false", word));
}

ValueArray integersFrom(const std::string& list) {
  ValueArray integers;
  std::istringstream items(list);
  // Each item is wrapped in Arguments of its own, so it is read just as an "int" is. "3,5,8" gives
  // three integers, an empty list gives none, and a comma at the end adds nothing.
  for (std::string item; std::getline(items, item, ',');) integers.emplace_back(Arguments({item}).integer(0));
  return integers;
}

Value valueFrom(const Arguments& arguments) {
  const std::string& type = arguments.text(1);
  if (type == "int") return arguments.integer(2);
  if (type == "float") return arguments.real(2);
  if (type == "bool") return flagFrom(arguments.text(2));
  if (type == "text") return arguments.text(2);
  if (type == "ints") return integersFrom(arguments.text(2));
  if (type == "date") return arguments.date(2);
  Playtest::fail(fmt::format("there is no type \"{}\"", type));
}

void set(Playtest&, const Arguments& arguments) {
  // Read before the turn begins, so a bad type or word fails with the store untouched.
  const Value value = valueFrom(arguments);
  RunLoop::main().runTurn([&] { SaveStore::standard().set(arguments.text(0), value); });
}

const CommandTable commands = {{"set", "KEY int|float|bool|text|ints|date VALUE...", set}};

}  // namespace
}  // namespace tib
