/*
 * Looks texts up in one table per language, falling back to English and then to the key itself.
 * The language is worked out anew at each lookup, from the one that was set or from the
 * environment, so a change takes effect at once. Tables are read when first needed and kept.
 */
#include "platform/storage/LocalizedStrings.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/storage/Bundle.h"
#include "platform/storage/PropertyList.h"

namespace tib {
namespace {

constexpr std::string_view english = "en";
constexpr std::array<std::string_view, 3> languages = {english, "de", "fr"};

std::string chosenLanguage;

std::string_view environment(const char* name) {
  const char* text = std::getenv(name);
  return text ? text : "";
}

/// The first of a list such as "it_IT:de_AT.UTF-8" for which there is a table; empty when there is none.
std::string_view firstKnownLanguage(std::string_view locales) {
  while (!locales.empty()) {
    // The part before a region, encoding or modifier is compared: "de_AT.UTF-8" counts as "de".
    // The result points into `languages`, so it stays valid after the text behind `locales` is
    // gone.
    const auto known = std::ranges::find(languages, locales.substr(0, locales.find_first_of("_-.@:")));
    if (known != languages.end()) return *known;
    const size_t colon = locales.find(':');
    locales.remove_prefix(colon == locales.npos ? locales.size() : colon + 1);
  }
  return {};
}

std::string requestedLocales() {
  // LANGUAGE is a ranking and goes before the one locale that applies. If it is empty and LANG is
  // "fr_FR.UTF-8", the result is ":fr_FR.UTF-8", whose empty first entry matches nothing and is
  // passed over.
  const std::string ranking(environment("LANGUAGE"));
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (!environment(name).empty()) return ranking + ':' + std::string(environment(name));
  }
  return ranking;
}

const Value& tableOf(std::string_view language) {
  static ValueMap tablesByPath;
  const std::string path = Bundle::main().pathForResource("Strings_" + std::string(language), "plist");
  // Keyed by path, so another bundle folder brings its own table. A failed reading is kept as well
  // and not tried again.
  const auto [entry, isNew] = tablesByPath.try_emplace(path);
  if (isNew) entry->second = readPropertyList(path);
  return entry->second;
}

}  // namespace

std::string localizedString(std::string_view key) {
  for (const std::string& language : {preferredLanguage(), std::string(english)}) {
    if (const Value& text = tableOf(language)[key]; !text.isNull()) return text.asText();
  }
  return std::string(key);
}

std::string preferredLanguage() {
  const std::string_view known =
      firstKnownLanguage(chosenLanguage.empty() ? requestedLocales() : chosenLanguage);
  // A language that was set but has no table, such as "it", gives English without asking the
  // environment.
  return std::string(known.empty() ? english : known);
}

void setPreferredLanguage(std::string_view language) { chosenLanguage = language; }

}  // namespace tib
