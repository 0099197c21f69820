// Reading TOML sources so that every fault is told with its line.
#pragma once

#include <toml++/toml.h>

#include "tools/bake/Job.h"
#include "tools/bake/Support.h"

namespace tib::bake {

inline toml::table readToml(const std::filesystem::path& file) {
  try {
    return toml::parse(readFile(file), file.string());
  } catch (const toml::parse_error& error) {
    throw SourceError(file, static_cast<int>(error.source().begin.line), std::string(error.description()));
  }
}

// The node must come from readToml.
inline SourceError faultAt(const toml::node& node, const std::string& message) {
  const toml::source_region& source = node.source();
  return {source.path ? *source.path : "", static_cast<int>(source.begin.line), message};
}

inline const toml::table& tableOf(const toml::node& node) {
  if (!node.is_table()) throw faultAt(node, "expected a table");
  return *node.as_table();
}

inline const toml::array& listOf(const toml::node& node) {
  if (!node.is_array()) throw faultAt(node, "expected a list");
  return *node.as_array();
}

inline std::string textOf(const toml::node& node) {
  if (!node.is_string()) throw faultAt(node, "expected a text");
  return node.as_string()->get();
}

// A list of texts, or one by itself.
inline std::vector<std::string> textsOf(const toml::node& node) {
  if (node.is_string()) return {textOf(node)};
  std::vector<std::string> texts;
  for (const toml::node& element : listOf(node)) texts.push_back(textOf(element));
  return texts;
}

inline double numberOf(const toml::node& node) {
  if (!node.is_number()) throw faultAt(node, "expected a number");
  return node.value_or(0.0);
}

inline int integerOf(const toml::node& node, int least, int most) {
  const int64_t number = node.value_or<int64_t>(INT64_MIN);
  if (number < least || number > most)
    throw faultAt(node,
                  "expected a whole number from " + std::to_string(least) + " to " + std::to_string(most));
  return static_cast<int>(number);
}

// Hands each top-level table of each TOML file below the folder to `read`. A fault is noted in the plan,
// and costs only its own table.
inline void readTomlTables(Plan& plan, const std::string& folder,
                           const std::function<void(const std::string& name, const toml::table&)>& read) {
  const auto noteFault = [&](const auto& step) {
    try {
      step();
    } catch (const SourceError& error) {
      plan.errors.emplace_back(error.what());
    }
  };
  for (const auto& file : filesBelow(plan.sources / folder, ".toml")) {
    toml::table tables;
    noteFault([&] { tables = readToml(file); });
    for (const auto& entry : tables) {
      const std::string name(entry.first.str());
      noteFault([&] {
        if (!entry.second.is_table()) throw faultAt(entry.second, "'" + name + "' must be a table");
        read(name, *entry.second.as_table());
      });
    }
  }
}

}  // namespace tib::bake
