/*
 * Checks how files are named, found and read: path functions, atomic writes, the bundle's search
 * order, settings in TOML and translated strings. Each test builds the files it needs in a
 * temporary folder. The last one also works on process-wide state, namely the main bundle, the
 * language variables and the preferred language.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/base/Exception.h"
#include "platform/storage/Bundle.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalizedStrings.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Settings.h"
#include "tests/support/TemporaryFolder.h"

namespace tib {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Paths, ComeApart) {
  // Each row gives a path and what the five functions make of it. Only the last extension counts,
  // a leading dot starts none, and a trailing slash is ignored. Standardizing drops a step above
  // the root but keeps one that leads out of a relative path.
  const struct {
    const char *path, *directory, *last, *extension, *bare, *standard;
  } cases[] = {
      {"a.png", "", "a.png", "png", "a", "a.png"},
      {"/a.pvr.gz", "/", "a.pvr.gz", "gz", "/a.pvr", "/a.pvr.gz"},
      {"./x.y//a/", "./x.y", "a", "", "./x.y//a", "x.y/a"},
      {"/x/../../.hidden", "/x/../..", ".hidden", "", "/x/../../.hidden", "/.hidden"},
      {"../a", "..", "a", "", "../a", "../a"},
      {"/", "/", "/", "", "/", "/"},
      {"", "", "", "", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(pathDirectory(c.path), c.directory);
    EXPECT_EQ(lastPathComponent(c.path), c.last);
    EXPECT_EQ(pathExtension(c.path), c.extension);
    EXPECT_EQ(pathWithoutExtension(c.path), c.bare);
    EXPECT_EQ(standardizedPath(c.path), c.standard);
  }
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
  const TemporaryFolder folder;
  folder.write("taken/file");
  // The target is a folder with a file in it, so the text cannot take its place. The count of one
  // entry then shows that no temporary file stays beside it.
  EXPECT_FALSE(writeFileAtomically(folder.path("taken"), "text"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
  EXPECT_FALSE(readFile(folder.path("taken")));
}

TEST(Bundle, AnEditionHidesCommonFilesAndAnOverlayHidesBoth) {
  const TemporaryFolder root;
  for (const char* name : {"common/a.png", "common/b.png", "common/c.png", "edition-2/b.png",
                           "edition-2/c.png", "edition-3/d.png", "extra/c.png"}) {
    root.write(name);
  }
  Bundle bundle;
  bundle.open(root.path(), "2");
  bundle.overlay(root.path("extra"));
  EXPECT_EQ(bundle.pathForResource("a", "png"), root.path("common/a.png"));
  EXPECT_EQ(bundle.pathForResource("b.png"), root.path("edition-2/b.png"));
  EXPECT_EQ(bundle.pathForResource("c.png"), root.path("extra/c.png"));
  // The file exists, but only for edition 3, and the bundle was opened for edition 2.
  EXPECT_EQ(bundle.pathForResource("d.png"), "");
  EXPECT_EQ(bundle.pathForResource(""), "");
}

TEST(Bundle, NamesTheFirstMissingFile) {
  const TemporaryFolder root;
  Bundle bundle;
  bundle.open(root.path(), "1");
  // The list of files is itself the first thing that can be missing.
  EXPECT_EQ(bundle.firstMissingFile(), root.path("files.txt"));
  // The blank line at the end names no file and must not be reported.
  root.write("files.txt", "common/a.png\ncommon/b.png\n\n");
  root.write("common/a.png");
  EXPECT_EQ(bundle.firstMissingFile(), root.path("common/b.png"));
  root.write("common/b.png");
  EXPECT_EQ(bundle.firstMissingFile(), std::nullopt);
}

TEST(Settings, AreFoundByPathAndFaultsAreNamed) {
  const TemporaryFolder folder;
  Settings settings;
  settings.load(folder.write("good.toml", "[store]\nprefix = 'tib'\nprices = [1, 2.5]\n"));
  EXPECT_EQ(settings.text("store.prefix"), "tib");
  EXPECT_EQ(settings.value("store.prices").at(1).asReal(), 2.5);
  // A path that leads on through a text gives null, whereas asking for the text of an absent key
  // throws.
  EXPECT_TRUE(settings.value("store.prefix.more").isNull());
  EXPECT_THAT([&] { settings.text("store.key"); }, ThrowsMessage<Exception>(HasSubstr("\"store.key\"")));
  EXPECT_THAT([&] { settings.load(folder.path("none.toml")); },
              ThrowsMessage<Exception>(HasSubstr("none.toml")));
  EXPECT_THAT([&] { settings.load(folder.write("bad.toml", "a = 1\nb = = 2\n")); },
              ThrowsMessage<Exception>(HasSubstr("bad.toml, line 2")));
}

TEST(LocalizedStrings, FollowTheEnvironmentAndFallBackToEnglishAndTheKey) {
  const TemporaryFolder folder;
  folder.write(
      "Strings_en.plist",
      "<plist><dict><key>LAN</key><string>ENG</string><key>hi</key><string>Hi</string></dict></plist>");
  folder.write("Strings_de.plist", "<plist><dict><key>LAN</key><string>GER</string></dict></plist>");
  Bundle::main().openFolder(folder.path());

  // LANGUAGE is a ranking and goes before LC_ALL, which goes before LANG. From "it:fr" the first
  // supported language is taken, and "it" alone falls through to LANG. Three-letter "fry" must not
  // be cut to "fr". French is chosen although the folder has no French strings, so the choice does
  // not depend on them.
  const struct {
    const char *ranking, *all, *lang, *expected;
  } cases[] = {{"", "", "de_AT.UTF-8", "de"},
               {"", "C", "de_DE", "en"},
               {"it:fr", "", "de_DE", "fr"},
               {"it", "", "de", "de"},
               {"", "", "fry_NL", "en"}};
  // It ranks between LC_ALL and LANG, so a value from the surroundings would decide the cases
  // meant for LANG.
  unsetenv("LC_MESSAGES");
  for (const auto& c : cases) {
    setenv("LANGUAGE", c.ranking, 1);
    setenv("LC_ALL", c.all, 1);
    setenv("LANG", c.lang, 1);
    EXPECT_EQ(preferredLanguage(), c.expected) << c.ranking << ' ' << c.all << ' ' << c.lang;
  }

  setPreferredLanguage("de");
  EXPECT_EQ(localizedString("LAN"), "GER");
  // The German table lacks this key, so the English text steps in; a key in neither table comes
  // back itself.
  EXPECT_EQ(localizedString("hi"), "Hi");
  EXPECT_EQ(localizedString("unknown"), "unknown");
  setPreferredLanguage("");
}

}  // namespace
}  // namespace tib
