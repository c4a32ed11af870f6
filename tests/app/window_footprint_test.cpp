// The game in a real window, as a desktop runs it: memory, threads and how fast it quits. Runs
// only where there is a display (e.g. under xvfb-run) and not in a sanitizer build, whose own
// memory and the GL driver's leaks would say nothing about the game.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "support/test_game.h"

namespace bonbonia {
namespace {

using namespace std::chrono_literals;

// A field of /proc/PID/status ("VmRSS", "Threads") as its number; -1 when missing.
long status_field(pid_t pid, const std::string& name) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(name + ":", 0) == 0) return std::stol(line.substr(name.size() + 1));
  }
  return -1;
}

TEST(WindowFootprint, AWindowedGameIsLeanAndQuitsAtOnce) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "sanitizer build";
#endif
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  testing::TempDir dir;
  const pid_t child = fork();
  if (child == 0) {
    unsetenv("SDL_VIDEODRIVER");  // the suite's dummy driver: here the real one
    execl(BONBONIA_BINARY, BONBONIA_BINARY, "--data-dir", dir.path().c_str(), nullptr);
    _exit(127);
  }
  std::this_thread::sleep_for(5s);  // open, drawn, idle
  const long rss_kb = status_field(child, "VmRSS");
  const long threads = status_field(child, "Threads");
  const auto asked = std::chrono::steady_clock::now();
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  const auto took = std::chrono::steady_clock::now() - asked;
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 143);
  EXPECT_GT(rss_kb, 0);
  EXPECT_LE(rss_kb, 60 * 1024);
  EXPECT_LE(threads, 4);
  EXPECT_LT(took, 500ms);
}

}  // namespace
}  // namespace bonbonia
