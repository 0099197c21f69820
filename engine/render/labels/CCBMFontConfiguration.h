#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/containers/OrderedHashTable.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace tib {

/// One glyph, in pixels of the font's image.
struct BMFontDef {
  char16_t charID = 0;
  Rect rect;
  /// From the pen to the glyph's left edge, and from the top of the line down to its top edge.
  int16_t xOffset = 0;
  int16_t yOffset = 0;
  int16_t xAdvance = 0;
};

struct BMFontPadding {
  int left = 0, top = 0, right = 0, bottom = 0;
};

/// A bitmap font as its ".fnt" text file describes it. Values count by their position in a line, not by
/// their names; a missing one is 0, and of two definitions the later one holds.
class CCBMFontConfiguration : public Object {
public:
  /// Null when the file cannot be read. Labels share theirs through `loadFntConfiguration`.
  static CCBMFontConfiguration* configurationWithFNTFile(std::string_view fntFile);

  bool initWithFNTfile(std::string_view fntFile);
  /// `fntFile` only gives the folder of the image.
  bool initWithText(std::string_view text, std::string_view fntFile);
  std::string description() const override;

  /// The file of the font's image.
  const std::string& atlasName() const { return _atlasName; }
  void setAtlasName(std::string name) { _atlasName = std::move(name); }
  /// Of a line, in pixels.
  int64_t commonHeight() const { return _commonHeight; }
  /// Null for a character that the font lacks.
  const BMFontDef* glyph(char16_t character) const { return _fontDefDictionary.find(character); }
  /// In pixels.
  int kerning(char16_t first, char16_t second) const;

  /// Reads the padding from an "info" line. Loading skips that line, as layout has no use for it.
  void parseInfoArguments(std::string_view line);
  BMFontPadding padding() const { return _padding; }

private:
  void parseLine(std::string_view line, std::string_view fntFile);
  void parseImageFileName(std::string_view line, std::string_view fntFile);
  void parseCharacterDefinition(std::string_view line);
  void parseKerningEntry(std::string_view line);

  std::string _atlasName;
  OrderedHashTable<uint32_t, BMFontDef> _fontDefDictionary;
  int64_t _commonHeight = 0;
  BMFontPadding _padding;
  OrderedHashTable<uint32_t, int> _kerningDictionary;
};

/// Reads each font once, until the cache is purged. A failure is not remembered.
CCBMFontConfiguration* loadFntConfiguration(std::string_view fntFile);
void purgeFntConfigurations();

}  // namespace tib
