// The settings file as other programs and accidents leave it: a byte-order mark, a file that
// cannot be read, damaged values, temporary files of killed saves.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/data_fixture.h"
#include "data/saved_progress.h"
#include "data/scrambler.h"
#include "data/settings_tool.h"

namespace bonbonia {
namespace {

using testing::DataGame;
namespace fs = std::filesystem;

// Writes settings files by hand, starts the game or the show command on them, and checks what is
// loaded, what is logged and what stays on disk. entry gives one line in the stored form, with the
// value scrambled and quoted. lines_naming counts the log lines that contain a text, so a test can
// also tell how often a problem was reported. The file has to be in place before launch, because
// the start already loads settings.
std::string entry(const std::string& key, const std::string& plain) {
  return key + "=\"" + encrypt(plain) + "\"\n";
}

int lines_naming(const Game& game, const std::string& text) {
  const auto& lines = game.log.lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(text) != std::string::npos;
  }));
}

TEST(SettingsFile, AByteOrderMarkIsReadPastAndKept) {
  // The three mark bytes stand directly before the section header, so a reader that doesn't skip
  // them would not recognise the header line.
  DataGame data;
  data.writable.write("settings.ini", "\xEF\xBB\xBF[settings]\n" + entry("level", "5") +
                                          entry("coins", "30") + entry("level2", "3/700"));
  Game& game = data.launch();
  load_gamelevel_info(game);
  EXPECT_EQ(game.state.level, 5);
  EXPECT_EQ(game.state.coins, 30);
  EXPECT_EQ(game.state.level_status[2], 3);
  // Saving one key writes the file again. The mark must still come first, and level2, which this
  // save doesn't touch, must keep its value.
  save_coins(game, 5);
  const std::string saved = data.written("settings.ini");
  EXPECT_TRUE(saved.starts_with("\xEF\xBB\xBF[settings]\n")) << saved;
  EXPECT_NE(saved.find(entry("level2", "3/700")), std::string::npos);
}

// A file there that cannot be read must not be taken for a fresh start: saving over it would
// leave only the saved keys of the player's whole progress.
TEST(SettingsFile, AFileThatCannotBeReadIsLoggedAndNeverWrittenOver) {
  struct Case {
    const char* name;
    bool (*make_unreadable)(const std::string& path);  // false: cannot be made here
  };
  const Case cases[] = {
      {"a folder in its place", [](const std::string& path) { return fs::create_directory(path); }},
      {"no permission to read",
       [](const std::string& path) {
         const std::string progress = "[settings]\n" + entry("level", "9");
         std::ofstream(path) << progress;
         // Mode 0200 leaves the owner write permission only, so a save that just opened the file
         // for writing would succeed and wipe it. access then tells whether reading is really
         // refused.
         return chmod(path.c_str(), 0200) == 0 && access(path.c_str(), R_OK) != 0;
       }},
  };
  for (const Case& c : cases) {
    DataGame data;
    const std::string path = data.writable.path() + "/settings.ini";
    if (!c.make_unreadable(path)) continue;  // root reads everything
    Game& game = data.launch();
    load_game_settings(game);
    EXPECT_EQ(game.state.level, 1) << c.name;
    // At least one line, because the start may have logged the same problem before this load.
    EXPECT_GE(lines_naming(game, "Cannot read"), 1) << c.name;
    game.state.level = 2;
    save_game_settings(game);
    save_coins(game, 10);
    EXPECT_EQ(lines_naming(game, "Could not save"), 2) << c.name;
    // Reading is allowed again only to compare the contents: level must still be 9, not the 2 set
    // above. The folder case has no contents to compare.
    chmod(path.c_str(), 0600);
    if (fs::is_regular_file(path)) {
      EXPECT_EQ(data.written("settings.ini"), "[settings]\n" + entry("level", "9")) << c.name;
    }
    std::ostringstream out, err;
    chmod(path.c_str(), 0200);
    EXPECT_EQ(run_show_settings(data.writable.path(), out, err), 1) << c.name;
    EXPECT_NE(err.str().find("cannot read"), std::string::npos) << c.name << err.str();
  }
}

// A file the game saved always holds entries: one in which none can be found is damaged, and
// reads as new progress. It did so without a word in the debug log.
TEST(SettingsFile, AFileWithoutASingleEntryIsLoggedAsDamaged) {
  const std::string cut = "[settings]\n" + entry("level", "5");
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"only the header", "[settings]\n"},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"no header", entry("level", "5") + entry("coins", "30")},
      {"NUL bytes", std::string(64, '\0')},
      {"a cut key", cut.substr(0, cut.find('='))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DataGame data;
    data.writable.write("settings.ini", c.text);
    Game& game = data.launch();
    game.log.clear();
    load_gamelevel_info(game);
    EXPECT_EQ(game.state.level, 1);
    EXPECT_EQ(lines_naming(game, "holds no [settings] entry; progress reads as new"), 1);
  }
}

