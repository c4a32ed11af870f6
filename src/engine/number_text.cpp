#include "engine/number_text.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace bonbonia {
namespace {

#if defined(__cpp_lib_to_chars)

// The whole text as a decimal number (no leading "+", no hexadecimal).
bool read_double(std::string_view text, double& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
  return error == std::errc() && stop == end;
}

// The shortest fixed-point text that reads back as `value`.
std::string write_fixed(double value) {
  char text[512];  // room for any double written out without an exponent
  const auto [stop, error] =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, error == std::errc() ? stop : text);
}

#else

// The browser build's C++ library has no floating-point from_chars and to_chars: the same
// through the C library, which reads and writes numbers exactly.
bool read_double(std::string_view text, double& value) {
  if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos ||
      text.front() == '+') {
    return false;
  }
  const std::string copy(text);
  char* stop = nullptr;
  value = std::strtod(copy.c_str(), &stop);
  return stop == copy.c_str() + copy.size();
}

std::string write_fixed(double value) {
  char text[512];
  for (int decimals = 0; decimals < 400; ++decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (std::strtod(text, nullptr) == value) return text;
  }
  return text;
}

#endif

}  // namespace

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::optional<double> parse_number(std::string_view text) {
  text = trimmed(text);
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  double value = 0;
  if (!read_double(text, value) || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string format_number(double value) {
  if (value == 0) return "0";  // also turns -0 into "0"
  return write_fixed(value);
}

int to_int(double value) {
  if (std::isnan(value)) return 0;
  if (value <= INT_MIN) return INT_MIN;
  if (value >= INT_MAX) return INT_MAX;
  return static_cast<int>(std::trunc(value));
}

}  // namespace bonbonia
