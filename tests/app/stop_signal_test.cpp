// The real program's processes: SIGTERM and SIGINT stop it promptly in every mode, as a shell
// expects; nothing it reads can make it wait for ever; one game at a time owns a data folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "data/scrambler.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

using namespace std::chrono_literals;

// Starts the game; what it says goes to `output` when one is named.
pid_t start(std::vector<std::string> arguments, const std::string& output = "") {
  arguments.insert(arguments.begin(), BONBONIA_BINARY);
  const pid_t child = fork();
  if (child == 0) {
    if (!output.empty()) {
      const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 1);
      dup2(fd, 2);
    }
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

// The exit status, or -1 when the child did not end within the time.
int wait_for(pid_t child, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(10ms);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

TEST(StopSignal, TermAndIntEndEveryModeWithTheShellsStatus) {
  testing::TempDir dir, first, second, third;
  dir.write("long.txt", "frames 100000000\n");
  dir.write("long.replay",
            "bonbonia replay 1\nversion 1\nseed 1\nlevel 0\nwritable 0\ndeveloper 0\n"
            "services recording\nplatform other\nads 1\nend 1000000000 0000000000000000\n");
  const std::string frames = "1000000000";
  struct Case {
    std::vector<std::string> arguments;
    int signal;
    int status;
  };
  // Each game on a folder of its own: they run side by side.
  const Case cases[] = {
      {{"--headless", "--frames", frames}, SIGTERM, 143},
      {{"--headless", "--frames", frames, "--data-dir", first.path()}, SIGINT, 130},
      // The window on SDL's dummy video driver (the suite's environment): the real-time loop.
      {{"--data-dir", second.path()}, SIGTERM, 143},
      {{"--data-dir", third.path()}, SIGINT, 130},
      {{"--headless", "--script", dir.path() + "/long.txt"}, SIGTERM, 143},
      // A headless replay ran on, deaf to both.
      {{"--headless", "--replay", dir.path() + "/long.replay"}, SIGINT, 130},
  };
  std::vector<pid_t> children;
  for (const Case& c : cases) children.push_back(start(c.arguments));
  std::this_thread::sleep_for(1500ms);  // well into their loops, even under the sanitizers
  for (size_t k = 0; k < children.size(); ++k) kill(children[k], cases[k].signal);
  for (size_t k = 0; k < children.size(); ++k) {
    EXPECT_EQ(wait_for(children[k], 3s), cases[k].status)
        << cases[k].arguments[0] << " " << cases[k].arguments.size();
  }
}

std::string text_of(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// It said it ran every frame asked for.
TEST(StopSignal, AStoppedHeadlessRunSaysHowManyFramesItRan) {
  testing::TempDir dir;
  const std::string said = dir.path() + "/said.txt";
  const pid_t child = start({"--headless", "--frames", "1000000000"}, said);
  std::this_thread::sleep_for(1500ms);
  kill(child, SIGTERM);
  ASSERT_EQ(wait_for(child, 3s), 143);
  const std::string text = text_of(said);
  EXPECT_NE(text.find(" frames in "), std::string::npos) << text;
  EXPECT_EQ(text.find("1000000000 frames"), std::string::npos) << text;
  EXPECT_NE(text.find("stopped by a signal"), std::string::npos) << text;
}

// Opening a FIFO for reading waits for a writer: as a script or a replay, or in place of a file
// the services keep, it hung the game, deaf to signals. None is read; the game goes on or says
// why not.
TEST(StopSignal, AFifoInPlaceOfAFileNeverHoldsTheGame) {
  testing::TempDir dir;
  const std::string fifo = dir.path() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(wait_for(start({"--headless", "--script", fifo}), 10s), 2);
  EXPECT_EQ(wait_for(start({"--headless", "--replay", fifo}), 10s), 2);
  for (const char* kept : {"game_service.txt", "reminders.txt", "analytics.jsonl"}) {
    testing::TempDir data;
    ASSERT_EQ(mkfifo((data.path() + "/" + kept).c_str(), 0600), 0);
    EXPECT_EQ(wait_for(start({"--data-dir", data.path(), "--frames", "30"}), 10s), 0) << kept;
  }
}

// Two games on one folder read each other's half-done work and wrote over each other's
// progress. The second is refused in one line while the first runs; a read-only tool still
// reads, and writes nothing there.
TEST(StopSignal, OneGameAtATimeOwnsADataFolder) {
  testing::TempDir dir, out;
  dir.write("settings.ini", "[settings]\nlevel=\"" + encrypt("3") + "\"\n");
  out.write("empty.txt", "");
  const std::string said = out.path() + "/said.txt";
  const pid_t first = start({"--data-dir", dir.path()});
  std::this_thread::sleep_for(1500ms);
  const auto files = [&] {
    return std::distance(std::filesystem::directory_iterator(dir.path()), {});
  };
  const auto files_before = files();
  for (const std::vector<std::string>& second :
       {std::vector<std::string>{"--data-dir", dir.path()},
        {"--headless", "--frames", "10", "--data-dir", dir.path()},
        {"--headless", "--script", out.path() + "/empty.txt", "--data-dir", dir.path()}}) {
    EXPECT_EQ(wait_for(start(second, said), 10s), 2) << second[0];
    EXPECT_EQ(text_of(said),
              "bonbonia: another game is using " + dir.path() + "; close it first\n");
  }
  EXPECT_EQ(wait_for(start({"--show-settings", "--data-dir", dir.path()}, said), 10s), 0);
  EXPECT_EQ(text_of(said), "level = 3\n");
  EXPECT_EQ(files(), files_before);
  kill(first, SIGTERM);
  EXPECT_EQ(wait_for(first, 3s), 143);
  // Once it has gone the folder is free, however it ended.
  EXPECT_EQ(wait_for(start({"--headless", "--frames", "10", "--data-dir", dir.path()}), 10s), 0);
  const pid_t killed = start({"--data-dir", dir.path()});
  std::this_thread::sleep_for(1500ms);
  kill(killed, SIGKILL);
  wait_for(killed, 3s);
  EXPECT_EQ(wait_for(start({"--headless", "--frames", "10", "--data-dir", dir.path()}), 10s), 0);
}

}  // namespace
}  // namespace bonbonia
