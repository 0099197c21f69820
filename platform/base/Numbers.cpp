/*
 * Parses numbers at the front of text with std::from_chars, which ignores whatever follows them.
 */
#include "platform/base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tib {
namespace {

std::string_view fromFirstDigit(std::string_view text) {
  // On all-blank text the search gives npos, so min removes everything.
  text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
  if (text.starts_with('+')) text.remove_prefix(1);
  return text;
}

}  // namespace

int64_t leadingInteger(std::string_view text) {
  text = fromFirstDigit(text);
  int64_t number = 0;
  // On overflow from_chars leaves `number` untouched, so the sign picks the limit.
  if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc::result_out_of_range) {
    return text.starts_with('-') ? INT64_MIN : INT64_MAX;
  }
  return number;
}

double leadingReal(std::string_view text) {
  text = fromFirstDigit(text);
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return std::isfinite(number) ? number : 0;
}

}  // namespace tib
