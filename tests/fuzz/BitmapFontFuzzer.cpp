// Needs: engine/render/labels/CCBMFontConfiguration.cpp
// Needs: platform/storage/Paths.cpp

#include "engine/render/labels/CCBMFontConfiguration.h"
#include "platform/base/Unicode.h"
#include "tests/fuzz/Fuzzing.h"

using namespace tib;

// Reads the input as a font description, then as label text, and looks up each character in the
// font just read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto font = allocate<CCBMFontConfiguration>();
  font->initWithText(text, "fonts/any.fnt");
  font->parseInfoArguments(text);

  // The same bytes also serve as a label's text.
  const std::u16string characters = utf16FromUtf8(text);
  // The round trip starts from the decoded UTF-16, since malformed input bytes need not come back
  // unchanged.
  require(utf16FromUtf8(utf8FromUtf16(characters)) == characters);
  for (const char16_t character : characters) {
    const BMFontDef* glyph = font->glyph(character);
    // A character may have no glyph, but a glyph that is found must be its own.
    require(!glyph || glyph->charID == character);
  }
  return 0;
}
