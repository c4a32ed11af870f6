// Numbers read from and written to files.
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace bonbonia {
namespace {

// Checks parsing, formatting and the cut to int, mostly at the edges. Parsing takes the whole text
// or nothing, so "5x" gives nullopt and not 5, and a value too large for a double, such as 1e999,
// is refused as well.
TEST(NumberText, ParsesDecimalNumbersOnly) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"5", 5},
      {"-1", -1},
      {" 42 ", 42},
      {"+7", 7},
      {"2.5", 2.5},
      {"1e3", 1000},
      {"007", 7},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"5x", std::nullopt},
      {"x5", std::nullopt},
      {"+-1", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e999", std::nullopt},
      {"0x10", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(parse_number(text), expected) << text;
}

TEST(NumberText, WritesWholeNumbersWithoutFractionOrExponent) {
  EXPECT_EQ(format_number(5), "5");
  EXPECT_EQ(format_number(-1), "-1");
  EXPECT_EQ(format_number(-0.0), "0");
  EXPECT_EQ(format_number(1000000), "1000000");
  EXPECT_EQ(format_number(2.5), "2.5");
  // This is beyond the range of a 64-bit integer, so whole numbers cannot simply be formatted
  // through one.
  EXPECT_EQ(format_number(1e20), "100000000000000000000");
  // The comparison is exact: enough digits have to be written to give back the same double.
  for (const double v : {0.1, 1.0 / 3, 123456789.125, -4e-7}) {
    EXPECT_EQ(parse_number(format_number(v)), v);
  }
}

TEST(NumberText, ToIntCutsTowardZeroAndClamps) {
  EXPECT_EQ(to_int(2.9), 2);
  EXPECT_EQ(to_int(-2.9), -2);
  // Converting an out-of-range double or a NaN to int directly is undefined in C++, so these
  // values need their own handling first.
  EXPECT_EQ(to_int(1e300), INT_MAX);
  EXPECT_EQ(to_int(-1e300), INT_MIN);
  EXPECT_EQ(to_int(std::nan("")), 0);
}

}  // namespace
}  // namespace bonbonia
