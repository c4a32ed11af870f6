// Every kind is named, once, and by its own name: the scenario dump and `expect count` find kinds
// by name, and a name given to the wrong kind reads as another entity in every dump.
#include "core/kinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

namespace bonbonia {
namespace {

// The kind list as written: each enumerator beside its spelling and the name given to it.
struct KindRow {
  KindId kind;
  std::string_view enumerator;
  std::string_view name;
};

#define BONBONIA_KIND_ROW(kind, name) KindRow{kind, #kind, name},
constexpr KindRow kRows[] = {BONBONIA_KINDS(BONBONIA_KIND_ROW)};
#undef BONBONIA_KIND_ROW

// Names the game shows spelt otherwise than the C++ (kept as they are: they are a contract).
struct SpeltOtherwise {
  KindId kind;
  std::string_view name;
};
constexpr SpeltOtherwise kSpeltOtherwise[] = {
    {kind_city_map_controller, "levelcontroller"},
    {kind_achievements, "achievments"},
    {kind_show_achievements, "show_achievments"},
    {kind_show_high_scores, "show_highescores"},
};

// Lower case without underscores: `kind_start_level` and "StartLevel" both read "startlevel".
std::string folded(std::string_view text) {
  std::string out;
  for (char ch : text) {
    if (ch != '_') out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  return out;
}

TEST(Kinds, EveryKindHasItsOwnName) {
  std::set<std::string> names;
  for (KindId k = 0; k < kind_count; ++k) {
    const std::string name(kind_name(k));
    EXPECT_FALSE(name.empty()) << k;
    EXPECT_TRUE(names.insert(name).second) << name;
  }
  EXPECT_EQ(kind_name(kind_items), "items");
  EXPECT_EQ(kind_name(kind_count), "?");
  EXPECT_EQ(kind_name(-1), "?");
}

// A row that pairs a kind with another's name (say `kind_swipe` with "marker"), or a kind whose
// id is not its place in the list, fails here.
TEST(Kinds, EveryKindIsNamedAfterItsEnumerator) {
  ASSERT_EQ(std::size(kRows), static_cast<size_t>(kind_count));
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const KindRow& row = kRows[i];
    SCOPED_TRACE(std::string(row.enumerator));
    EXPECT_EQ(row.kind, static_cast<KindId>(i));
    EXPECT_EQ(kind_name(row.kind), row.name);
    const auto* other = std::find_if(std::begin(kSpeltOtherwise), std::end(kSpeltOtherwise),
                                     [&](const SpeltOtherwise& o) { return o.kind == row.kind; });
    if (other != std::end(kSpeltOtherwise)) {
      EXPECT_EQ(row.name, other->name);
      continue;
    }
    EXPECT_EQ(folded(row.enumerator.substr(std::string_view("kind_").size())), folded(row.name));
  }
}

}  // namespace
}  // namespace bonbonia
