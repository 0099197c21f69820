/*
 * Plans the jobs for the game's settings and its texts. planText gathers the entries in one map,
 * checking each on the way, and then adds a job per language that yields a finished plist. The
 * content is worked out while planning, so a bad entry throws before a string table is planned.
 * Each job carries its content twice: as a value in the plan, and as a copy that its closure
 * returns.
 */
#include "tools/bake/text/TextJobs.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

#include "tools/bake/Support.h"
#include "tools/bake/Toml.h"

namespace tib::bake {
namespace {

constexpr std::array<std::string_view, 3> languages{"en", "de", "fr"};

using Translations = std::array<std::string, languages.size()>;

Translations readTranslations(const std::string& key, const toml::table& entry) {
  for (const auto& [language, text] : entry) {
    // Without this check, text in a language that has no table would be dropped silently.
    if (std::ranges::count(languages, language.str()) == 0) {
      throw faultAt(text, fmt::format("unknown language '{}'", language.str()));
    }
  }
  Translations translations;
  std::ranges::transform(languages, translations.begin(), [&](std::string_view language) {
    // A missing entry and one that is not a string read as empty too, so they end in the same
    // fault.
    std::string text = entry[language].value_or("");
    if (text.empty()) throw faultAt(entry, fmt::format("'{}' has no text in '{}'", key, language));
    return text;
  });
  return translations;
}

std::string stringTable(const std::map<std::string, Translations>& texts, size_t language) {
  std::string table = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  // The map yields its keys sorted, so the table does not depend on the order in which entries
  // were read.
  for (const auto& [key, translations] : texts) {
    table +=
        fmt::format("  <key>{}</key><string>{}</string>\n", escaped(key), escaped(translations[language]));
  }
  return table + "</dict>\n</plist>\n";
}

/// The game reads the settings as they are written.
void planSettings(Plan& plan) {
  const std::filesystem::path file = plan.sources / "settings.toml";
  if (!std::filesystem::exists(file)) return;
  const std::string settings = readFile(file);
  plan.jobs.push_back(
      {{editionFolder("") + "/settings.toml"}, settings, [settings] { return std::vector{settings}; }});
}

}  // namespace

void planText(Plan& plan) {
  planSettings(plan);
  std::map<std::string, Translations> texts;
  readTomlTables(plan, "text", [&](const std::string& key, const toml::table& entry) {
    // emplace leaves the first entry in place and reports false for a second one with the same
    // key.
    if (!texts.emplace(key, readTranslations(key, entry)).second) {
      throw faultAt(entry, fmt::format("'{}' is defined twice", key));
    }
  });
  if (texts.empty()) return;
  for (size_t language = 0; language < languages.size(); ++language) {
    const std::string table = stringTable(texts, language);
    plan.jobs.push_back({{fmt::format("{}/Strings_{}.plist", editionFolder(""), languages[language])},
                         table,
                         [table] { return std::vector{table}; }});
  }
}

}  // namespace tib::bake
