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
