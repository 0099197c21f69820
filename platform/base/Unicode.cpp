/*
 * Converts between UTF-8 and UTF-16 by way of whole code points. Each loop takes one code off the
 * front of a view and writes it in the other form. Every take consumes at least one byte or unit,
 * so the loops end on malformed input too.
 */
#include "platform/base/Unicode.h"

#include <bit>
#include <cstdint>

namespace tib {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t firstHighSurrogate = 0xD800;
constexpr char32_t firstLowSurrogate = 0xDC00;
constexpr char32_t lastSurrogate = 0xDFFF;
constexpr char32_t firstPairedCode = 0x10000;
constexpr char32_t lastCode = 0x10FFFF;
/// The smallest code that UTF-8 writes with 0, 1, 2 and 3 further bytes.
constexpr char32_t smallestCode[] = {0, 0x80, 0x800, firstPairedCode};

bool isSurrogate(char32_t code) { return code >= firstHighSurrogate && code <= lastSurrogate; }

bool isLowSurrogate(char32_t code) { return code >= firstLowSurrogate && code <= lastSurrogate; }

// Needs non-empty text, as does the UTF-16 overload.
char32_t takeCode(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the sequence length; 0 means ASCII, and 1 a continuation byte with
  // no lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return replacement;

  // For E2 82 AC the mask 0x0F leaves 2, and the loop makes 0x82, then 0x20AC.
  char32_t code = lead & (0x7Fu >> length);
  for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
    // The byte that breaks the sequence is not consumed, so C3 41 gives a replacement and then
    // "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
    code = code << 6 | (text.front() & 0x3F);
  }
  // Rejects overlong forms too: C0 80 decodes to 0, below the 0x80 that two bytes require.
  return code < smallestCode[length - 1] || code > lastCode || isSurrogate(code) ? replacement : code;
}

char32_t takeCode(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (!isSurrogate(first)) return first;
  if (isLowSurrogate(first) || text.empty() || !isLowSurrogate(text.front())) return replacement;

  const char32_t second = text.front();
  text.remove_prefix(1);
  // D83D DE00 gives 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
  return firstPairedCode + ((first - firstHighSurrogate) << 10 | (second - firstLowSurrogate));
}

}  // namespace

std::u16string utf16FromUtf8(std::string_view text) {
  std::u16string units;
  while (!text.empty()) {
    const char32_t code = takeCode(text);
    if (code < firstPairedCode) {
      units += static_cast<char16_t>(code);
    } else {
      units += static_cast<char16_t>(firstHighSurrogate + ((code - firstPairedCode) >> 10));
      // Nothing needs subtracting here, as the low ten bits of 0x10000 are zero.
      units += static_cast<char16_t>(firstLowSurrogate + (code & 0x3FF));
    }
  }
  return units;
}

std::string utf8FromUtf16(std::u16string_view text) {
  constexpr char32_t leadBits[] = {0, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  while (!text.empty()) {
    const char32_t code = takeCode(text);
    // Stops at 0 at the latest, because no code is below smallestCode[0].
    int further = 3;
    while (code < smallestCode[further]) --further;
    bytes += static_cast<char>(leadBits[further] | code >> 6 * further);
    while (further-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * further & 0x3F));
  }
  return bytes;
}

bool isBlank(char16_t unit) {
  return (unit >= 0x2000 && unit <= 0x200A) ||
         std::u16string_view(u" \t\u00A0\u1680\u202F\u205F\u3000").find(unit) != std::u16string_view::npos;
}

bool isNewline(char16_t unit) {
  // The range from \n to \r also takes in vertical tab and form feed.
  return (unit >= u'\n' && unit <= u'\r') || unit == 0x85 || unit == 0x2028 || unit == 0x2029;
}

}  // namespace tib