// Lines that end in a lone CR, as old Mac editors write them, are lines: the progress is read,
// and a save keeps those line ends.
TEST(SettingsFile, LinesEndingInACarriageReturnAloneAreRead) {
  DataGame data;
  std::string progress = "[settings]\n" + entry("level", "5") + entry("coins", "30");
  std::replace(progress.begin(), progress.end(), '\n', '\r');
  data.writable.write("settings.ini", progress);
  Game& game = data.launch();
  load_gamelevel_info(game);
  EXPECT_EQ(game.state.level, 5);
  EXPECT_EQ(game.state.coins, 30);
  save_coins(game, 10);
  const std::string saved = data.written("settings.ini");
  EXPECT_EQ(saved.find('\n'), std::string::npos) << saved;
  EXPECT_NE(saved.find("coins=\"" + encrypt("40") + "\"\r"), std::string::npos) << saved;
}

TEST(SettingsFile, DamagedValuesReadAsDefaultsWithOneLogLineEachAndShowAsInvalid) {
  DataGame data;
  // level, music and level3 unscramble properly but hold values that are not accepted, while coins
  // is not scrambled text at all. score and level4 are good entries among them and must survive.
  data.writable.write("settings.ini", "[settings]\n" + entry("level", "999") + entry("music", "7") +
                                          "coins=\"@@garbage\"\n" + entry("score", "1200") +
                                          entry("level3", "9/100") + entry("level4", "2/450"));
  Game& game = data.launch();
  game.log.clear();  // the start's own loads
  load_gamelevel_info(game);
  load_game_settings(game);
  EXPECT_EQ(game.state.level, 1);
  EXPECT_EQ(game.state.music_enabled, 1);
  EXPECT_EQ(game.state.coins, 0);
  EXPECT_EQ(game.state.game_score, 1200);
  EXPECT_EQ(game.state.level_status[3], 0);
  EXPECT_EQ(game.state.level_status[4], 2);
  // level was read by both loads; each other key once.
  EXPECT_EQ(lines_naming(game, ": level holds a damaged value"), 2);
  for (const char* key : {"music", "coins", "level3"}) {
    EXPECT_EQ(lines_naming(game, std::string(key) + " holds a damaged value"), 1) << key;
  }
  // Good values must not be reported along with their damaged neighbours.
  EXPECT_EQ(lines_naming(game, "score holds"), 0);
  EXPECT_EQ(lines_naming(game, "level4 holds"), 0);

  std::ostringstream out, err;
  EXPECT_EQ(run_show_settings(data.writable.path(), out, err), 0);
  // The added newline lets the first printed key be found as "\nlevel = " like the others, and
  // ties each search to the start of a line.
  const std::string shown = std::string(1, '\n').append(out.str());
  for (const std::string key : {"level", "music", "coins", "level3"}) {
    EXPECT_NE(shown.find("\n" + key + " = INVALID"), std::string::npos) << shown;
  }
  EXPECT_NE(shown.find("\nscore = 1200\n"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\nlevel4 = 2/450\n"), std::string::npos) << shown;
}

// Run by the real program: a start clears what killed saves left, and nothing of a running one.
TEST(SettingsFile, AStartRemovesTemporaryFilesOfProcessesThatAreGone) {
  // A child that exits at once and is waited for leaves a process id that no longer runs. Without
  // the wait it would remain as a zombie and its id would still exist.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  testing::TempDir dir;
  const std::string stale = testing::temporary_path(dir.path(), "settings.ini", gone);
  // The test's own process stays alive while the command runs, so this file stands for the save of
  // a running game.
  const std::string running = testing::temporary_path(dir.path(), "settings.ini", getpid());
  // notes.tmp shares only the ending with the temporary saves, so it shows that the ending alone
  // doesn't get a file removed.
  for (const std::string& path : {stale, running, dir.path() + "/notes.tmp"}) {
    std::ofstream(path) << "half a save";
  }
  const std::string command = std::string(BONBONIA_BINARY) + " --headless --frames 1 --data-dir " +
                              dir.path() + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(dir.path() + "/notes.tmp"));
}

}  // namespace
}  // namespace bonbonia
