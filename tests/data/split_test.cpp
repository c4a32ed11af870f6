// Field extraction shared by the level and progress readers.
#include "data/split.h"

#include <gtest/gtest.h>

namespace bonbonia {
namespace {

// Runs split over a table: an index past the end gives the last field, so "1,2,3" at 5 gives "3",
// but empty fields count, so "a,b," at 2 gives "".
TEST(Split, TakesTheFieldOrTheLastOne) {
  struct Case {
    const char* text;
    char separator;
    int index;
    const char* expected;
  };
  const Case cases[] = {
      {"7x8", 'x', 0, "7"}, {"7x8", 'x', 1, "8"},   {"3/900", '/', 1, "900"}, {"3", '/', 0, "3"},
      {"3", '/', 1, "3"},   {"1,2,3", ',', 5, "3"}, {"1,,3", ',', 1, ""},     {"", ',', 0, ""},
      {",", ',', 0, ""},    {",", ',', 1, ""},      {"a,b,", ',', 2, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split(c.text, c.separator, c.index), c.expected) << c.text << " " << c.index;
  }
}

}  // namespace
}  // namespace bonbonia
