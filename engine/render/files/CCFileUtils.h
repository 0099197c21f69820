#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Bundle.h"

namespace tib {

/// The kind of device for which a file was made.
enum ccResolutionType {
  kCCResolutionUnknown = 0,
  kCCResolutioniPhone = 1,
  kCCResolutioniPhoneHD = 2,
  kCCResolutioniPhone5 = 3,
  kCCResolutioniPhone5HD = 4,
  kCCResolutioniPad = 5,
  kCCResolutioniPadHD = 6,
};

struct CCCacheValue {
  std::string fullpath;
  ccResolutionType resolutionType = kCCResolutionUnknown;
};

/// Turns a resource name into the path of the best file for the running device. The empty text stands for
/// no file. Any thread may resolve names; only the main thread changes the set-up.
class CCFileUtils {
public:
  using Table = std::map<std::string, std::string, std::less<>>;
  using List = std::vector<std::string>;
  enum class SearchMode { suffix, directory };

  static CCFileUtils* sharedFileUtils();
  /// Sets everything to its default, also in an object that has been used.
  bool init();

  /// Changing the set-up does not do this: a name keeps the file that it was once resolved to.
  void purgeCachedEntries();
  void buildSearchResolutionsOrder();

  // Resolving. An absolute name answers itself, whether or not the file exists. The forms named
  // FromRelativePath answer the name where the others answer no file.

  std::string fullPathForFilename(std::string_view name, ccResolutionType* resolutionType = nullptr);
  std::string fullPathFromRelativePath(std::string_view name, ccResolutionType* resolutionType = nullptr);
  std::string fullPathForFilenameIgnoringResolutions(std::string_view name);
  std::string fullPathFromRelativePathIgnoringResolutions(std::string_view name);

  std::string pathForResource(std::string_view name, std::string_view type, std::string_view directory) const;
  std::string getPathForFilename(std::string_view path, std::string_view suffix) const;
  std::string getPathForFilename(std::string_view name, std::string_view resourceDirectory,
                                 std::string_view searchPath) const;
  static ccResolutionType resolutionTypeForKey(std::string_view suffixOrDirectory, const Table& table);

  // Suffixes.

  /// The name under which every device's variant of a file is cached.
  std::string standarizePath(std::string_view path);
  std::string removeSuffixFromFile(std::string_view path);
  /// Empty when the file's name does not contain the suffix.
  static std::string removeSuffix(std::string_view suffix, std::string_view path);

  bool fileExistsAtPath(std::string_view path, std::string_view suffix) const;
  bool iPhoneRetinaDisplayFileExistsAtPath(std::string_view path) const;
  bool iPadFileExistsAtPath(std::string_view path) const;
  bool iPadRetinaDisplayFileExistsAtPath(std::string_view path) const;

  // The set-up.

  void setiPhoneRetinaDisplaySuffix(std::string suffix);
  void setiPadSuffix(std::string suffix);
  void setiPadRetinaDisplaySuffix(std::string suffix);
  bool isEnablediPhoneResourcesOniPad() const { return _enableiPhoneResourcesOniPad; }
  void setEnableiPhoneResourcesOniPad(bool enable);
  void setEnableFallbackSuffixes(bool enable) { setEnableiPhoneResourcesOniPad(enable); }
  void loadFilenameLookupDictionaryFromFile(std::string_view name);

  const Bundle& bundle() const { return *_bundle; }
  void setBundle(const Bundle& bundle) { assign(_bundle, &bundle); }
  const List& searchResolutionsOrder() const { return _searchResolutionsOrder; }
  void setSearchResolutionsOrder(List keys) { assign(_searchResolutionsOrder, std::move(keys)); }
  const Table& suffixesDict() const { return _suffixesDict; }
  void setSuffixesDict(Table suffixes) { assign(_suffixesDict, std::move(suffixes)); }
  const Table& directoriesDict() const { return _directoriesDict; }
  void setDirectoriesDict(Table directories) { assign(_directoriesDict, std::move(directories)); }
  SearchMode searchMode() const { return _searchMode; }
  void setSearchMode(SearchMode mode) { assign(_searchMode, mode); }
  const List& searchPath() const { return _searchPath; }
  void setSearchPath(List prefixes) { assign(_searchPath, std::move(prefixes)); }
  const Table& filenameLookup() const { return _filenameLookup; }
  void setFilenameLookup(Table names) { assign(_filenameLookup, std::move(names)); }

  // Old names.

  [[deprecated]] static void setRetinaDisplaySuffix(std::string suffix) {
    sharedFileUtils()->setiPhoneRetinaDisplaySuffix(std::move(suffix));
  }

  /// What used to be asked of the class. A static function cannot share its signature with a method.
  struct Shared {
    [[deprecated]] static std::string fullPathFromRelativePath(std::string_view name,
                                                               ccResolutionType* resolutionType = nullptr) {
      return sharedFileUtils()->fullPathFromRelativePath(name, resolutionType);
    }
    [[deprecated]] static std::string removeSuffixFromFile(std::string_view path) {
      return sharedFileUtils()->removeSuffixFromFile(path);
    }
    [[deprecated]] static bool iPhoneRetinaDisplayFileExistsAtPath(std::string_view path) {
      return sharedFileUtils()->iPhoneRetinaDisplayFileExistsAtPath(path);
    }
    [[deprecated]] static bool iPadFileExistsAtPath(std::string_view path) {
      return sharedFileUtils()->iPadFileExistsAtPath(path);
    }
    [[deprecated]] static bool iPadRetinaDisplayFileExistsAtPath(std::string_view path) {
      return sharedFileUtils()->iPadRetinaDisplayFileExistsAtPath(path);
    }
  };

private:
  template <class T>
  void assign(T& field, T value) {
    const std::lock_guard lock(_mutex);
    field = std::move(value);
  }

  void setSuffix(const char* deviceKey, std::string suffix);
  bool variantExists(std::string_view path, std::string_view deviceKey) const;
  std::string_view renamed(std::string_view name) const;
  CCCacheValue search(std::string_view name) const;

  mutable std::recursive_mutex _mutex;
  const Bundle* _bundle = &Bundle::main();
  std::map<std::string, CCCacheValue, std::less<>> _fullPathCache;
  Table _fullPathNoResolutionsCache;
  Table _removeSuffixCache;
  Table _directoriesDict;
  Table _suffixesDict;
  Table _filenameLookup;
  List _searchResolutionsOrder;
  List _searchPath;
  SearchMode _searchMode = SearchMode::suffix;
  bool _enableiPhoneResourcesOniPad = false;
};

}  // namespace tib
