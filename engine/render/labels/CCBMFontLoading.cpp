// Finding bitmap fonts in the resources, and keeping those that have been read.

#include <map>

#include "engine/core/support/EngineLog.h"
#include "engine/render/files/CCFileUtils.h"
#include "engine/render/labels/CCBMFontConfiguration.h"
#include "platform/storage/Files.h"

namespace tib {
namespace {

// The key is the name as the caller gave it, not the resolved path, so two spellings of one file
// make two entries. `std::less<>` lets a string_view be looked up without building a string.
std::map<std::string, Ref<CCBMFontConfiguration>, std::less<>> configurations;

}  // namespace

CCBMFontConfiguration* CCBMFontConfiguration::configurationWithFNTFile(std::string_view fntFile) {
  return TIB_CREATE(CCBMFontConfiguration, initWithFNTfile(fntFile));
}

bool CCBMFontConfiguration::initWithFNTfile(std::string_view fntFile) {
  const std::string path = CCFileUtils::sharedFileUtils()->fullPathForFilename(fntFile);
  // Passes on the given name and not the resolved path, so the image's name is built from the
  // folder that the caller used.
  if (const auto text = readTextFile(path)) return initWithText(*text, fntFile);
  logEngine("Error parsing FNTfile {}: {}", fntFile, fileExists(path) ? "it cannot be read" : "no such file");
  reportMissingResource(fntFile);
  return false;
}

CCBMFontConfiguration* loadFntConfiguration(std::string_view fntFile) {
  if (const auto entry = configurations.find(fntFile); entry != configurations.end()) return entry->second;
  CCBMFontConfiguration* configuration = CCBMFontConfiguration::configurationWithFNTFile(fntFile);
  if (configuration) configurations.emplace(fntFile, configuration);
  return configuration;
}

// Drops the cache's references. A configuration lives on only where another Ref holds it, so a
// bare pointer from loadFntConfiguration must not be relied on after this.
void purgeFntConfigurations() { configurations.clear(); }

}  // namespace tib
