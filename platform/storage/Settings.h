#pragma once

#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace tib {

/// The identifiers, addresses and keys of settings.toml. A name is a dotted path: "store.productPrefix".
class Settings {
public:
  static Settings& shared();

  /// Replaces all settings. Raises an `Exception` that names the file, and the line of a fault.
  void load(const std::string& path);

  /// Null when there is no such setting. A table is a map.
  const Value& value(std::string_view name) const;
  /// For a setting that must exist: raises an `Exception` that names it otherwise.
  std::string text(std::string_view name) const;

private:
  std::string _path = "settings.toml";
  Value _root;
};

}  // namespace tib
