// Holds the baked resources against the names in the game's code.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/render/labels/CCLabelBMFont.h"
#include "engine/render/sprites/CCSpriteFrameCache.h"
#include "engine/render/textures/CCTextureCache.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "platform/media/audio/SoundFile.h"
#include "platform/storage/Bundle.h"
#include "platform/storage/PropertyList.h"
#include "tests/support/GameTest.h"

namespace tib {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

/// Whole names, and formats such as "Boss{:02}.plist".
Names namesInCode() {
  // The name must follow its opening quote directly and hold no quote, space or '<'. It may start
  // with a word character, a hyphen or a byte from 0x80 up, so names in UTF-8 count, but one that
  // starts with a placeholder such as "{}" does not.
  const std::regex named(R"re("([\w\x80-\xff-][^"\s<]*\.(png|caf|mp3|fnt|plist|tmx))")re");
  Names names;
  for (const fs::path& file : fs::recursive_directory_iterator(TIB_SOURCE_DIR "/game")) {
    if (!fs::is_regular_file(file)) continue;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
      // Preprocessor lines are passed over only if the '#' stands in the first column.
      if (line.find('"') == std::string::npos || line.starts_with('#')) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), named), end; match != end; ++match)
        names.insert((*match)[1]);
    }
  }
  // An ending that is put behind a sheet's name.
  names.erase("_Add.plist");
  return names;
}

// The names listed only for editions other than this one come from sections: a line that starts
// with '[' decides for the lines below it, up to the next such line. The edition is looked for as
// plain text anywhere in that header, so no edition's name may be part of another's. Names before
// the first header are ignored.
Names namesOfOtherEditions(std::string_view edition) {
  Names names;
  bool isForOthers = false;
  std::ifstream lines(TIB_SOURCE_DIR "/tests/resources/editions.txt");
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with('[')) isForOthers = line.find(edition) == std::string::npos;
    if (line.starts_with('[') || !isForOthers) continue;
    std::istringstream words(line);
    // Splits at white space: a line may list several names, and a blank one adds none.
    names.insert(std::istream_iterator<std::string>(words), {});
  }
  return names;
}

/// Those of the low resolution, which is what the code asks for.
Names filesOf(std::string_view edition) {
  // A set, so a name that lies in both folders is loaded once.
  Names files;
  for (const std::string& folder : {std::string("common"), fmt::format("edition-{}", edition)}) {
    for (const fs::path& file : fs::directory_iterator(fs::path(TIB_RESOURCE_DIR) / folder)) {
      if (!file.stem().string().ends_with("-hd")) files.insert(file.filename());
    }
  }
  return files;
}

class Resources : public GameTest, public testing::WithParamInterface<std::string_view> {
protected:
  /// Every file, and every frame of a sheet, that the engine can load, with its size in points.
  std::map<std::string, Size> loadEverything(std::string_view device) {
    use(GetParam(), device);
    launchBlank();
    // What fails to load gets no entry, so a missing key is the only sign of failure that the test
    // sees.
    std::map<std::string, Size> loaded;
    for (const std::string& file : filesOf(GetParam())) act([&] { load(file, loaded); });
    return loaded;
  }

private:
  // Files and sheet frames share one map, because the code names both in the same way. Kinds
  // without a size of their own get an empty one, so between the scales only their presence is
  // compared.
  static void load(const std::string& file, std::map<std::string, Size>& loaded) {
    const std::string path = Bundle::main().pathForResource(file);
    if (file.ends_with(".png")) {
      CCTextureCache* cache = CCTextureCache::sharedTextureCache();
      if (const CCTexture2D* texture = cache->addImage(file)) loaded[file] = texture->contentSize();
      cache->removeTextureForKey(file);
    } else if (file.ends_with(".plist") && !file.starts_with("Strings_")) {
      CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
      cache->addSpriteFramesWithFile(file);
      // The list is read again here for the names of its frames, by which the cache is then asked.
      const Value sheet = readPropertyList(path);
      for (const auto& [name, place] : sheet["frames"].asMap()) {
        if (const CCSpriteFrame* frame = cache->spriteFrameByName(name)) loaded[name] = frame->rect().size;
      }
      loaded[file] = {};
    } else if (file.ends_with(".fnt")) {
      if (CCLabelBMFont::labelWithString("0", file)) loaded[file] = {};
    } else if (file.ends_with(".tmx")) {
      if (const CCTMXTiledMap* map = CCTMXTiledMap::tiledMapWithTMXFile(file))
        loaded[file] = map->contentSize();
    } else if (file.ends_with(".caf") || file.ends_with(".mp3")) {
      if (SoundFile::open(path)) loaded[file] = {};
    }
  }
};
INSTANTIATE_TEST_SUITE_P(, Resources, testing::ValuesIn(everyEdition));

TEST_P(Resources, EveryNameInTheCodeLoadsAtBothScales) {
  const std::map<std::string, Size> plain = loadEverything("phone-small");
  const std::map<std::string, Size> fine = loadEverything("phone");
  // Drawn smaller for the 480-point phone, which cannot hold them beside the end boards at full size.
  const std::set<std::string> smallerThere = {"videoFrame.png", "videoFrameEmpty.png"};
  for (const auto& [name, size] : plain) {
    // The check for the name has to come first, since `at` throws on a missing key.
    const bool matches =
        fine.contains(name) &&
        (smallerThere.contains(name) ? size.width < fine.at(name).width : fine.at(name) == size);
    EXPECT_TRUE(matches) << name;
  }

  const Names notAskedFor = namesOfOtherEditions(GetParam());
  for (const std::string& name : namesInCode()) {
    if (notAskedFor.contains(name) || plain.contains(name)) continue;
    // A format passes if one loaded name fits it: "Boss{:02}.plist" becomes "Boss.*.plist", which
    // "Boss01.plist" matches.
    const std::regex family(std::regex_replace(name, std::regex(R"(\{[^}]*\})"), ".*"));
    EXPECT_TRUE(
        std::ranges::any_of(plain, [&](const auto& entry) { return std::regex_match(entry.first, family); }))
        << name << " is missing";
  }
}

}  // namespace
}  // namespace tib
