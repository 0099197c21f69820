/*
 * Turns a TOML file into one tree of values and finds settings in it by dotted name. `load` parses
 * and `valueOf` converts, recursing through arrays and tables; `value` then walks the tree, and
 * `text` adds a check of the kind. Faults leave as exceptions that name the file.
 */
#include "platform/storage/Settings.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include "platform/base/Exception.h"
#include "platform/storage/Files.h"

namespace tib {
namespace {

[[noreturn]] void fail(std::string reason) { throw Exception("Settings", std::move(reason)); }

Value valueOf(const toml::node& node, const std::string& path) {
  if (const auto* text = node.as_string()) return text->get();
  if (const auto* integer = node.as_integer()) return integer->get();
  if (const auto* real = node.as_floating_point()) return real->get();
  if (const auto* flag = node.as_boolean()) return flag->get();
  if (const auto* items = node.as_array()) {
    ValueArray array;
    for (const toml::node& item : *items) array.push_back(valueOf(item, path));
    return array;
  }
  if (const auto* table = node.as_table()) {
    ValueMap map;
    for (const auto& [key, item] : *table) map.emplace(key.str(), valueOf(item, path));
    return map;
  }
  // Only dates and times get this far, as the other TOML kinds have returned above.
  fail(fmt::format("{}, line {}: a date or time must be written in quotes", path, node.source().begin.line));
}

}  // namespace

Settings& Settings::shared() {
  static Settings settings;
  return settings;
}

void Settings::load(const std::string& path) {
  const std::optional<std::string> document = readTextFile(path);
  if (!document) fail(fmt::format("{} cannot be read", path));
  try {
    // Assigned after parsing and converting have both succeeded, so a fault leaves the former
    // settings and `_path` in place.
    _root = valueOf(toml::parse(*document), path);
  } catch (const toml::parse_error& error) {
    fail(fmt::format("{}, line {}: {}", path, error.source().begin.line, error.description()));
  }
  _path = path;
}

const Value& Settings::value(std::string_view name) const {
  const Value* table = &_root;
  // For "store.productPrefix" the loop steps into "store" once, and the last line looks up
  // "productPrefix" there.
  for (size_t dot = name.find('.'); dot != name.npos; dot = name.find('.')) {
    table = &(*table)[name.substr(0, dot)];
    name.remove_prefix(dot + 1);
  }
  return (*table)[name];
}

std::string Settings::text(std::string_view name) const {
  const Value& setting = value(name);
  // An unquoted whole number passes too; a missing setting is null and fails here.
  if (setting.kind() != Value::Kind::text && setting.kind() != Value::Kind::integer) {
    fail(fmt::format("{} needs a text for \"{}\"", _path, name));
  }
  return setting.asText();
}

}  // namespace tib
