/*
 * Turns settings text into its stored form and back by shifting each character along the printable
 * range by the matching character of a repeating key. encrypt and decrypt hand the build's key to
 * keyed_shift, which does the tokens as a separate pass outside the shift.
 */
#include "data/scrambler.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/scrambler_key.h"
#include "engine/number_text.h"

namespace bonbonia {
namespace {

constexpr int kFirst = 32;
constexpr int kCount = 95;

// In the order the replacements are made, in both directions.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kEscapes{{
    {";", "[SmE]"},
    {"#", "[HsH]"},
    {" ", "[SpC]"},
    {"\"", "[Quo]"},
}};

// The search resumes after each match in the source, so inserted text is not searched again.
// `from` must not be empty: its length is what moves the search on.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0;;) {
    const size_t found = text.find(from, at);
    out.append(text.substr(at, found - at));
    if (found == std::string_view::npos) return out;
    out.append(to);
    at = found + from.size();
  }
}

int printable_index(char c) {
  return std::clamp(static_cast<int>(static_cast<unsigned char>(c)), kFirst, kFirst + kCount - 1) -
         kFirst;
}

// Key "!" has index 1, so "A" (33) becomes "B" (34) and "~" (94) wraps to a space (0).
// Unscrambling adds kCount first, which keeps the remainder from going negative.
char shifted(char c, char key, ShiftMode mode) {
  const int k = printable_index(key);
  const int index = printable_index(c);
  const int out =
      mode == ShiftMode::scramble ? (index + k) % kCount : (kCount + index - k) % kCount;
  return static_cast<char>(out + kFirst);
}

}  // namespace

std::string keyed_shift(std::string_view text, std::string_view key, ShiftMode mode) {
  std::string in(text);
  if (mode == ShiftMode::unscramble) {
    // Tokens must go back to single characters before the shift: each one stands for one key
    // position.
    for (const auto& [plain, token] : kEscapes) in = replace_all(in, token, plain);
  }
  std::string out;
  out.reserve(in.size());
  for (size_t p = 0; p < in.size(); ++p) {
    const char k = key.empty() ? ' ' : key[p % key.size()];  // an empty key shifts by 0
    out += shifted(in[p], k, mode);
  }
  if (mode == ShiftMode::scramble) {
    for (const auto& [plain, token] : kEscapes) out = replace_all(out, plain, token);
  }
  return out;
}

std::string encrypt(std::string_view text) {
  return keyed_shift(text, kScramblerKey, ShiftMode::scramble);
}

std::string encrypt(double number) {
  return encrypt(format_number(number));
}

std::string decrypt(std::string_view text) {
  return keyed_shift(text, kScramblerKey, ShiftMode::unscramble);
}

}  // namespace bonbonia
