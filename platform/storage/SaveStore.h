#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/Signal.h"
#include "platform/base/Value.h"

namespace tib {

class SaveWriter;

/// Everything that outlasts a launch, as values under keys. Reads come from memory. Once the store is
/// open, what one turn of the run loop changed reaches the disk as a whole, on a thread of its own.
/// Main thread only.
class SaveStore {
public:
  static SaveStore& standard();

  SaveStore();
  ~SaveStore();

  /// Reads `folder`/save.db, making it if need be, and keeps it up to date from now on. Values set
  /// beforehand are laid over the saved ones. Raises an `Exception` whose reason is fit for the player when
  /// another copy of the game has the save open, or it cannot be opened at all.
  void open(const std::string& folder);
  /// Writes what is left, lets go of the file and forgets all values.
  void close();
  /// For a forked copy of the process, in which the writer's thread does not exist: the values stay, and the
  /// file is never touched again.
  void abandonFile();

  /// Null when absent. The reference holds until the key is next set or removed.
  const Value& value(std::string_view key) const;
  bool has(std::string_view key) const { return !value(key).isNull(); }
  int64_t integerForKey(std::string_view key) const { return value(key).asInteger(); }
  int intForKey(std::string_view key) const { return value(key).asInt(); }
  bool boolForKey(std::string_view key) const { return value(key).asBool(); }
  float floatForKey(std::string_view key) const { return value(key).asFloat(); }
  std::string stringForKey(std::string_view key) const { return value(key).asText(); }
  /// A copy of all keys and values.
  ValueMap contents() const;

  /// A null value removes the key.
  void set(std::string_view key, Value value);
  void remove(std::string_view key) { set(key, {}); }

  /// Returns when everything set so far is on the disk; false when it could not be written. It waits for
  /// the disk, so it is for leaving the game and for purchases: ordinary changes need no call.
  bool synchronize();

  /// The save was unreadable and a fresh one took its place; the text is the path at which the old file is
  /// kept. Sent on the first turn after `open`.
  Signal<const std::string&> damaged;
  /// Writing has begun to fail, for the reason given. The store keeps trying, and loses nothing meanwhile.
  Signal<const std::string&> writeFailed;

private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
  };

  void handOverChanges();
  void endTurn();

  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> _values;
  /// What each key that was set since the last hand-over held before.
  ValueMap _before;
  std::unique_ptr<SaveWriter> _writer;
  std::string _damagedFile;
  Subscription _turnEnded;
};

}  // namespace tib
