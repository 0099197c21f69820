#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 everywhere, but bitmap fonts count in UTF-16 units.

namespace tib {

/// In both directions, whatever is malformed becomes the replacement character.
std::u16string utf16FromUtf8(std::string_view text);
std::string utf8FromUtf16(std::u16string_view text);

/// A tab or a space of any width.
bool isBlank(char16_t unit);
/// Anything that ends a line or a paragraph.
bool isNewline(char16_t unit);

}  // namespace tib
