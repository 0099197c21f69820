/*
 * Reads the text of a bitmap font into one table of glyphs and one of kerning amounts. parseLine
 * picks a parser by the words that open a line and skips lines of other kinds. The parsers find a
 * value by counting separators, so the fields must come in the expected order. The lookups use the
 * same keys as the parsers, with no further processing in between.
 */
#include "engine/render/labels/CCBMFontConfiguration.h"

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/storage/Paths.h"

namespace tib {
namespace {

constexpr size_t npos = std::string_view::npos;

/// What follows the `count`th separator; empty when there are not that many.
std::string_view after(std::string_view text, char separator, int count) {
  for (; count > 0; --count) {
    const size_t at = text.find(separator);
    if (at == npos) return {};
    text.remove_prefix(at + 1);
  }
  return text;
}

/// Counted from 1.
template <class Integer = int32_t>
Integer valueAt(std::string_view line, int position) {
  // For "char id=65 x=10 y=20" and position 2, the text after the second '=' is "10 y=20", which
  // gives 10.
  return static_cast<Integer>(leadingInteger(after(line, '=', position)));
}

// The order of the pair counts: 65 then 86 gives 0x00410056, 86 then 65 gives 0x00560041. The mask
// keeps the second code out of the upper half.
uint32_t kerningKey(uint32_t first, uint32_t second) { return first << 16 | (second & 0xFFFF); }

}  // namespace

bool CCBMFontConfiguration::initWithText(std::string_view text, std::string_view fntFile) {
  // A last line without a line break is still parsed: `find` yields npos, so `substr` takes the
  // rest, and `after` then returns empty and ends the loop.
  for (; !text.empty(); text = after(text, '\n', 1)) parseLine(text.substr(0, text.find('\n')), fntFile);
  return true;
}

std::string CCBMFontConfiguration::description() const {
  return fmt::format("<{} | Glphys:{} Kernings:{} | Image = {}>", classAndAddress(),
                     _fontDefDictionary.size(), _kerningDictionary.size(), _atlasName);
}

int CCBMFontConfiguration::kerning(char16_t first, char16_t second) const {
  const int* amount = _kerningDictionary.find(kerningKey(first, second));
  // A pair without an entry needs no adjustment, so it counts as 0.
  return amount ? *amount : 0;
}

void CCBMFontConfiguration::parseLine(std::string_view line, std::string_view fntFile) {
  // The line that begins with "chars count" would also pass as a "char" line, so the third test
  // has to rule it out.
  if (line.starts_with("common lineHeight")) {
    _commonHeight = valueAt(line, 1);
  } else if (line.starts_with("page id")) {
    parseImageFileName(line, fntFile);
  } else if (line.starts_with("char") && !line.starts_with("chars c")) {
    parseCharacterDefinition(line);
  } else if (line.starts_with("kerning first")) {
    parseKerningEntry(line);
  }
}

void CCBMFontConfiguration::parseInfoArguments(std::string_view line) {
  // The padding is the tenth value of the line.
  const std::string_view list = after(line, '=', 10);
  const auto side = [list](int index) { return static_cast<int>(leadingInteger(after(list, ',', index))); };
  // The list runs clockwise from the top: "1,2,3,4" means top 1, right 2, bottom 3 and left 4.
  _padding = {.left = side(3), .top = side(0), .right = side(1), .bottom = side(2)};
}

void CCBMFontConfiguration::parseImageFileName(std::string_view line, std::string_view fntFile) {
  // The second '=' introduces the quoted file name. Without a closing quote the atlas name stays
  // as it was.
  const std::string_view quoted = after(after(line, '=', 2), '"', 1);
  const size_t length = quoted.find('"');
  if (length != npos) _atlasName = joinPaths(pathDirectory(fntFile), quoted.substr(0, length));
}

void CCBMFontConfiguration::parseCharacterDefinition(std::string_view line) {
  const std::string_view code = after(line, '=', 1);
  // Looks for a space between the first value and the next '='. "char id=65 x=10" has one in "65
  // x", while a line that ends after its code has none and is skipped.
  if (code.substr(0, code.find('=')).find(' ') == npos) return;
  const auto character = valueAt<char16_t>(line, 1);
  _fontDefDictionary[character] = {
      character, Rect(valueAt(line, 2), valueAt(line, 3), valueAt(line, 4), valueAt(line, 5)),
      valueAt<int16_t>(line, 6), valueAt<int16_t>(line, 7), valueAt<int16_t>(line, 8)};
}

void CCBMFontConfiguration::parseKerningEntry(std::string_view line) {
  _kerningDictionary[kerningKey(valueAt<uint32_t>(line, 1), valueAt<uint32_t>(line, 2))] = valueAt(line, 3);
}

}  // namespace tib
