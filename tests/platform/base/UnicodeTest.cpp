/*
 * Checks conversion between UTF-8 and UTF-16 in both directions, with valid and malformed text.
 */
#include <gmock/gmock.h>

#include "platform/base/Unicode.h"

namespace tib {
namespace {

TEST(Unicode, ConvertsCharactersOfEveryLength) {
  EXPECT_EQ(utf16FromUtf8("aä€😀"), u"aä€😀");
  EXPECT_EQ(utf8FromUtf16(u"aä€😀"), "aä€😀");
}

TEST(Unicode, ReplacesWhatIsMalformed) {
  for (const char* text :
       {"\x80!", "\xE2\x82!", "\xC0\xAF!", "\xED\xA0\x80!", "\xF4\x90\x80\x80!", "\xFF!"}) {
    // One replacement character stands for the whole bad sequence, and the "!" after it survives.
    EXPECT_EQ(utf16FromUtf8(text), u"\uFFFD!");
  }
  EXPECT_EQ(utf16FromUtf8("\xF0\x9F"), u"\uFFFD");
  EXPECT_EQ(utf8FromUtf16(std::u16string{0xDC00, 0xD800, '!'}), "\uFFFD\uFFFD!");
}

}  // namespace
}  // namespace tib
