// Killing the game while it saves loses at most the save in progress.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "data/data_fixture.h"
#include "data/saved_progress.h"
#include "data/scrambler.h"
#include "devtools/scenario.h"
#include "engine/ini_text.h"
#include "engine/random.h"
#include "platform/desktop_services.h"
#include "platform/stop_signals.h"
#include "scenes/game_wiring.h"
#include "scoring/score_bar.h"

namespace bonbonia {
namespace {

using testing::read_file;
using testing::TempDir;

// Saves forever; save i holds coins i, score 10 i and level i % 50 + 1, all in one file. Says
// on `ready` when its first save is whole, so a busy machine cannot starve the test of saves.
[[noreturn]] void save_until_killed(const std::string& folder, int first, int ready) {
  SilentAudio audio;
  GameConfig config;
  config.data_dir = folder;
  Game game(game_wiring(), config, audio);
  for (int i = first;; ++i) {
    game.state.coins = i;
    game.state.game_score = 10 * i;
    game.state.level = i % 50 + 1;
    game.state.level_score = i;
    save_gamelevel_info(game, game.state.level, i % 4);
    if (i == first) {
      const char byte = 1;
      (void)!write(ready, &byte, 1);
    }
  }
}

// The save the file holds, checked for being one whole save; -1 when there is no file.
int whole_save(const std::string& folder) {
  const std::string path = folder + "/settings.ini";
  if (!std::filesystem::exists(path)) return -1;
  const IniText ini(read_file(path));
  const auto plain = [&](const std::string& key) {
    return decrypt(ini.value("settings", key).value_or("missing"));
  };
  const int i = std::stoi(plain("coins"));
  EXPECT_EQ(plain("score"), std::to_string(10 * i));
  EXPECT_EQ(plain("level"), std::to_string(i % 50 + 1));
  return i;
}

TEST(SaveKill, AKillAtAnyMomentLeavesTheLastWholeSave) {
  const TempDir dir;
  Random random(3);
  int saves_seen = 0;
  int kills_mid_save = 0;
  for (int run = 0; run < 150; ++run) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) save_until_killed(dir.path(), run * 100000, ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, 20000)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    if (std::filesystem::exists(testing::temporary_path(dir.path(), "settings.ini", child))) {
      ++kills_mid_save;
    }
    const int i = whole_save(dir.path());
    if (::testing::Test::HasFailure()) return;
    if (i >= run * 100000) ++saves_seen;
  }
  // Every child's last whole save survived it, and some were killed in the middle of one.
  EXPECT_EQ(saves_seen, 150);
  EXPECT_GT(kills_mid_save, 0);
  std::printf("kill-during-save: 150 kills, %d after a save of their own, %d mid-save\n",
              saves_seen, kills_mid_save);
}

// The saved value of a settings entry, unscrambled; "" when the entry or the file is missing.
std::string saved_value(const std::string& folder, const std::string& key) {
  const IniText ini(read_file(folder + "/settings.ini"));
  const std::optional<std::string> stored = ini.value("settings", key);
  return stored ? decrypt(*stored) : "";
}

// A won level just judged, its end panel starting to drop, in a game over `folder` with the
// desktop's services. Forked, each child plays on from this very frame.
class JudgedWin {
 public:
  explicit JudgedWin(const std::string& folder)
      : services_(services_over(folder)),
        game_(game_wiring(), config_over(folder), audio_, &services_) {
    // After the launch, which drops a writable copy of the level file.
    std::ofstream(folder + "/levels.ini")
        << "[9999]\ncodec=visible\n[1]\nlevel_moves=5\nlevel_target_score=1000\n";
    Scenario play(game_);
    EXPECT_TRUE(play.level(1));
    EXPECT_TRUE(play.until("setup=1", 1200));
    EXPECT_TRUE(play.start());
    EXPECT_TRUE(play.until("settled", 1200));
    increment_score_bar(game_, 2100);  // three stars: three coins of 5 to fly in
    game_.state.moves = game_.state.pre_moves = game_.state.level_moves;
    EXPECT_TRUE(play.until_entities("exists", "lvl_over", 200));
  }

