#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/Value.h"
#include "platform/storage/FileDescriptor.h"

struct sqlite3;

namespace tib {

/// The SQLite file behind the save store: one row for each key, with a checksum, because SQLite itself
/// notices damage to its structure only. While one exists, no other can be made on the same folder.
class SaveFile {
public:
  struct Contents {
    ValueMap values;
    /// Where the file went, if it was damaged.
    std::string damagedFile;
  };

  /// This and `load` raise an `Exception` whose reason is fit for the player.
  explicit SaveFile(const std::string& folder);

  /// A damaged file is set aside, and reads as empty. One that merely cannot be read now is left alone.
  Contents load();

  /// All changes or none; a null value removes its key. Answers the reason when it fails.
  std::optional<std::string> write(const ValueMap& changes);

private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  void connect();
  ValueMap readAll();
  std::string setAside();

  FileDescriptor _lockedFolder;
  std::string _path;
  std::unique_ptr<sqlite3, Closer> _database;
};

}  // namespace tib
