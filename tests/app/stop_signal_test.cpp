// SIGTERM and SIGINT stop the real program promptly in every mode, as a shell expects.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/test_game.h"

namespace bonbonia {
namespace {

using namespace std::chrono_literals;

pid_t start(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), BONBONIA_BINARY);
  const pid_t child = fork();
  if (child == 0) {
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
  testing::TempDir dir;
  dir.write("long.txt", "frames 100000000\n");
  const std::string frames = "1000000000";
  struct Case {
    std::vector<std::string> arguments;
    int signal;
    int status;
  };
  const Case cases[] = {
      {{"--headless", "--frames", frames}, SIGTERM, 143},
      {{"--headless", "--frames", frames, "--data-dir", dir.path()}, SIGINT, 130},
      // The window on SDL's dummy video driver (the suite's environment): the real-time loop.
      {{"--data-dir", dir.path()}, SIGTERM, 143},
      {{"--data-dir", dir.path()}, SIGINT, 130},
      {{"--headless", "--script", dir.path() + "/long.txt"}, SIGTERM, 143},
  };
  for (const Case& c : cases) {
    const pid_t child = start(c.arguments);
    std::this_thread::sleep_for(1500ms);  // well into its loop, even under the sanitizers
    kill(child, c.signal);
    EXPECT_EQ(wait_for(child, 3s), c.status) << c.arguments[0] << " " << c.arguments.size();
  }
}

}  // namespace
}  // namespace bonbonia
