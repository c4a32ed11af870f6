// The shipped level data: complete, well-formed and reachable, with the tutorials in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "data/data_fixture.h"
#include "data/split.h"
#include "engine/ini_text.h"
#include "engine/number_text.h"

namespace bonbonia {
namespace {

// Holds the shipped level data to its rules, level by level from 1 to 75. Each test gets a fresh
// fixture that reads the asset and then parses it, so `text` must stay declared before `ini`. Most
// rules are looked up through `number()`, while the order of sections and the comments are checked
// in the raw text.
struct ShippedLevels : ::testing::Test {
  const std::string text = testing::read_file(std::string(BONBONIA_ASSET_DIR) + "/levels.ini");
  const IniText ini{text};

  // An absent key reads as -1, just like a stored -1; text that is no number reads as -999, so a
  // typo does not pass for an absent key.
  int number(int level, const char* key) const {
    const auto value = ini.value(std::to_string(level), key);
    return value ? to_int(parse_number(*value).value_or(-999)) : -1;
  }
};

TEST_F(ShippedLevels, EveryLevelIsASevenColumnBoardWithALimitAndAReachableTarget) {
  for (int n = 1; n <= 75; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const std::string grid = ini.value(std::to_string(n), "level_grid").value_or("");
    EXPECT_TRUE(grid == "7x3" || grid == "7x7" || grid == "7x8" || grid == "7x9") << grid;
    if (number(n, "level_special_shape") != -1) {
      EXPECT_EQ(grid, "7x8") << "cut shapes are 7x8";
    }
    const int moves = number(n, "level_moves");
    const int seconds = number(n, "level_time");
    const int target = number(n, "level_target_score");
    // Ends the test at once, since the ratios below need a limit; 0 and an absent key both fail.
    ASSERT_TRUE(moves > 0 || seconds > 0);
    ASSERT_GT(target, 0);
    // A plain greedy player makes about 350 points a move (more on the tall board) and 170 a
    // second; the targets sit below that so the score is reachable, and far enough above
    // nothing that it counts.
    if (moves > 0) {
      // A level with both limits is judged by its moves alone: 20 moves allow targets from 1000 to
      // 8000.
      EXPECT_GE(target, 50 * moves);
      EXPECT_LE(target, 400 * moves);
    } else {
      EXPECT_GE(target, 50 * seconds);
      EXPECT_LE(target, 200 * seconds);
    }
    for (const char* key : {"level_max_bomb_blocks", "level_max_crates", "level_magic_blocks"}) {
      const int value = number(n, key);
      EXPECT_TRUE(value == -1 || value >= 1) << key;
    }
    // With neither key set this is -1 <= -1 and holds; 3 bombs from Start without a maximum would
    // be 3 <= -1.
    EXPECT_LE(number(n, "level_start_bombs"), number(n, "level_max_bomb_blocks"));
    const std::string goals = ini.value(std::to_string(n), "level_block_matches").value_or("-1");
    if (goals != "-1") {
      EXPECT_LE(std::ranges::count(goals, ','), 1) << "the HUD shows at most two colour goals";
      // There is one goal more than commas, so "5,10" is read at k = 0 and 1.
      for (int k = 0; k <= std::ranges::count(goals, ','); ++k) {
        EXPECT_GT(parse_number(split(goals, ',', k)).value_or(0), 0) << goals;
      }
    }
  }
}

TEST_F(ShippedLevels, CarriesThePlainMarkerAsItsLastSection) {
  EXPECT_EQ(ini.value("9999", "codec"), "visible");
  EXPECT_GT(text.rfind("[9999]"), text.rfind("[75]"));
}

TEST_F(ShippedLevels, TutorialLevelsHaveWhatTheirCardsExplain) {
  for (const int n : {1, 2, 3, 5, 11}) {
    // Each absent key adds -1, and the values allowed above are -1 or at least 1, so only three
    // absent obstacles give -3.
    EXPECT_EQ(number(n, "level_max_bomb_blocks") + number(n, "level_max_crates") +
                  number(n, "level_magic_blocks"),
              -3)
        << "level " << n << " has no obstacle to distract from its card";
  }
  EXPECT_TRUE(ini.value("4", "level_block_matches").has_value());
  EXPECT_GT(number(6, "level_moves"), 0);
  EXPECT_GT(number(6, "level_time"), 0);
  EXPECT_GT(number(9, "level_start_bombs"), 0) << "the bomb card's bombs are there from Start";
  EXPECT_GT(number(12, "level_magic_blocks"), 0);
}

TEST_F(ShippedLevels, LimitsFitOneSittingAndEveryClockGivesTimeToPlay) {
  for (int n = 1; n <= 75; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const int moves = number(n, "level_moves"), seconds = number(n, "level_time");
    // Level 9 runs nine moves, so that its bombs from Start count down but cannot go off.
    if (moves != -1 && n != 9) {
      EXPECT_GE(moves, 15);
      EXPECT_LE(moves, 40);
    }
    // Not an else: a level with both limits must keep both ranges.
    if (seconds != -1) {
      EXPECT_GE(seconds, 45);
      EXPECT_LE(seconds, 120);
    }
  }
}

// No level repeats another's rules, whatever its target, and each says what it is about.
TEST_F(ShippedLevels, EveryLevelHasRulesOfItsOwnAndACommentThatSaysWhatItIsAbout) {
  std::set<std::vector<std::string>> seen;
  for (int n = 1; n <= 75; ++n) {
    const std::string section = std::to_string(n);
    std::vector<std::string> rules;
    for (const auto& [key, value] : ini.entries(section)) {
      if (key != "level_target_score") rules.push_back(key + "=" + value);
    }
    // Sorted, so that the same rules in another order still count as a repeat.
    std::ranges::sort(rules);
    EXPECT_TRUE(seen.insert(rules).second) << "level " << n << " repeats the rules of another";
    const size_t header = text.find("\n[" + section + "]\n");
    ASSERT_NE(header, std::string::npos);
    const size_t comment = text.rfind("\n; " + section + ": ", header);
    // `header` is the newline before the section, so the next '[' after the comment must be at
    // header + 1; a comment with a '[' in it would fail.
    EXPECT_TRUE(comment != std::string::npos && text.find('[', comment) == header + 1)
        << "level " << n << " has no comment of its own just above it";
  }
}

}  // namespace
}  // namespace bonbonia
