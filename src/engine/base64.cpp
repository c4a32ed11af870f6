/*
 * Converts between raw bytes and base64 text. Decoding strips trailing whitespace, then the
 * padding, and turns the remaining digits into bytes through a lookup table built at compile time.
 * Malformed input yields nullopt rather than a partial result.
 */
#include "engine/base64.h"

#include <array>
#include <cstdint>

namespace bonbonia {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> make_digit_table() {
  std::array<int8_t, 256> table{};
  table.fill(-1);
  for (size_t i = 0; i < kAlphabet.size(); ++i) {
    // The cast keeps the index in 0 to 255 where char is signed; entries left at -1 mark
    // characters outside the alphabet.
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  }
  return table;
}

constexpr std::array<int8_t, 256> kDigit = make_digit_table();

std::string_view without_trailing_space(std::string_view text) {
  const auto last = text.find_last_not_of(" \t\r\n");
  return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// The text without its padding, or nullopt when the padding is malformed.
std::optional<std::string_view> without_padding(std::string_view text) {
  const auto pad = text.find('=');
  if (pad == std::string_view::npos) return text;
  const size_t pads = text.size() - pad;
  if (pads > 2 || text.find_first_not_of('=', pad) != std::string_view::npos) return std::nullopt;
  // Padding may be left out, but if present it must complete a group of four: "TQ" and "TQ=="
  // pass, "TQ=" does not.
  if (text.size() % 4 != 0) return std::nullopt;
  return text.substr(0, pad);
}

}  // namespace

std::string base64_encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t group = 0;
    for (size_t k = 0; k < 3; ++k) {
      group = group << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    }
    for (size_t k = 0; k < 4; ++k) {
      // n bytes fill n + 1 digits and the rest is padding: "M" (0x4D) gives the group 0x4D0000,
      // digits 19 and 16, hence "TQ==".
      out += k <= n ? kAlphabet[group >> (18 - 6 * k) & 63] : '=';
    }
  }
  return out;
}

std::optional<std::string> base64_decode(std::string_view text) {
  const auto digits = without_padding(without_trailing_space(text));
  // A single leftover digit carries 6 bits, too few for a byte.
  if (!digits || digits->size() % 4 == 1) return std::nullopt;
  std::string out;
  out.reserve(digits->size() / 4 * 3 + 2);
  uint32_t bits = 0;
  int count = 0;
  for (const char c : *digits) {
    const int digit = kDigit[static_cast<unsigned char>(c)];
    if (digit < 0) return std::nullopt;
    bits = (bits << 6 | static_cast<uint32_t>(digit)) & 0xFFFFFF;
    count += 6;
    // At most 6 bits wait from earlier digits, so one digit completes at most one byte. Bits still
    // waiting at the end are dropped.
    if (count >= 8) {
      count -= 8;
      out += static_cast<char>(bits >> count & 0xFF);
    }
  }
  return out;
}

}  // namespace bonbonia
