// The maintainer's commands for a player's save.
#include "data/settings_tool.h"

#include <gtest/gtest.h>

#include <sstream>

#include "data/data_fixture.h"
#include "data/saved_progress.h"
#include "data/scrambler.h"

namespace bonbonia {
namespace {

using testing::DataGame;

// Runs the show, scramble and unscramble commands on string streams and checks their status,
// output and errors. The save shown comes from the game itself, with lines added by hand.
TEST(SettingsTool, ShowSettingsPrintsEveryEntryAsTheGameReadsIt) {
  DataGame data;
  GameState& s = data.launch().state;
  s.level = 4;
  s.level_score = 900;
  s.coins = 12;
  s.game_score = 900;
  // The call names level 4, but the stars go to the level before it: level3 = 2/900, with 900 from
  // level_score.
  save_gamelevel_info(data.game(), 4, 2);
  // music is stored plain and sound scrambled, yet both print as plain values. The note line
  // prints nothing.
  data.writable.write("settings.ini", data.written("settings.ini") + "music=\"1\"\nsound=\"" +
                                          encrypt("0") + "\"\n; note\n");
  std::ostringstream out, err;
  EXPECT_EQ(run_show_settings(data.writable.path(), out, err), 0);
  EXPECT_EQ(out.str(),
            "level = 4\nlevel3 = 2/900\nscore = 900\ncoins = 12\nmusic = 1\nsound = 0\n");
  EXPECT_EQ(err.str(), "");
}

TEST(SettingsTool, ShowSettingsWithoutAFileSaysSoAndFails) {
  const testing::TempDir empty;
  std::ostringstream out, err;
  EXPECT_EQ(run_show_settings(empty.path(), out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("no settings.ini"), std::string::npos);
}

TEST(SettingsTool, ScrambleAndUnscrambleUseTheBuildKey) {
  for (const std::string text : {"3/900", "a b;c#\"", ""}) {
    std::ostringstream scrambled, plain;
    EXPECT_EQ(run_scramble(text, scrambled), 0);
    EXPECT_EQ(scrambled.str(), encrypt(text) + "\n");
    EXPECT_EQ(run_unscramble(encrypt(text), plain), 0);
    EXPECT_EQ(plain.str(), text + "\n");
  }
}

}  // namespace
}  // namespace bonbonia