  // The child's life: frames at about 1 ms each until a stop signal, as the real-time loop runs
  // them, then the end of the run. Writes how many frames it ran on `report`.
  [[noreturn]] void play_until_stopped(int report) {
    catch_stop_signals();
    int frames = 0;
    while (!stop_signal()) {
      game_.run_frame(nullptr);
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    game_.end_run();
    (void)!write(report, &frames, sizeof frames);
    _exit(0);
  }

 private:
  static DesktopServices::Options services_over(const std::string& folder) {
    DesktopServices::Options o;
    o.data_dir = folder;
    o.headless = true;
    return o;
  }
  static GameConfig config_over(const std::string& folder) {
    GameConfig config;
    config.seed = 11;
    config.asset_dir = BONBONIA_ASSET_DIR;
    config.data_dir = folder;
    return config;
  }

  SilentAudio audio_;
  DesktopServices services_;
  Game game_;
};

// Where in the panel's life the stop came, by the frames run after the judgement.
const char* panel_stage(int frames) {
  if (frames < 156) return "dropping or landed, nothing saved yet";
  if (frames < 318) return "saved, coins still flying";
  return "all paid";
}

// A stop signal at any moment of a won level's end panel saves the win and its coins: the
// loop stops between two frames and the run's end keeps what the panel would have kept. A kill
// that cannot be caught may lose the win, but leaves every file whole. BONBONIA_SOAK=1 runs
// many more.
TEST(SaveKill, AStopDuringTheEndPanelKeepsTheWinAndAKillLeavesWholeFiles) {
  const TempDir dir;
  JudgedWin won(dir.path());
  const bool long_run = std::getenv("BONBONIA_SOAK") != nullptr;
  const int runs = long_run ? 300 : 9;
  Random random(7);
  std::map<std::string, int> stopped_at;
  int kills = 0, kills_before_the_save = 0;
  for (int run = 0; run < runs; ++run) {
    for (const char* name : {"settings.ini", "game_service.txt"}) {
      std::filesystem::remove(dir.path() + "/" + name);
    }
    const int signal = std::array{SIGTERM, SIGINT, SIGKILL}[run % 3];
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) won.play_until_stopped(report[1]);
    close(report[1]);
    std::this_thread::sleep_for(std::chrono::milliseconds(random.range(0, 600)));
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    int frames = -1;
    const bool reported = read(report[0], &frames, sizeof frames) == sizeof frames;
    close(report[0]);
    SCOPED_TRACE("run " + std::to_string(run) + ", signal " + std::to_string(signal));
    if (signal == SIGKILL) {
      ++kills;
      // Nothing, or the one whole save of the win; coins paid so far, 5 at a time.
      const std::string level = saved_value(dir.path(), "level");
      kills_before_the_save += level.empty();
      EXPECT_TRUE(level.empty() || level == "2") << level;
      if (!level.empty()) {
        EXPECT_EQ(saved_value(dir.path(), "level1"), "3/2100");
      }
      const std::string coins = saved_value(dir.path(), "coins");
      EXPECT_TRUE(coins.empty() || coins == "0" || coins == "5" || coins == "10" || coins == "15")
          << coins;
      if (std::filesystem::exists(dir.path() + "/game_service.txt")) {
        EXPECT_TRUE(read_file(dir.path() + "/game_service.txt").ends_with("\n"));
      }
      continue;
    }
    ASSERT_TRUE(reported);
    ++stopped_at[panel_stage(frames)];
    EXPECT_EQ(saved_value(dir.path(), "level"), "2") << frames << " frames after the judgement";
    EXPECT_EQ(saved_value(dir.path(), "level1"), "3/2100") << frames;
    EXPECT_EQ(saved_value(dir.path(), "score"), "2100") << frames;
    EXPECT_EQ(saved_value(dir.path(), "coins"), "15") << frames;
    if (::testing::Test::HasFailure()) return;
  }
  std::printf("stop during the end panel: %d runs;", runs);
  for (const auto& [stage, n] : stopped_at) std::printf(" %d %s;", n, stage.c_str());
  std::printf(" %d kills, %d of them before the save, every file whole\n", kills,
              kills_before_the_save);
}

}  // namespace
}  // namespace bonbonia
