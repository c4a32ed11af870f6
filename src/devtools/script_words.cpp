/*
 * Splits a scenario line into words and reads a word as a number, with failure returned as false.
 */
#include "devtools/script_words.h"

#include <charconv>
#include <optional>
#include <sstream>

#include "engine/number_text.h"

namespace bonbonia {

std::vector<std::string> script_words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line.substr(0, line.find('#')))};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool script_number(std::string_view word, int& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  // Parsing stops at the first unusable character, so "12x" leaves ptr before end and is refused,
  // though out already holds 12.
  return ec == std::errc() && ptr == end;
}

// Through the engine's reader: the browser build's C++ library cannot read a double itself.
bool script_number(std::string_view word, double& out) {
  // Matches the int overload, where from_chars takes no plus sign.
  if (word.starts_with('+')) return false;
  const std::optional<double> value = parse_number(word);
  if (value) out = *value;
  return value.has_value();
}

}  // namespace bonbonia
