/*
 * Resolves a resource name by trying one variant per device key under each search prefix, until
 * the bundle or the file system has the file. The search mode decides whether a key stands for a
 * suffix or a folder, and the order of the keys decides which variant wins. Paths that were found
 * stay cached until purgeCachedEntries() runs. The mutex has to be recursive, since methods that
 * lock it call one another.
 */
#include "engine/render/files/CCFileUtils.h"

#include "engine/render/gl/CCConfiguration.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"
#include "platform/storage/PropertyList.h"

namespace tib {
namespace {

struct DeviceKey {
  const char* key;
  const char* suffix;
  const char* directory;
  ccResolutionType resolutionType;
};

constexpr DeviceKey phone{"iphone", "", "resources-iphone", kCCResolutioniPhone};
constexpr DeviceKey phoneHD{"iphonehd", "-hd", "resources-iphonehd", kCCResolutioniPhoneHD};
constexpr DeviceKey tallPhone{"iphone5", "-iphone5", "resources-iphone5", kCCResolutioniPhone5};
constexpr DeviceKey tallPhoneHD{"iphone5hd", "-iphone5hd", "resources-iphone5hd", kCCResolutioniPhone5HD};
constexpr DeviceKey tablet{"ipad", "-ipad", "resources-ipad", kCCResolutioniPad};
constexpr DeviceKey tabletHD{"ipadhd", "-ipadhd", "resources-ipadhd", kCCResolutioniPadHD};
constexpr DeviceKey anyDevice{"default", "", "", kCCResolutionUnknown};
// The order matters to resolutionTypeForKey(), which takes the first entry whose value matches.
// Phone and default both start with an empty suffix, so a plain file found by suffix counts as
// kCCResolutioniPhone, whereas an empty directory matches only the default and gives
// kCCResolutionUnknown.
constexpr DeviceKey deviceKeys[] = {phone, phoneHD, tallPhone, tallPhoneHD, tablet, tabletHD, anyDevice};

// Best match first: a tall HD phone tries iphone5hd, iphonehd, iphone5 and iphone. An unknown
// device gets no key here and is left with the default that buildSearchResolutionsOrder() appends.
CCFileUtils::List ownKeysOf(DeviceKind device) {
  switch (device) {
    case DeviceKind::phone: return {phone.key};
    case DeviceKind::phoneHD: return {phoneHD.key, phone.key};
    case DeviceKind::tallPhone: return {tallPhone.key, phone.key};
    case DeviceKind::tallPhoneHD: return {tallPhoneHD.key, phoneHD.key, tallPhone.key, phone.key};
    case DeviceKind::tablet: return {tablet.key};
    case DeviceKind::tabletHD: return {tabletHD.key, tablet.key};
    default: return {};
  }
}

// Answers a view into the table or the fallback itself, so callers that pass a member table keep
// the mutex locked while they use the result.
std::string_view lookUp(const CCFileUtils::Table& table, std::string_view key,
                        std::string_view fallback = {}) {
  const auto entry = table.find(key);
  return entry == table.end() ? fallback : entry->second;
}

std::string orElse(std::string path, std::string_view fallback) {
  return path.empty() ? std::string(fallback) : path;
}

std::string ifItExists(std::string path) { return fileExists(path) ? path : std::string(); }

std::string withSuffix(std::string_view path, std::string_view suffix) {
  std::string base = pathWithoutExtension(path);
  // An empty suffix is found in any name, so the plain variant comes back here unchanged, as does
  // a name that already contains the suffix.
  if (lastPathComponent(base).find(suffix) != std::string::npos) return std::string(path);
  const std::string extension = pathExtension(path);
  // In a packed file the suffix goes before both extensions: "a.pvr.ccz" with "-hd" splits into
  // "a", "pvr" and "ccz" and becomes "a-hd.pvr.ccz".
  const bool isContainer = extension == "ccz" || extension == "gz";
  const std::string inner = isContainer ? pathExtension(base) : "";
  if (isContainer) base = pathWithoutExtension(base);
  return pathWithExtension(pathWithExtension(base.append(suffix), inner), extension);
}

}  // namespace

CCFileUtils* CCFileUtils::sharedFileUtils() {
  static CCFileUtils shared;
  // A local static is initialised once, even when several threads arrive together, so no caller
  // gets the object before init() is done.
  [[maybe_unused]] static const bool initialised = shared.init();
  return &shared;
}

bool CCFileUtils::init() {
  const std::lock_guard lock(_mutex);
  purgeCachedEntries();
  _bundle = &Bundle::main();
  _enableiPhoneResourcesOniPad = false;
  // One empty prefix lets search() make a single round with the bare name; with an empty list it
  // would find nothing.
  _searchPath = {""};
  _searchMode = SearchMode::suffix;
  _filenameLookup.clear();
  _suffixesDict.clear();
  _directoriesDict.clear();
  for (const DeviceKey& device : deviceKeys) {
    _suffixesDict[device.key] = device.suffix;
    _directoriesDict[device.key] = device.directory;
  }
  buildSearchResolutionsOrder();
  return true;
}

void CCFileUtils::purgeCachedEntries() {
  const std::lock_guard lock(_mutex);
  _fullPathCache.clear();
  _fullPathNoResolutionsCache.clear();
  _removeSuffixCache.clear();
}

// Replaces an order set by hand. The device is asked only now, so a later change of the content
// scale takes effect with the next call. With phone files enabled, an HD tablet gets ipadhd, ipad,
// iphone5hd, iphonehd and default.
void CCFileUtils::buildSearchResolutionsOrder() {
  const DeviceKind device = CCConfiguration::sharedConfiguration()->runningDevice();
  List keys = ownKeysOf(device);
  if (_enableiPhoneResourcesOniPad && (device == DeviceKind::tablet || device == DeviceKind::tabletHD)) {
    keys.insert(keys.end(), {tallPhoneHD.key, phoneHD.key});
  }
  keys.push_back(anyDevice.key);
  setSearchResolutionsOrder(std::move(keys));
}

std::string CCFileUtils::fullPathForFilename(std::string_view name, ccResolutionType* resolutionType) {
  const std::lock_guard lock(_mutex);
  CCCacheValue result;
  if (isAbsolutePath(name)) {
    result.fullpath = name;
  } else if (const auto cached = _fullPathCache.find(name); cached != _fullPathCache.end()) {
    result = cached->second;
  } else {
    result = search(renamed(name));
    // Kept under the name as asked for, before renaming. A miss is not kept, so a file that
    // appears later can still be found.
    if (!result.fullpath.empty()) _fullPathCache.emplace(name, result);
  }
  if (resolutionType) *resolutionType = result.resolutionType;
  return std::move(result.fullpath);
}

// The caller holds the mutex. Prefixes form the outer loop, so a plain file under the first prefix
// beats a better variant under the second. On a miss the path is empty, but the type is that of
// the last variant tried.
CCCacheValue CCFileUtils::search(std::string_view name) const {
  const bool bySuffix = _searchMode == SearchMode::suffix;
  const Table& table = bySuffix ? _suffixesDict : _directoriesDict;
  CCCacheValue result;
  for (const std::string& prefix : _searchPath) {
    for (const std::string& key : _searchResolutionsOrder) {
      const std::string_view variant = lookUp(table, key);
      result.fullpath = bySuffix ? getPathForFilename(joinPaths(prefix, name), variant)
                                 : getPathForFilename(name, variant, prefix);
      result.resolutionType = resolutionTypeForKey(variant, table);
      if (!result.fullpath.empty()) return result;
    }
  }
  return result;
}

std::string_view CCFileUtils::renamed(std::string_view name) const {
  return lookUp(_filenameLookup, name, name);
}

std::string CCFileUtils::fullPathFromRelativePath(std::string_view name, ccResolutionType* resolutionType) {
  return orElse(fullPathForFilename(name, resolutionType), name);
}

std::string CCFileUtils::fullPathForFilenameIgnoringResolutions(std::string_view name) {
  if (isAbsolutePath(name)) return std::string(name);
  const std::lock_guard lock(_mutex);
  if (const std::string_view cached = lookUp(_fullPathNoResolutionsCache, name); !cached.empty()) {
    return std::string(cached);
  }
  for (const std::string& prefix : _searchPath) {
    std::string path = getPathForFilename(joinPaths(prefix, renamed(name)), {});
    if (!path.empty()) return _fullPathNoResolutionsCache[std::string(name)] = std::move(path);
  }
  return {};
}

std::string CCFileUtils::fullPathFromRelativePathIgnoringResolutions(std::string_view name) {
  return orElse(fullPathForFilenameIgnoringResolutions(name), name);
}

std::string CCFileUtils::pathForResource(std::string_view name, std::string_view type,
                                         std::string_view directory) const {
  if (isAbsolutePath(directory)) return ifItExists(joinPaths(directory, pathWithExtension(name, type)));
  const std::lock_guard lock(_mutex);
  return _bundle->pathForResource(name, type, directory);
}

std::string CCFileUtils::getPathForFilename(std::string_view path, std::string_view suffix) const {
  return pathForResource(lastPathComponent(withSuffix(path, suffix)), {}, pathDirectory(path));
}

std::string CCFileUtils::getPathForFilename(std::string_view name, std::string_view resourceDirectory,
                                            std::string_view searchPath) const {
  // For "ui/a.png" with the prefix "gfx" and the folder "resources-ipad", this gives
  // "gfx/ui/resources-ipad": the device folder lies inside the file's own folder.
  std::string directory = joinPaths(joinPaths(searchPath, pathDirectory(name)), resourceDirectory);
  if (isAbsolutePath(name)) directory = joinPaths(pathDirectory(name), directory);
  return pathForResource(lastPathComponent(name), {}, directory);
}

ccResolutionType CCFileUtils::resolutionTypeForKey(std::string_view suffixOrDirectory, const Table& table) {
  for (const DeviceKey& device : deviceKeys) {
    const auto entry = table.find(device.key);
    if (entry != table.end() && entry->second == suffixOrDirectory) return device.resolutionType;
  }
  return kCCResolutionUnknown;
}

std::string CCFileUtils::standarizePath(std::string_view path) {
  const std::lock_guard lock(_mutex);
  const std::string standard = standardizedPath(path);
  return _searchMode == SearchMode::suffix ? removeSuffixFromFile(standard) : standard;
}

std::string CCFileUtils::removeSuffixFromFile(std::string_view path) {
  const std::lock_guard lock(_mutex);
  if (const auto cached = _removeSuffixCache.find(path); cached != _removeSuffixCache.end()) {
    return cached->second;
  }
  // The search order puts an HD device before its plain one, which matters here: on an HD tablet
  // "a-ipadhd.png" loses "-ipadhd" and becomes "a.png", while "-ipad" first would leave "ahd.png".
  // A key with an empty suffix ends the loop, as removeSuffix() then answers the path itself.
  for (const std::string& key : _searchResolutionsOrder) {
    std::string bare = removeSuffix(lookUp(_suffixesDict, key), path);
    if (!bare.empty()) return _removeSuffixCache[std::string(path)] = std::move(bare);
  }
  return std::string(path);
}

std::string CCFileUtils::removeSuffix(std::string_view suffix, std::string_view path) {
  // The loop below relies on this too: it would find an empty suffix at the same place without
  // end.
  if (suffix.empty()) return std::string(path);
  std::string name = lastPathComponent(path);
  size_t found = name.find(suffix);
  if (found == name.npos) return {};
  // Each pass goes on from the cut, so "a-hd-hd.png" becomes "a.png". Folders are not searched and
  // keep their names.
  for (; found != name.npos; found = name.find(suffix, found)) name.erase(found, suffix.size());
  return joinPaths(pathDirectory(path), name);
}

// Each folder of the bundle may hold the variant, so the plain file's own folder says nothing about it.
bool CCFileUtils::fileExistsAtPath(std::string_view path, std::string_view suffix) const {
  return !getPathForFilename(path, suffix).empty();
}

bool CCFileUtils::variantExists(std::string_view path, std::string_view deviceKey) const {
  // Held until the check is done, because the suffix is a view into _suffixesDict.
  const std::lock_guard lock(_mutex);
  return fileExistsAtPath(path, lookUp(_suffixesDict, deviceKey));
}

bool CCFileUtils::iPhoneRetinaDisplayFileExistsAtPath(std::string_view path) const {
  return variantExists(path, phoneHD.key);
}

bool CCFileUtils::iPadFileExistsAtPath(std::string_view path) const {
  return variantExists(path, tablet.key);
}

bool CCFileUtils::iPadRetinaDisplayFileExistsAtPath(std::string_view path) const {
  return variantExists(path, tabletHD.key);
}

void CCFileUtils::setSuffix(const char* deviceKey, std::string suffix) {
  const std::lock_guard lock(_mutex);
  _suffixesDict[deviceKey] = std::move(suffix);
}

void CCFileUtils::setiPhoneRetinaDisplaySuffix(std::string suffix) {
  setSuffix(phoneHD.key, std::move(suffix));
}

void CCFileUtils::setiPadSuffix(std::string suffix) { setSuffix(tablet.key, std::move(suffix)); }

void CCFileUtils::setiPadRetinaDisplaySuffix(std::string suffix) {
  setSuffix(tabletHD.key, std::move(suffix));
}

void CCFileUtils::setEnableiPhoneResourcesOniPad(bool enable) {
  // An unchanged value leaves an order set by hand alone; a real change rebuilds it.
  if (enable == _enableiPhoneResourcesOniPad) return;
  _enableiPhoneResourcesOniPad = enable;
  buildSearchResolutionsOrder();
}

void CCFileUtils::loadFilenameLookupDictionaryFromFile(std::string_view name) {
  const Value list = readPropertyList(fullPathForFilenameIgnoringResolutions(name));
  // Any other version leaves the present table in place. The new table is built aside and then
  // replaces the old one as a whole under the lock.
  if (list["metadata"]["version"].asInteger() != 1) return;
  Table names;
  for (const auto& [from, to] : list["filenames"].asMap()) names[from] = to.asText();
  setFilenameLookup(std::move(names));
}

}  // namespace tib
