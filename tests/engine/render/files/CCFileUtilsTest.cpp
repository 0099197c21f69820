/*
 * Checks how a resource name becomes a path: which suffixed variant each device gets, what is
 * remembered between lookups, and how search paths, directories and a renaming table combine. The
 * tests write files through the fixture, restart the engine where the device matters, and compare
 * either the last path component or the full path.
 */
#include "engine/render/files/CCFileUtils.h"
#include "platform/storage/Paths.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

class FileUtilsTest : public EngineTest {
protected:
  static CCFileUtils& files() { return *CCFileUtils::sharedFileUtils(); }
  static std::string resolved(std::string_view name) {
    return lastPathComponent(files().fullPathForFilename(name));
  }

  void provide(std::initializer_list<const char*> names) {
    for (const char* name : names) resources().write(name);
  }
};

TEST_F(FileUtilsTest, EachDeviceTakesItsBestVariant) {
  // The suffix belongs before the whole double extension, so d.pvr-hd.gz is a decoy that no case
  // may return.
  provide({"a.png", "a-hd.png", "a-ipadhd.png", "b.png", "b-hd.png", "c.png", "d-hd.pvr.gz", "d.pvr-hd.gz"});
  const struct {
    const char *device, *name, *file;
  } cases[] = {
      {"phone-small", "a.png", "a.png"},
      {"phone-small", "d.pvr.gz", ""},
      {"phone", "a.png", "a-hd.png"},
      {"phone", "a-hd.png", "a-hd.png"},
      {"phone", "c.png", "c.png"},
      {"phone", "d.pvr.gz", "d-hd.pvr.gz"},
      {"tablet-hd", "a.png", "a-ipadhd.png"},
      {"tablet-hd", "b.png", "b-hd.png"},
      {"tablet-hd", "c.png", "c.png"},
  };
  for (const auto& [device, name, file] : cases) {
    restart({.device = device});
    EXPECT_EQ(resolved(name), file) << device << ' ' << name;
  }
}

TEST_F(FileUtilsTest, OnlyWhatWasFoundIsCachedUntilThePurge) {
  EXPECT_EQ(files().fullPathFromRelativePath("a.png"), "a.png");
  provide({"a.png"});
  EXPECT_EQ(resolved("a.png"), "a.png");
  // A better variant now exists, but the remembered a.png still wins until the purge.
  provide({"a-hd.png"});
  EXPECT_EQ(resolved("a.png"), "a.png");
  files().purgeCachedEntries();
  EXPECT_EQ(resolved("a.png"), "a-hd.png");
}

TEST_F(FileUtilsTest, NamesLoseTheirSuffixAndAbsoluteOnesAreNotResolved) {
  // Just the file name loses its suffix; the directory x-hd keeps its own.
  EXPECT_EQ(files().standarizePath("./x-hd//a-hd.png"), "x-hd/a.png");
  // Starts at a value other than the expected one, so the check below proves that the call wrote
  // it.
  ccResolutionType type = kCCResolutioniPad;
  EXPECT_EQ(files().fullPathForFilename("/nowhere/a.png", &type), "/nowhere/a.png");
  EXPECT_EQ(type, kCCResolutionUnknown);
}

TEST_F(FileUtilsTest, TheWorkingDirectoryHidesNothing) {
  const TemporaryFolder launchFolder;
  launchFolder.write("a.txt");
  provide({"a.txt", "a-hd.txt"});
  const auto before = std::filesystem::current_path();
  // The working directory belongs to the whole process and has to be put back; EXPECT_EQ lets the
  // test run on to that line even when it fails.
  std::filesystem::current_path(launchFolder.path());
  EXPECT_EQ(files().fullPathForFilenameIgnoringResolutions("a.txt"), resources().path("a.txt"));
  std::filesystem::current_path(before);
}

TEST_F(FileUtilsTest, SearchPathsDirectoriesAndRenamingCombine) {
  // The second path holds the iphone5hd variant, yet the first path wins with its iphonehd one:
  // the order of paths comes before the resolution.
  provide({"second/resources-iphone5hd/new.png", "first/resources-iphonehd/new.png", "first/new.png"});
  const auto lookup = [&](const char* file, std::string version) {
    resources().write(file, "<plist><dict><key>metadata</key><dict><key>version</key><integer>" + version +
                                "</integer></dict><key>filenames</key><dict><key>old.png</key>"
                                "<string>new.png</string></dict></dict></plist>");
  };
  lookup("one.plist", "1");
  lookup("two.plist", "2");

  CCFileUtils own;
  own.init();
  own.loadFilenameLookupDictionaryFromFile("two.plist");
  // A table of version 2 is refused and leaves the renaming empty.
  EXPECT_TRUE(own.filenameLookup().empty());
  own.loadFilenameLookupDictionaryFromFile("one.plist");
  own.setSearchMode(CCFileUtils::SearchMode::directory);
  own.setSearchPath({"first", resources().path("second")});
  ccResolutionType type = kCCResolutionUnknown;
  EXPECT_EQ(own.fullPathForFilename("old.png", &type), resources().path("first/resources-iphonehd/new.png"));
  EXPECT_EQ(type, kCCResolutioniPhoneHD);
}

}  // namespace
}  // namespace tib
