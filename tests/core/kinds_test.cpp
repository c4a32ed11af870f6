// Every kind is named, once: the scenario dump and `expect count` find kinds by name.
#include "core/kinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace bonbonia {
namespace {

TEST(Kinds, EveryKindHasItsOwnName) {
  std::set<std::string> names;
  for (KindId k = 0; k < kind_count; ++k) {
    const std::string name(kind_name(k));
    EXPECT_FALSE(name.empty()) << k;
    EXPECT_TRUE(names.insert(name).second) << name;
  }
  EXPECT_EQ(kind_name(kind_items), "items");
  EXPECT_EQ(kind_name(kind_count), "?");
}

}  // namespace
}  // namespace bonbonia
