// Killing the game while it saves loses at most the save in progress.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "data/data_fixture.h"
#include "data/saved_progress.h"
#include "data/scrambler.h"
#include "engine/ini_text.h"
#include "engine/random.h"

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
  Game game(config, audio);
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

}  // namespace
}  // namespace bonbonia
