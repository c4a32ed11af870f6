#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bonbonia {

// The text without the spaces, tabs and line-break characters around it.
std::string_view trimmed(std::string_view text);

// The decimal number a text holds (surrounding spaces allowed, optional sign, fraction and
// exponent); nullopt when it holds anything else or a value that is not finite.
std::optional<double> parse_number(std::string_view text);

// Decimal text of a number, never with an exponent: whole numbers without a fraction ("5", not
// "5.0"), others in the shortest form that reads back exactly.
std::string format_number(double value);

// The whole part of a real (cut toward zero), clamped to the range of int (NaN gives 0), so a wild
// value from a file can never overflow a conversion.
int to_int(double value);

}  // namespace bonbonia
