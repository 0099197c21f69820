/*
 * Decodes Base64 through a lookup table built at compile time. Each valid character shifts 6 bits
 * into an accumulator, and every fourth one emits three bytes. The form that returns an optional
 * wraps the appending one and turns its failure into no result.
 */
#include "engine/core/support/Base64.h"

#include <array>

#include "platform/base/Log.h"

namespace tib {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t notInAlphabet = 0xFF;

constexpr auto sixBitValues = [] {
  std::array<uint8_t, 256> values{};
  values.fill(notInAlphabet);
  for (uint8_t i = 0; i < alphabet.size(); ++i) values[static_cast<uint8_t>(alphabet[i])] = i;
  return values;
}();

/// A group of n characters holds n − 1 whole bytes.
void appendGroup(std::vector<uint8_t>& output, uint32_t bits, int characters) {
  // Four characters shift by 16, 8 and 0, three by 10 and 2, two by 4. The cast drops bits left
  // over from earlier groups, so `bits` needs no clearing.
  for (int byte = 1; byte < characters; ++byte)
    output.push_back(static_cast<uint8_t>(bits >> (6 * characters - 8 * byte)));
}

}  // namespace

bool base64DecodeBuffer(std::string_view text, std::vector<uint8_t>& output) {
  const size_t padding = text.find('=');
  uint32_t bits = 0;
  int pending = 0;
  for (const char character : text.substr(0, padding)) {
    // A signed char could be negative, hence the cast before indexing.
    const uint8_t value = sixBitValues[static_cast<uint8_t>(character)];
    if (value == notInAlphabet) continue;
    bits = bits << 6 | value;
    if (++pending < 4) continue;
    appendGroup(output, bits, pending);
    pending = 0;
  }
  if (padding == std::string_view::npos) return true;
  if (pending == 1) {
    logError("base64Decode: encoding incomplete: at least 2 bits missing");
    // Groups completed earlier stay in `output`.
    return false;
  }
  // Adds nothing if the last group was complete.
  appendGroup(output, bits, pending);
  return true;
}

std::optional<std::vector<uint8_t>> base64Decode(std::string_view text) {
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() * 3 / 4 + 1);
  if (base64DecodeBuffer(text, bytes)) return bytes;
  logError("Base64Utils: error decoding");
  return std::nullopt;
}

}  // namespace tib
