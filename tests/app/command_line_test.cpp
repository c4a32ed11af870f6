// The game's command line, run as a player or a maintainer would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/test_game.h"

namespace bonbonia {
namespace {

// status is the exit code that came back through the shell, or -1 when it ended by a signal; a
// crash therefore does not pass for the 0, 1 or 2 the tests expect.
struct RunResult {
  int status;
  std::string output;  // standard output and error together
};

// `environment` goes before the binary: "env -u DISPLAY", say.
RunResult run(const std::string& arguments, const std::string& environment = "") {
  // The shell that popen starts splits this line, so callers quote for it: '' in a test's
  // arguments arrives as one empty argument. The redirection sends the error output into the same
  // pipe.
  const std::string command =
      environment + " " + std::string(BONBONIA_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 512> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  // Comes after the loop has read to the end of the output; closing sooner could cut the program
  // off while it still writes.
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string read_file(const std::string& path) {
  // A file that cannot be opened yields an empty string, not an error, so callers see it as a
  // failed comparison.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Width and height from a PNG's header.
std::pair<uint32_t, uint32_t> png_size(const std::string& png) {
  // Goes through uint8_t first because char may be signed: the bytes 00 00 02 D0 give 2 * 256 +
  // 208 = 720, while a sign-extended D0 would spoil the upper bytes.
  auto be32 = [&](size_t at) {
    return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
           (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
  };
  // The size check covers the last byte read, at 20 + 3 = 23. The name is compared from index 1,
  // past the signature's first byte, which is not a letter. {0, 0} matches no real picture.
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
  return {be32(16), be32(20)};
}

TEST(CommandLine, HelpListsTheOptionsHowToPlayAndWhereProgressIsKept) {
  const RunResult r = run("--help");
  EXPECT_EQ(r.status, 0);
  for (const char* text :
       {"--headless", "--frames", "--seed", "--screenshot", "--data-dir", "--script", "--version",
        "How to play", "Drag a sweet onto a neighbour", "Escape", "F9", "screen01.png",
        "Progress and screenshots are kept in", "~/.local/share/bonbonia/", "XDG_DATA_HOME"}) {
    EXPECT_NE(r.output.find(text), std::string::npos) << text;
  }
  const RunResult version = run("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.output.starts_with("bonbonia ")) << version.output;
}

TEST(CommandLine, ABadOptionOrValueIsOneLineAndExitTwo) {
  for (const char* args :
       {"--bogus", "--frames -3 --headless", "--frames x --headless", "--seed",
        "--screenshot out.png",
        // Each of these was once taken without a word, doing something else than asked.
        "--scramble 1 --unscramble 2", "--scramble --headless", "--unscramble --show-settings",
        "--headless --screenshot ''", "--headless --script ''", "--headless --seed ''",
        "--headless --data-dir ''", "--headless --frames 0x10", "--headless --seed 0b11"}) {
    const RunResult r = run(args);
    EXPECT_EQ(r.status, 2) << args;
    // Counting line breaks catches both silence and a full help text after the error.
    EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << args << ": " << r.output;
  }
}

// Without a display a window run would go on unseen: it stops at once instead.
TEST(CommandLine, AWindowWithoutADisplayStopsAtOnceWithOneLine) {
  testing::TempDir dir;
  // The three variables are removed so that a developer's own desktop cannot supply a window.
  // Should the program run on, timeout kills it after 20 seconds and the status is no longer 2.
  const std::string no_display =
      "timeout -s KILL 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
  for (const std::string& args :
       {"--data-dir " + dir.path(),
        "--replay " + std::string(BONBONIA_SOURCE_DIR) + "/tests/devtools/replays/level1.replay"}) {
    const RunResult r = run(args, no_display);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.output, "no display: use --headless or set DISPLAY\n") << args;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));  // nothing started, nothing written
  // The same environment with --headless succeeds, which shows that the refusal concerns the
  // window and not the missing variables as such.
  EXPECT_EQ(run("--headless --frames 1", no_display).status, 0);
}

// Without a sound card ALSA writes eight lines of its own: only the debug log lets them through.
TEST(CommandLine, TheSoundLibrarysComplaintsNeedTheDebugLog) {
  testing::TempDir dir;
  // The dummy video driver gives a window without a screen, while sound is forced to ALSA so that
  // its failure can be seen where there is no card.
  const std::string window = "timeout -s KILL 60 env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa";
  const std::string args = "--frames 30 --data-dir " + dir.path();
  const RunResult quiet = run(args, window);
  ASSERT_EQ(quiet.status, 0) << quiet.output;
  EXPECT_EQ(quiet.output.find("ALSA lib"), std::string::npos) << quiet.output;
  // The program's own message is the sign that ALSA failed. Without it there are no complaints to
  // hide or show, and the rest is skipped.
  if (quiet.output.find("no sound: ALSA") == std::string::npos) GTEST_SKIP() << "a sound card";
  EXPECT_EQ(std::count(quiet.output.begin(), quiet.output.end(), '\n'), 1) << quiet.output;
  const RunResult told = run(args + " --debug-log", window);
  EXPECT_NE(told.output.find("ALSA lib"), std::string::npos) << told.output;
}

// The window opens where the last run left it, and the place is kept again when it closes.
TEST(CommandLine, AWindowRunKeepsTheWindowsPlaceInTheDataFolder) {
  testing::TempDir dir;
  const std::string place = dir.path() + "/window.ini";
  const std::string window = "timeout -s KILL 60 env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";
  ASSERT_EQ(run("--frames 5 --data-dir " + dir.path(), window).status, 0);
  EXPECT_NE(read_file(place).find("width=\"366\""), std::string::npos) << read_file(place);
  // The values go in without quotes and are looked for with them below, so the check passes only
  // if the run read the file and wrote it anew.
  dir.write("window.ini", "[window]\nx=10\ny=20\nwidth=400\nheight=700\n");
  ASSERT_EQ(run("--frames 5 --data-dir " + dir.path(), window).status, 0);
  for (const char* entry : {"x=\"10\"", "y=\"20\"", "width=\"400\"", "height=\"700\""}) {
    EXPECT_NE(read_file(place).find(entry), std::string::npos) << entry << read_file(place);
  }
}

TEST(CommandLine, HeadlessScreenshotIsA720By1280Png) {
  testing::TempDir dir;
  const std::string png = dir.path() + "/out.png";
  const RunResult r =
      run("--headless --frames 120 --seed 4 --data-dir " + dir.path() + " --screenshot " + png);
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(png_size(read_file(png)), (std::pair<uint32_t, uint32_t>{720, 1280}));
}

TEST(CommandLine, TheSameSeedGivesTheSameDumpByteForByte) {
  testing::TempDir dir;
  // The splash draws nothing at random: the level is where the seed shows.
  dir.write("s.txt", "level 1\nframes 130\ndump " + dir.path() + "/d.json\n");
  std::string dumps[3];
  // Runs 0 and 1 use seed 9, run 2 seed 10. All write the same d.json, so each dump is read before
  // the next run replaces it.
  for (int i = 0; i < 3; ++i) {
    const std::string seed = i < 2 ? "9" : "10";
    const RunResult r = run("--headless --script " + dir.path() + "/s.txt --seed " + seed);
    ASSERT_EQ(r.status, 0) << r.output;
    dumps[i] = read_file(dir.path() + "/d.json");
  }
  // Two missing files would also compare equal, hence this check first.
  EXPECT_FALSE(dumps[0].empty());
  EXPECT_EQ(dumps[0], dumps[1]);
  EXPECT_NE(dumps[0], dumps[2]);
}

TEST(CommandLine, ScriptStatusAndReportComeThrough) {
  testing::TempDir dir;
  dir.write("bad.txt", "level 1\nexpect moves 3\n");
  const RunResult r = run("--headless --script " + dir.path() + "/bad.txt");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("bad.txt:2: moves is 0, expected 3"), std::string::npos) << r.output;
  // Status 1 is a script that ran and failed an expectation; 2 is one that could not be read.
  EXPECT_EQ(run("--headless --script " + dir.path() + "/missing.txt").status, 2);
}

TEST(CommandLine, ScriptMistakesAreErrorsAtTheirLine) {
  testing::TempDir dir;
  struct Case {
    const char* script;
    const char* message;  // after "FILE:LINE: "
  };
  const Case cases[] = {
      {"level 1\nset coins nan\n", "2: not a number: nan"},
      {"level 1\nset coins 1e300\n", "2: 1e+300 does not fit coins"},
      {"level 1\nset coins 2.5\n", "2: 2.5 does not fit coins"},
      {"level 1\nexpect count NOSUCHKIND 0\n", "2: no entity kind NOSUCHKIND"},
      {"level 0\n", "1: level takes 1 to "},
      {"level -5\n", "1: level takes 1 to "},
      {"level 1\nswipe 7 0 left\n", "2: cell 7 0 is off the board (7 x 8)"},
      {"level 1\nswipe 0 -1 up\n", "2: cell 0 -1 is off the board"},
      {"level 1\nexpect cell 0 8 picture 1\n", "2: cell 0 8 is off the board"},
  };
  for (const Case& c : cases) {
    dir.write("s.txt", c.script);
    const std::string file = dir.path() + "/s.txt";
    const RunResult r = run("--headless --script " + file);
    EXPECT_EQ(r.status, 2) << c.script;
    // rfind with position 0 tests for a prefix, so a message may stop short: "level takes 1 to "
    // leaves the highest level open.
    EXPECT_EQ(r.output.rfind(file + ":" + c.message, 0), 0u) << c.script << r.output;
  }
  // A folder is no script: it used to run as an empty one and pass.
  const RunResult folder = run("--headless --script " + dir.path());
  EXPECT_EQ(folder.status, 2);
  EXPECT_EQ(folder.output.rfind(dir.path() + ":0: cannot read the script", 0), 0u) << folder.output;
}

TEST(CommandLine, AScriptThatRanSaysHowMuchItDid) {
  testing::TempDir dir;
  dir.write("s.txt", "level 1\nframes 10\nexpect current_level 1\nexpect moves 999\n");
  const RunResult r = run("--headless --script " + dir.path() + "/s.txt");
  EXPECT_EQ(r.status, 1);
  // The expects count as commands too: level, frames, expect and expect make 4, and only the one
  // on current_level holds.
  EXPECT_NE(r.output.find("\n4 commands, 1 expects held, "), std::string::npos) << r.output;
  // level runs one frame, frames ten.
  EXPECT_TRUE(r.output.ends_with(" 11 frames\n")) << r.output;
}

// The shipped example scripts are scenarios of their own: each must hold.
TEST(CommandLine, EveryScriptInTheScenarioFolderHolds) {
  int scripts = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(BONBONIA_SOURCE_DIR) + "/tests/scenarios")) {
    if (entry.path().extension() != ".txt") continue;
    ++scripts;
    const RunResult r = run("--headless --script " + entry.path().string());
    EXPECT_EQ(r.status, 0) << entry.path() << ": " << r.output;
  }
  // An empty folder would otherwise pass without a single run.
  EXPECT_GT(scripts, 0);
}

TEST(CommandLine, SupportStaffCanScrambleUnscrambleAndReadASave) {
  const RunResult scrambled = run("--scramble 1234");
  ASSERT_EQ(scrambled.status, 0);
  // Drops the line break, so that the value can go back into a command and into the settings file.
  const std::string stored = scrambled.output.substr(0, scrambled.output.find('\n'));
  EXPECT_NE(stored, "1234");
  // The quotes keep the shell from acting on characters of the scrambled text.
  const RunResult plain = run("--unscramble '" + stored + "'");
  EXPECT_EQ(plain.status, 0);
  EXPECT_EQ(plain.output, "1234\n");
  testing::TempDir dir;
  dir.write("settings.ini", "[settings]\ncoins=\"" + stored + "\"\n");
  const RunResult shown = run("--show-settings --data-dir " + dir.path());
  EXPECT_EQ(shown.status, 0) << shown.output;
  EXPECT_EQ(shown.output, "coins = 1234\n");
  EXPECT_EQ(run("--show-settings --data-dir " + dir.path() + "/nowhere").status, 1);
}

}  // namespace
}  // namespace bonbonia
