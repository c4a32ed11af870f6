// The settings file: defaults, scrambled values, saves, and damaged entries.
#include "data/saved_progress.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/data_fixture.h"
#include "data/scrambler.h"
#include "engine/ini_text.h"

namespace bonbonia {
namespace {

using testing::DataGame;

// Drives the load and save functions of a launched game and compares its state with the entries in
// its settings file. Each test starts with a new `DataGame`. `s` refers to the game's own state,
// so assigning a fresh `GameState` to it wipes what the game remembers, and what a load then
// brings back must come from the file. `data`, `game` and `s` are each built from the one before,
// so their order matters.
struct ProgressTest : ::testing::Test {
  DataGame data;
  Game& game = data.launch();
  GameState& s = game.state;

  // The plain value of an entry as stored, or nullopt.
  std::optional<std::string> stored(const std::string& key) const {
    // Parsed anew on each call, so a check sees the latest save and not an earlier copy.
    const auto text = IniText(data.written("settings.ini")).value("settings", key);
    if (!text) return std::nullopt;
    return decrypt(*text);
  }
  void store_raw(const std::string& body) {
    // The body goes in as it is: callers scramble and quote the values themselves, which lets them
    // store plain or damaged ones.
    data.writable.write("settings.ini", "[settings]\n" + body);
  }
  // Loads progress and settings and checks that each saved value read as its default.
  void expect_defaults_loaded() {
    load_gamelevel_info(game);
    load_game_settings(game);
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(s.music_enabled, 1);
    EXPECT_EQ(s.sound_enabled, 1);
    EXPECT_EQ(s.game_score, 0);
    EXPECT_EQ(s.coins, 0);
    EXPECT_EQ(s.GGS_enabled, 0);
  }
};

TEST_F(ProgressTest, AFreshFolderGivesTheDefaults) {
  expect_defaults_loaded();
  EXPECT_EQ(s.current_level, 1);
  EXPECT_EQ(s.total_stars_attained, 0);
  EXPECT_EQ(get_level_previous_score(game, 3), 0);
  EXPECT_EQ(get_level_previous_medals(game, 3), 0);
  EXPECT_FALSE(game.storage.exists("settings.ini"));  // reading writes nothing
}

TEST_F(ProgressTest, WinningALevelWritesItsEntryAndTheTotals) {
  s.level = 4;
  s.level_score = 900;
  s.game_score = 2500;
  s.coins = 40;
  // The level passed is the one now open, so the win goes under the level before it: 4 writes
  // `level3`, as stars/score.
  save_gamelevel_info(game, 4, 2);
  EXPECT_EQ(stored("level"), "4");
  EXPECT_EQ(stored("level3"), "2/900");
  EXPECT_EQ(stored("score"), "2500");
  EXPECT_EQ(stored("coins"), "40");
  EXPECT_EQ(get_level_previous_score(game, 3), 900);
  EXPECT_EQ(get_level_previous_medals(game, 3), 2);

  // The replay's end panel passes the better of old and new.
  s.level_score = std::max(700, get_level_previous_score(game, 3));
  // max(1, 2) stars and max(700, 900) points leave the entry at 2/900 after a weaker replay.
  save_gamelevel_info(game, 4, std::max(1, get_level_previous_medals(game, 3)));
  EXPECT_EQ(stored("level3"), "2/900");

  // Wiped first, so the values below can only come from the file.
  s = GameState{};
  load_gamelevel_info(game);
  EXPECT_EQ(s.level, 4);
  EXPECT_EQ(s.level_status[3], 2);
  EXPECT_EQ(s.total_stars_attained, 2);
  EXPECT_EQ(s.coins, 40);
}

TEST_F(ProgressTest, SettingsRoundTripAndTheLevelOnlyLoadLeavesLevelAlone) {
  s.level = 9;
  s.music_enabled = 0;
  s.sound_enabled = 1;
  s.game_score = 123456;
  s.GGS_enabled = 1;
  save_game_settings(game);
  s = GameState{};
  load_game_settings(game);
  EXPECT_EQ(s.level, 9);
  EXPECT_EQ(s.current_level, 9);
  EXPECT_EQ(s.music_enabled, 0);
  EXPECT_EQ(s.sound_enabled, 1);
  EXPECT_EQ(s.game_score, 123456);
  EXPECT_EQ(s.GGS_enabled, 1);
  // Differs from the 9 in the file, so a load that did touch the level would show.
  s.level = 2;
  load_gamelevel_info_nolevel(game);
  EXPECT_EQ(s.level, 2);
}

TEST_F(ProgressTest, SaveCoinsWritesTheFinalBalanceAndLeavesTheStateBehind) {
  s.coins = 40;
  // The 10 is added to the 40 only in what is written; the state catches up at the next load.
  save_coins(game, 10);
  EXPECT_EQ(stored("coins"), "50");
  EXPECT_EQ(s.coins, 40);
  load_gamelevel_info(game);
  EXPECT_EQ(s.coins, 50);
}

TEST_F(ProgressTest, StarsAreSummedOverLevelsOneTo99Only) {
  // Level 1 gives 3 stars, level 99 gives 2 and level 50 holds a plain default, which makes 5; the
  // 3 of level 100 must stay out of the sum.
  store_raw("level1=\"" + encrypt("3/100") + "\"\nlevel99=\"" + encrypt("2") + "\"\nlevel100=\"" +
            encrypt("3/5") + "\"\nlevel50=\"0\"\n");
  load_gamelevel_info(game);
  EXPECT_EQ(s.level_status[1], 3);
  EXPECT_EQ(s.level_status[99], 2);  // no "/": the whole text is the stars
  EXPECT_EQ(s.level_status[100], 0);
  EXPECT_EQ(s.total_stars_attained, 5);
  // The city map reads the levels of one city, also above 99, and never past the last slot.
  EXPECT_EQ(load_level_stars(game, 97, 116), 5);
  // Filled by the call above, whose 5 is the 2 stars of level 99 plus the 3 of level 100.
  EXPECT_EQ(s.level_status[100], 3);
  // The range ends far past the last slot, so this also checks that the upper bound is cut.
  EXPECT_EQ(load_level_stars(game, 137, 1000), 0);
}

TEST_F(ProgressTest, AStoredDefaultTextIsTakenAsTheDefaultWithoutUnscrambling) {
  // Defaults stored in plain text, some quoted and some bare; both forms must be recognised.
  store_raw(
      "level=\"1\"\nmusic=1\nsound=\"1\"\nscore=\"0\"\ncoins=0\nhighscores=\"0\"\nlevel2=0\n");
  expect_defaults_loaded();
  EXPECT_EQ(s.level_status[2], 0);
}

TEST_F(ProgressTest, DamagedOrOutOfRangeValuesReadAsTheDefaults) {
  // One kind of damage per key: no number, out of range, empty, negative, too large, and text that
  // was never scrambled.
  store_raw("level=\"" + encrypt("abc") + "\"\nmusic=\"" + encrypt("7") + "\"\nsound=\"" +
            encrypt("") + "\"\nscore=\"" + encrypt("-5") + "\"\ncoins=\"" + encrypt("1e99") +
            "\"\nhighscores=\"%%%\"\nlevel1=\"" + encrypt("9/100") + "\"\nlevel2=\"" +
            encrypt("2/x") + "\"\nlevel3=\"" + encrypt("x/50") + "\"\n");
  expect_defaults_loaded();
  EXPECT_EQ(s.level_status[1], 0);
  // The two halves of an entry are judged apart: "2/x" keeps its 2 stars and loses the score,
  // "x/50" the reverse.
  EXPECT_EQ(get_level_previous_medals(game, 2), 2);
  EXPECT_EQ(get_level_previous_score(game, 2), 0);
  EXPECT_EQ(get_level_previous_medals(game, 3), 0);
  EXPECT_EQ(get_level_previous_score(game, 3), 50);
}

TEST_F(ProgressTest, SavesKeepOtherEntriesAndAFailedSaveKeepsTheEarlierFile) {
  store_raw("ach3=\"" + encrypt(1) + "\"\n");
  s.coins = 5;
  save_coins(game, 0);
  EXPECT_EQ(stored("ach3"), "1");
  // Taken before writes are blocked, as the measure for the failed save below.
  const std::string before = data.written("settings.ini");
  testing::block_writes(data.writable.path(), "settings.ini");
  save_coins(game, 100);
  EXPECT_EQ(data.written("settings.ini"), before);
  EXPECT_EQ(game.log.lines().back(), "Could not save settings.ini; the earlier file is kept.");
}

// The browser build flushes its saved folder only when the storage's write count moves.
TEST_F(ProgressTest, EverySaveIsCountedByTheStorage) {
  // Each save function needs its own entry here, as the count is compared around one call at a
  // time.
  const std::function<void()> saves[] = {
      [&] { save_game_settings(game); },
      [&] { save_gamelevel_info(game, 2, 3); },
      [&] { save_coins(game, 10); },
  };
  for (const auto& save : saves) {
    // Read again for each save, so one that counts cannot hide another that does not.
    const uint64_t before = game.storage.writes();
    save();
    EXPECT_GT(game.storage.writes(), before);
  }
}

TEST_F(ProgressTest, StartNewGameReloadsTheSettings) {
  s.level = 6;
  s.GGS_enabled = 1;
  save_game_settings(game);
  // These two now differ from the saved 6, so the checks below can tell a reload from values left
  // in place.
  s.level = 1;
  s.current_level = 2;
  s.coins = 33;  // not reloaded here
  start_new_game(game);
  EXPECT_EQ(s.level, 6);
  EXPECT_EQ(s.current_level, 6);
  EXPECT_EQ(s.GGS_enabled, 1);
  EXPECT_EQ(s.coins, 33);
}

TEST(Launch, LoadsProgressAndSettingsFromAnEarlierRun) {
  // Two games stand for two runs of the program; only the text of the settings file passes from
  // one to the other.
  DataGame earlier;
  GameState& e = earlier.launch().state;
  e.level = 5;
  e.level_score = 1200;
  e.game_score = 4000;
  e.coins = 70;
  e.music_enabled = 0;
  e.sound_enabled = 1;
  e.GGS_enabled = 0;
  // Opening level 5 records the win of level 4, hence `level_status[4]` below.
  save_gamelevel_info(earlier.game(), 5, 3);
  save_game_settings(earlier.game());

  DataGame next;
  // Must come before `launch()`, which does the loading under test; no load function is called
  // here.
  next.writable.write("settings.ini", earlier.written("settings.ini"));
  const GameState& s = next.launch().state;
  EXPECT_EQ(s.level, 5);
  EXPECT_EQ(s.current_level, 5);
  EXPECT_EQ(s.level_status[4], 3);
  EXPECT_EQ(s.total_stars_attained, 3);
  EXPECT_EQ(s.coins, 70);
  EXPECT_EQ(s.game_score, 4000);
  EXPECT_EQ(s.music_enabled, 0);
  EXPECT_EQ(s.GGS_enabled, 0);
}

}  // namespace
}  // namespace bonbonia
