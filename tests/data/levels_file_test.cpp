// The shipped level data: complete, well-formed and reachable, with the tutorials in place.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/data_fixture.h"
#include "data/split.h"
#include "engine/ini_text.h"
#include "engine/number_text.h"

namespace bonbonia {
namespace {

struct ShippedLevels : ::testing::Test {
  const std::string text = testing::read_file(std::string(BONBONIA_ASSET_DIR) + "/levels.ini");
  // Built from `text`, so it must stay declared after it: members are initialised in the order of
  // declaration.
  const IniText ini{text};

  // A missing key gives -1, the same as a stored -1. A value that is not a number gives -999
  // instead, so the obstacle check rejects it rather than taking it for a missing one.
  int number(int level, const char* key) const {
    const auto value = ini.value(std::to_string(level), key);
    return value ? to_int(parse_number(*value).value_or(-999)) : -1;
  }
};

TEST_F(ShippedLevels, EveryLevelIsA7By8BoardWithALimitAndAReachableTarget) {
  for (int n = 1; n <= 75; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    EXPECT_EQ(ini.value(std::to_string(n), "level_grid"), "7x8");
    const int moves = number(n, "level_moves");
    const int seconds = number(n, "level_time");
    const int target = number(n, "level_target_score");
    ASSERT_TRUE(moves > 0 || seconds > 0);
    ASSERT_GT(target, 0);
    // A plain greedy player makes about 350 points a move and 170 a second; the targets sit
    // below that so the score is reachable, and far enough above nothing that it counts.
    if (moves > 0) {
      // With 20 moves the target must lie between 1000 and 6400. A level with both limits is
      // judged by its moves alone.
      EXPECT_GE(target, 50 * moves);
      EXPECT_LE(target, 320 * moves);
    } else {
      // With 60 seconds the range is 3000 to 12000.
      EXPECT_GE(target, 50 * seconds);
      EXPECT_LE(target, 200 * seconds);
    }
    for (const char* key : {"level_max_bomb_blocks", "level_max_crates", "level_magic_blocks"}) {
      const int value = number(n, key);
      EXPECT_TRUE(value == -1 || value >= 1) << key;
    }
    const std::string goals = ini.value(std::to_string(n), "level_block_matches").value_or("-1");
    if (goals != "-1") {
      EXPECT_LE(std::ranges::count(goals, ','), 1) << "the HUD shows at most two colour goals";
      // There is one field more than there are commas, hence the <=: "5,7" has one comma and is
      // read at 0 and 1. A field that is not a number counts as 0 and fails.
      for (int k = 0; k <= std::ranges::count(goals, ','); ++k) {
        EXPECT_GT(parse_number(split(goals, ',', k)).value_or(0), 0) << goals;
      }
    }
  }
}

TEST_F(ShippedLevels, CarriesThePlainMarkerAsItsLastSection) {
  EXPECT_EQ(ini.value("9999", "codec"), "visible");
  // A file cut short loses its end first, so a marker behind the last level also vouches for the
  // levels before it.
  EXPECT_GT(text.rfind("[9999]"), text.rfind("[75]"));
}

TEST_F(ShippedLevels, TutorialLevelsHaveWhatTheirCardsExplain) {
  for (const int n : {1, 2, 3, 5, 11}) {
    // Each missing obstacle key reads as -1, so three missing ones add up to -3.
    EXPECT_EQ(number(n, "level_max_bomb_blocks") + number(n, "level_max_crates") +
                  number(n, "level_magic_blocks"),
              -3)
        << "level " << n << " has no obstacle to distract from its card";
  }
  EXPECT_TRUE(ini.value("4", "level_block_matches").has_value());
  // Level 6 must carry both limits at once, unlike the other levels checked here.
  EXPECT_GT(number(6, "level_moves"), 0);
  EXPECT_GT(number(6, "level_time"), 0);
  EXPECT_GT(number(9, "level_max_bomb_blocks"), 0);
  EXPECT_GT(number(12, "level_magic_blocks"), 0);
}

TEST_F(ShippedLevels, LimitsFitOneSitting) {
  for (int n = 1; n <= 75; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    // A missing limit reads as -1 and passes; the board test above makes sure that at least one is
    // set.
    EXPECT_LE(number(n, "level_moves"), 70);
    EXPECT_LE(number(n, "level_time"), 180);
  }
}

}  // namespace
}  // namespace bonbonia
