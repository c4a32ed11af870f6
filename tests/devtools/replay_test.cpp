// Recorded games: the text format, the tutorial replays kept here, and the divergence report.
#include "devtools/replay.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/game.h"
#include "engine/audio.h"
#include "scenes/game_wiring.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

// A file that cannot be opened gives an empty string, not an error, so callers notice it only when
// the text is parsed or compared.
std::string read_file(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Recording tutorial_replay(int level) {
  const std::string path = std::string(BONBONIA_SOURCE_DIR) + "/tests/devtools/replays/level" +
                           std::to_string(level) + ".replay";
  std::string error;
  std::optional<Recording> r = read_recording(read_file(path), error);
  // The function returns a value, so a fatal assertion cannot be used here. A bad file is reported
  // and an empty Recording goes back, which callers have to expect.
  EXPECT_TRUE(r) << path << ": " << error;
  return r.value_or(Recording{});
}

// Plays a recording into a fresh game made as the recording says.
ReplayVerdict play_back(const Recording& r) {
  // The game is handed the audio object, so audio is declared first and therefore destroyed after
  // it.
  SilentAudio audio;
  GameConfig config;
  config.seed = r.seed;
  config.asset_dir = BONBONIA_ASSET_DIR;
  Game game(game_wiring(), config, audio);
  Replayer replayer(game, r);
  // Each step does its work inside the condition and returns false at the end of the recording, so
  // the body stays empty. The verdict is asked for only after that.
  while (replayer.step()) {
  }
  return replay_verdict(r, replayer);
}

TEST(Replay, EveryTutorialReplayReachesItsRecordedStateHash) {
  for (int level : {1, 2, 3, 4, 5, 6, 7, 9, 11, 12}) {
    const Recording r = tutorial_replay(level);
    // An unreadable file arrives here as a recording with no events; stopping keeps it from being
    // played as if it were a real game.
    ASSERT_FALSE(r.events.empty()) << level;
    const ReplayVerdict v = play_back(r);
    EXPECT_TRUE(v.matched) << "level " << level << ": " << v.message;
  }
}

TEST(Replay, AGameThatGoesAnotherWayReportsTheFrameItDivergedAt) {
  // Moving one swipe's release elsewhere stands in for a rule that changed since the recording.
  Recording r = tutorial_replay(3);
  // The first release after frame 1000 is taken, so the change falls inside a game already under
  // way and leaves the earlier frames as recorded.
  auto swipe = std::find_if(r.events.begin(), r.events.end(), [](const RecordedEvent& e) {
    return e.input.type == InputEvent::Type::release && e.frame > 1000;
  });
  ASSERT_NE(swipe, r.events.end());
  const int64_t changed_at = swipe->frame;
  const InputEvent& press = std::prev(swipe)->input;
  // The mirroring below is only right if the event just before the release is the press of the
  // same swipe.
  ASSERT_EQ(press.type, InputEvent::Type::press);
  // The release is mirrored through the press point: a press at x 200 released at 260 becomes a
  // release at 2 * 200 - 260 = 140. The swipe keeps its length and points the opposite way.
  swipe->input.x = 2 * press.x - swipe->input.x;  // the swipe turned the other way
  swipe->input.y = 2 * press.y - swipe->input.y;
  const ReplayVerdict v = play_back(r);
  EXPECT_FALSE(v.matched);
  const std::string prefix = "replay diverged at frame ";
  ASSERT_EQ(v.message.rfind(prefix, 0), 0u) << v.message;
  // The number parser stops at the first character that is not a digit, so any text after the
  // frame number does no harm.
  const int64_t at = std::stoll(v.message.substr(prefix.size()));
  EXPECT_GT(at, changed_at);
  EXPECT_LE(at, changed_at + 20);  // within the first checkpoints after the change
}

TEST(Replay, WritingAndReadingKeepEverything) {
  Recording r;
  r.seed = 77;
  r.level = 4;
  r.writable = true;
  r.developer = 1;
  r.desktop_services = true;
  r.platform = "ios";
  r.ads = false;
  // The contents hold a line break, a control byte and a byte above 127, none of which could stand
  // as they are in a format read line by line.
  r.files = {{"settings.ini", "a=1\n\x01\xff"}};
  // Frames 22 and 23 each hold two events, so the order within a frame has to survive as well as
  // the frame numbers. The release at 130.5 checks that fractions are kept.
  r.events = {
      {.frame = 0, .kind = RecordedEvent::Kind::level, .input = {}, .level = 4},
      {.frame = 12, .input = {InputEvent::Type::press, 90, 270}},
      {.frame = 13, .input = {InputEvent::Type::release, 130.5, 270}},
      {.frame = 20, .input = {InputEvent::Type::key, 0, 0, InputEvent::Key::f9}},
      {.frame = 21, .input = {InputEvent::Type::right_release, 5, 6}},
      {.frame = 22, .input = {InputEvent::Type::key, 0, 0, InputEvent::Key::enter}},
      {.frame = 22, .input = {.type = InputEvent::Type::pad, .pad = InputEvent::Pad::start}},
      {.frame = 23, .input = {.type = InputEvent::Type::focus_lost}},
      {.frame = 23, .input = {InputEvent::Type::key, 0, 0, InputEvent::Key::pause}},
  };
  // The second hash has its top bit set and does not fit a signed 64-bit number, so it shows that
  // hashes are read as unsigned.
  r.checkpoints = {{10, 0x1234}, {20, 0xfedcba9876543210ULL}};
  r.end_frame = 25;
  r.end_hash = 42;
  std::ostringstream text;
  write_recording(r, text);
  std::string error;
  const std::optional<Recording> back = read_recording(text.str(), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->seed, 77u);
  EXPECT_EQ(back->level, 4);
  EXPECT_TRUE(back->writable);
  EXPECT_EQ(back->developer, 1);
  EXPECT_TRUE(back->desktop_services);
  EXPECT_EQ(back->platform, "ios");
  EXPECT_FALSE(back->ads);
  EXPECT_EQ(back->files, r.files);
  ASSERT_EQ(back->events.size(), r.events.size());
  for (size_t i = 0; i < r.events.size(); ++i) {
    EXPECT_EQ(back->events[i].frame, r.events[i].frame);
    EXPECT_EQ(back->events[i].kind, r.events[i].kind);
    EXPECT_EQ(back->events[i].input.type, r.events[i].input.type);
    EXPECT_EQ(back->events[i].input.x, r.events[i].input.x);
    EXPECT_EQ(back->events[i].input.key, r.events[i].input.key);
    EXPECT_EQ(back->events[i].input.pad, r.events[i].input.pad);
    EXPECT_EQ(back->events[i].level, r.events[i].level);
  }
  ASSERT_EQ(back->checkpoints.size(), 2u);
  EXPECT_EQ(back->checkpoints[1].hash, 0xfedcba9876543210ULL);
  EXPECT_EQ(back->end_frame, 25);
  EXPECT_EQ(back->end_hash, 42u);
}

TEST(Replay, DamagedFilesAreRefusedWithTheReason) {
  const std::string head = std::string(kReplayFormat) + "\nseed 3\n";
  const struct {
    std::string text;
    const char* says;
  } cases[] = {
      {"bonbonia replay 9\nend 1 0\n", "not a replay"},
      {head + "at 5 press 1 2\n", "no end line"},
      {head + "at 5 wiggle 1 2\nend 9 0\n", "line 3"},
      {head + "at 9 press 1 2\nat 5 press 1 2\nend 9 0\n", "line 4"},  // time runs backwards
      {head + "at 5 key F13\nend 9 0\n", "line 3"},
      {head + "file a.ini !!notbase64\nend 9 0\n", "line 3"},
      {head + "hash 10 xyz\nend 9 0\n", "line 3"},
      {head + "platform mac\nend 9 0\n", "line 3"},
      {head + "services cloud\nend 9 0\n", "line 3"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(read_recording(c.text, error)) << c.text;
    // Only a part of the message is compared: the reason or the line number has to be there, while
    // the rest of the wording may change.
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " said: " << error;
  }
}

TEST(Replay, RecordedFileNamesNeverLeaveTheFolder) {
  testing::TempDir dir;
  Recording r;
  // The name climbs out of the target folder, so restoring must report failure instead of writing
  // beside it.
  r.files = {{"../escaped.ini", "x"}};
  EXPECT_FALSE(restore_files(r, dir.path()));
  r.files = {{"settings.ini", "kept"}};
  ASSERT_TRUE(restore_files(r, dir.path()));
  EXPECT_EQ(read_file(dir.path() + "/settings.ini"), "kept");
}

struct GameRun {
  int status;
  std::string output;
};

GameRun run_game(const std::string& arguments) {
  // The pipe carries standard output only, so standard error is merged into it; otherwise messages
  // written there could not be checked.
  const std::string command = std::string(BONBONIA_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  // The value from pclose is a wait status and has to be decoded to give the exit code. A game
  // ended by a signal has none and is reported as -1, which matches no expected status.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(Replay, TheCommandLineSaysMatchedDivergedOrUnreadable) {
  testing::TempDir dir;
  Recording changed = tutorial_replay(5);
  // The events and hashes stay those of the old seed, so the first checkpoint, at frame 10,
  // already disagrees.
  changed.seed += 1;  // another board from the start
  std::ostringstream text;
  write_recording(changed, text);
  dir.write("changed.replay", text.str());
  dir.write("broken.replay", "hello\n");
  const std::string kept =
      std::string(BONBONIA_SOURCE_DIR) + "/tests/devtools/replays/level5.replay";
  std::string windows_lines;  // the same replay as another system's editor saves it
  // Each line feed becomes a carriage return and a line feed, and the reader must still match the
  // replay to its end.
  for (char c : read_file(kept)) windows_lines += c == '\n' ? "\r\n" : std::string(1, c);
  dir.write("crlf.replay", windows_lines);
  // The exit status tells the outcomes apart: 0 for a match, 1 for a divergence, 2 when the replay
  // cannot be used or the options are refused.
  const struct {
    std::string arguments;
    int status;
    const char* says;
  } cases[] = {
      {"--headless --replay " + kept, 0, "replay matched at frame "},
      {"--headless --replay " + dir.path() + "/changed.replay", 1, "replay diverged at frame 10"},
      {"--headless --replay " + dir.path() + "/broken.replay", 2, "not a replay"},
      {"--headless --replay " + dir.path() + "/crlf.replay", 0, "replay matched at frame "},
      {"--headless --replay " + dir.path() + "/missing.replay", 2,
       "cannot read the replay (no such file)"},
      // Read whole, it would fill the memory.
      {"--headless --replay /dev/zero", 2, "cannot read the replay (not a regular file)"},
      {"--headless --record " + dir.path() + "/x.replay", 2, "--record records a game played"},
  };
  for (const auto& c : cases) {
    const GameRun r = run_game(c.arguments);
    EXPECT_EQ(r.status, c.status) << c.arguments << ": " << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.arguments << ": " << r.output;
  }
}

// After F9 every later recording carried the screenshot (a 1 MB replay, nearly all of it the
// PNG), and the analytics log and the lock file besides: a replay keeps only what the game reads.
TEST(Replay, ARecordingCarriesOnlyTheFilesTheGameReads) {
  // The recording goes to a folder of its own, so it is not among the data files it is meant to
  // collect.
  testing::TempDir dir, out;
  for (const char* name : {"settings.ini", "game_service.txt", "reminders.txt", "screen01.png",
                           "analytics.jsonl", "levels.ini"}) {
    // All six files have the same contents, so the choice can only be made by name.
    dir.write(name, std::string("[settings]\n"));
  }
  const GameRun r =
      run_game("--record " + out.path() + "/r.replay --frames 5 --data-dir " + dir.path());
  ASSERT_EQ(r.status, 0) << r.output;
  std::string error;
  const std::optional<Recording> kept = read_recording(read_file(out.path() + "/r.replay"), error);
  ASSERT_TRUE(kept) << error;
  std::vector<std::string> names;
  for (const auto& [name, bytes] : kept->files) names.push_back(name);
  // Sorting makes the comparison independent of the order in which the recording lists its files.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"game_service.txt", "reminders.txt", "settings.ini"}));
}

}  // namespace
}  // namespace bonbonia
