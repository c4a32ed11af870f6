// Reading a level definition: keys and defaults, board size and offset, colour goals, and the
// plain / encoded cycle of the level file.
#include "data/level_settings.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "data/data_fixture.h"
#include "data/saved_progress.h"
#include "engine/base64.h"
#include "scenes/game_wiring.h"

namespace bonbonia {
namespace {

using testing::DataGame;
using Lines = std::vector<std::string>;

// A level file counts as plain text only if this section can be read in it; the same text without
// it is treated as damaged.
const std::string kMarker = "[9999]\ncodec=\"visible\"\n";

// A section text that is not empty must end with its own line break, or the marker's header would
// be glued to the last key and not be found.
std::string level_file(const std::string& section_1) {
  return "[1]\n" + section_1 + kMarker;
}

// A launched game whose shipped level file is `text`, about to read level 1.
struct LevelTest : ::testing::Test {
  DataGame data;
  // The launch itself reads the level file and then drops the writable copy. So the log is cleared
  // to hold only what the test causes, and the test's first read starts from the shipped text
  // again.
  Game& launch(const std::string& text) {
    data.shipped.write("levels.ini", text);
    Game& game = data.launch();
    game.log.clear();
    game.state.current_level = 1;
    return game;
  }
  // Colours are numbered from 1, so slot 0 is skipped. A colour without a goal holds -1.
  std::vector<int> goals() {
    const auto& g = data.game().state.level_blocks_to_match;
    return {g.begin() + 1, g.end()};
  }
};

TEST_F(LevelTest, ReadsEveryKeyOfTheCurrentLevel) {
  GameState& s = launch(level_file("level_grid=\"4x9\"\nlevel_time=\"60\"\nlevel_moves=\"25\"\n"
                                   "level_target_score=\"4000\"\nlevel_special_shape=\"2\"\n"
                                   "level_max_bomb_blocks=\"3\"\nlevel_max_crates=\"4\"\n"
                                   "level_magic_blocks=\"2\"\nlevel_start_bombs=\"2\"\n"))
                     .state;
  s.level_score = 77;
  const BoardOffset offset = select_level_setup(data.game());
  EXPECT_EQ(s.level_grid, "4x9");
  EXPECT_EQ(s.across, 4);
  EXPECT_EQ(s.down, 9);
  EXPECT_EQ(offset.x, 0);
  EXPECT_EQ(offset.y, 0);
  EXPECT_EQ(s.level_time, 60);
  EXPECT_EQ(s.level_moves, 25);
  EXPECT_EQ(s.level_target_score, 4000);
  EXPECT_EQ(s.level_special_shape, 2);
  EXPECT_EQ(s.level_max_bomb_blocks, 3);
  EXPECT_EQ(s.level_max_crates, 4);
  EXPECT_EQ(s.level_magic_blocks, 2);
  EXPECT_EQ(s.level_start_bombs, 2);
  EXPECT_EQ(s.level_blocks_match_it, 0);
  EXPECT_EQ(s.level_score, 0);
}

void expect_defaults(const GameState& s) {
  EXPECT_EQ(s.level_grid, "7x8");
  EXPECT_EQ(s.across, 7);
  EXPECT_EQ(s.down, 8);
  EXPECT_EQ(s.level_time, -1);
  EXPECT_EQ(s.level_moves, -1);
  EXPECT_EQ(s.level_target_score, 999);
  EXPECT_EQ(s.level_special_shape, -99);
  EXPECT_EQ(s.level_max_bomb_blocks, -1);
  EXPECT_EQ(s.level_max_crates, -1);
  EXPECT_EQ(s.level_magic_blocks, -1);
  EXPECT_EQ(s.level_start_bombs, -1);  // an older file: Start places by chance, as before
  EXPECT_EQ(s.level_blocks_match_it, 0);
  for (int colour = 1; colour <= 6; ++colour) EXPECT_EQ(s.level_blocks_to_match[colour], -1);
}

TEST_F(LevelTest, MissingSectionsKeysAndUnusableValuesTakeTheDefaults) {
  // A refused grid falls back as a whole, not one side at a time: 7x10 has a good width, yet the
  // result is 7x8 and not 7 by something else. In the offset tables, 6x5 would be shifted by 192
  // and 128, and 7x10 by -64 downwards.
  const std::string files[] = {
      kMarker,                                            // no section "1"
      level_file("level_moves=\"lots\"\nlevel_time=\n"),  // not numbers
      level_file("level_grid=\"0x8\"\n"),                 // unusable board sizes
      level_file("level_grid=\"100x100\"\n"),
      level_file("level_grid=\"seven\"\n"),
      level_file("level_grid=\"6x5\"\n"),  // an offset off the cell grid
      level_file("level_grid=\"7x10\"\n"),
      level_file("level_grid=\"8x8\"\n"),  // off the right edge
      level_file("level_grid=\"2x2\"\n"),  // no room for a move
      level_file("level_grid=\"1x3\"\n"),
  };
  for (const std::string& text : files) {
    Game& game = launch(text);
    select_level_setup(game);
    SCOPED_TRACE(text);
    expect_defaults(game.state);
  }
}

TEST_F(LevelTest, ABoardSizeThatCannotBeUsedIsReadAsTheDefaultWithOneLogLine) {
  Game& game = launch(level_file("level_grid=\"7x11\"\n"));
  game.log.clear();
  select_level_setup(game);
  const auto& lines = game.log.lines();
  // Searched among all lines, because decoding and encoding the file log lines of their own during
  // the same read.
  EXPECT_EQ(std::ranges::count(lines, "level_grid \"7x11\" is no usable board, read as 7x8"), 1);
  // These sit next to refused sizes: 1x4 is one row more than 1x3, 3x2 one column more than 2x2,
  // and 7x9 one row less than 7x10.
  for (const char* usable : {"1x4", "4x9", "3x2", "7x7", "7x9"}) {
    select_level_setup(launch(level_file("level_grid=\"" + std::string(usable) + "\"\n")));
    EXPECT_EQ(data.game().state.level_grid, usable);
  }
}

TEST(LevelSettings, BoardOffsetFollowsTheSizeTables) {
  const int sizes[] = {4, 5, 6, 7, 8, 9, 10, 11, 12};
  const int x[] = {0, 256, 192, 0, 0, 0, 64, 64, 0};
  const int y[] = {0, 128, 64, 0, 0, 0, -64, -64, 0};
  // The other side is held at 7, whose offset is 0 on both axes. The tables differ by axis, for
  // example 10 across gives 64 but 10 down gives -64, so mixing up the two arguments fails here.
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(board_offset(sizes[i], 7).x, x[i]) << sizes[i];
    EXPECT_EQ(board_offset(7, sizes[i]).y, y[i]) << sizes[i];
  }
  EXPECT_EQ(board_offset(10, 9).x, 64);
  EXPECT_EQ(board_offset(10, 9).y, 0);
}

TEST_F(LevelTest, ColourGoalsKeepTheirCountsOnShuffledColours) {
  struct Case {
    const char* list;
    std::vector<int> counts;  // the goals set, in any order
  };
  // The counts are listed in ascending order because the result is sorted before the comparison;
  // which colour receives which count is random.
  const Case cases[] = {
      {"12", {12}},
      {"5,5,5", {5, 5, 5}},
      {"0,7", {0, 7}},
      {"1,2,3,4,5,6", {1, 2, 3, 4, 5, 6}},
      {"1,2,3,4,5,6,7,8", {1, 2, 3, 4, 5, 6}},  // past six colours the rest is ignored
      {"4,x", {4}},                             // a field that is not a number sets no goal
      {"", {}},                                 // nor does a list without numbers
  };
  for (const Case& c : cases) {
    Game& game = launch(level_file(std::string("level_block_matches=\"") + c.list + "\"\n"));
    load_level_settings(game);
    std::vector<int> set;
    for (const int goal : goals()) {
      // Only -1 means no goal. A goal of 0 is a real one, so "0,7" must give two entries.
      if (goal != -1) set.push_back(goal);
    }
    std::ranges::sort(set);
    EXPECT_EQ(set, c.counts) << c.list;
    // This is a switch and not a number of goals: it is 1 for one goal as well as for six.
    EXPECT_EQ(game.state.level_blocks_match_it, c.counts.empty() ? 0 : 1);
  }
}

TEST_F(LevelTest, ColourGoalsMayFallOnOtherColoursAtTheNextRead) {
  Game& game = launch(level_file("level_block_matches=\"9\"\n"));
  std::set<std::vector<int>> seen;
  for (int read = 0; read < 40; ++read) {
    load_level_settings(game);
    seen.insert(goals());
  }
  // One goal can sit on any of six colours, which allows six arrangements; a seventh would mean
  // that a read lost, changed or doubled the goal. More than one shows that the colours are drawn
  // anew at each read.
  EXPECT_GT(seen.size(), 1u);
  EXPECT_LE(seen.size(), 6u);
}

TEST_F(LevelTest, ReadsWorkFromEitherFormAndLeaveTheCopyEncoded) {
  const std::string plain = level_file("level_moves=\"25\"\n");
  for (const std::string& shipped : {plain, base64_encode(plain)}) {
    Game& game = launch(shipped);
    // The first read meets the shipped form, and the next two meet the encoded copy that the read
    // before them left behind.
    for (int read = 0; read < 3; ++read) {
      // Cleared so that the 25 below must come from this read and not from the launch or an
      // earlier round.
      game.state.level_moves = 0;
      select_level_setup(game);
      EXPECT_EQ(game.state.level_moves, 25);
      EXPECT_EQ(data.written("levels.ini"), base64_encode(plain));
    }
    EXPECT_EQ(testing::read_file(data.shipped.path() + "/levels.ini"), shipped);
  }
}

TEST_F(LevelTest, LogsTheDecodeReadReEncodeCycle) {
  Game& game = launch(level_file(""));
  const std::string path = data.writable.path() + "/levels.ini";
  // The first read finds plain text, so it logs "already decrypted" and then the three encoding
  // lines. The second finds the encoded copy and logs three decoding lines, "decrypted" and three
  // encoding lines, which makes eleven in all.
  load_level_settings(game);
  load_level_settings(game);
  EXPECT_EQ(game.log.lines(), (Lines{
                                  "already decrypted",
                                  "Starting the encrypt_file function... file_dir=" + path,
                                  "File closed.",
                                  "Encryption successful!",
                                  "Starting the decrypt_file function... file_dir=" + path,
                                  "File closed.",
                                  "Decryption successful!",
                                  "decrypted",
                                  "Starting the encrypt_file function... file_dir=" + path,
                                  "File closed.",
                                  "Encryption successful!",
                              }));
}

TEST_F(LevelTest, AMissingFileGivesTheDefaultsAndWritesNothing) {
  // Launched without the helper, which would ship a level file.
  Game& game = data.launch();
  game.log.clear();
  select_level_setup(game);
  expect_defaults(game.state);
  EXPECT_FALSE(game.storage.exists("levels.ini"));
  const std::string path = data.writable.path() + "/levels.ini";
  // A failed decode does not end the cycle: the encoding step still runs and stops at the missing
  // file too.
  EXPECT_EQ(game.log.lines(), (Lines{
                                  "Starting the decrypt_file function... file_dir=" + path,
                                  "File does NOT exists, exiting...",
                                  "Starting the encrypt_file function... file_dir=" + path,
                                  "File does NOT exists, exiting...",
                              }));
}

TEST_F(LevelTest, ADamagedFileGivesTheDefaultsOfAMissingOneAndIsNotOverwritten) {
  const std::string good = base64_encode(level_file("level_moves=\"25\"\n"));
  const std::string damaged[] = {
      "[1]\nlevel_moves=\"25\"\n",               // plain but without the marker
      std::string("\x89PNG\r\n\x1a\n\0\0", 10),  // binary
      "%%% not base64 %%%",
  };
  for (const std::string& text : damaged) {
    Game& game = launch(text);
    // The launch has dropped the writable copy, so the damaged text is put there directly. The
    // last check then shows whether the read touched it.
    data.writable.write("levels.ini", text);
    select_level_setup(game);
    SCOPED_TRACE(text);
    expect_defaults(game.state);
    EXPECT_EQ(data.written("levels.ini"), text);
  }
  // Base64 that decodes to something without the marker: a truncated file (the marker is
  // the last section), or the encoding of binary bytes.
  for (const std::string& text :
       {good.substr(0, good.size() / 2 / 4 * 4), base64_encode(std::string("\0\1\2\3", 4))}) {
    // The cut length is rounded down to whole groups of four characters, so the half file is still
    // valid Base64 and fails only for want of the marker. With 100 characters, 100 / 2 is 50, 50 /
    // 4 is 12, and 48 are kept.
    Game& game = launch(text);
    select_level_setup(game);
    SCOPED_TRACE(text);
    expect_defaults(game.state);
    EXPECT_EQ(data.written("levels.ini"), text);  // decoded and encoded back as it was
  }
}

TEST_F(LevelTest, LaunchReadsTheCurrentLevelThenDropsTheWritableCopy) {
  data.shipped.write("levels.ini", "[3]\nlevel_moves=\"7\"\n" + kMarker);
  data.writable.write("levels.ini", "[3]\nlevel_moves=\"9\"\n" + kMarker);  // an earlier run's
  {
    DataGame earlier;  // saved progress at level 3, written by the game itself
    earlier.launch().state.level = 3;
    save_game_settings(earlier.game());
    // Launch takes the current level from this file; without it the level would be 1 and section 3
    // would not be read.
    data.writable.write("settings.ini", earlier.written("settings.ini"));
  }
  Game& game = data.launch();
  EXPECT_EQ(game.state.current_level, 3);
  EXPECT_EQ(game.state.level_moves, 9);  // the launch read may still come from the copy
  // Dropping the copy keeps level data of an earlier run from hiding newly shipped data: the next
  // read gives 7 and no longer 9.
  EXPECT_FALSE(game.storage.has_writable_copy("levels.ini"));
  select_level_setup(game);
  EXPECT_EQ(game.state.level_moves, 7);
}

// Two games on one folder read the reader's defaults for a share of their loads (a target of
// 999 and no limit: a level that is never judged): one read the copy between the other's
// decode and its re-encode, and re-encoding an encoded copy spoiled it for every later load.
// Each load now works from one read of the file.
TEST_F(LevelTest, AnotherProcessRewritingTheCopyMeanwhileNeverGivesTheDefaults) {
  const std::string plain = level_file("level_moves=\"25\"\nlevel_target_score=\"4321\"\n");
  Game& game = launch(base64_encode(plain));
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    GameConfig config;  // its own game over the same folders
    config.asset_dir = data.shipped.path();
    config.data_dir = data.writable.path();
    SilentAudio audio;
    Game rival(game_wiring(), config, audio);
    rival.state.current_level = 1;
    for (;;) load_level_settings(rival);
  }
  int defaults = 0;
  for (int read = 0; read < 400; ++read) {
    game.state.level_target_score = 0;
    load_level_settings(game);
    defaults += game.state.level_target_score != 4321;
  }
  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);
  EXPECT_EQ(defaults, 0);
  // The rival may die between storing the decoded copy and encoding it again; the next load
  // still finds a file it reads whole and stores it encoded.
  load_level_settings(game);
  EXPECT_EQ(game.state.level_target_score, 4321);
  EXPECT_EQ(data.written("levels.ini"), base64_encode(plain));
}

}  // namespace
}  // namespace bonbonia
