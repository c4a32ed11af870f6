#include "support/side_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace bonbonia::testing {

SideRun::SideRun(const std::function<std::string()>& work) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("cannot open a pipe for a side run");
  std::fflush(nullptr);  // the copy must not write the test's buffered output again
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot fork a side run");
  if (pid_ == 0) {
    close(fds[0]);
    // Never unwind into the test's frames, nor run its exit handlers: this is a copy of it.
    try {
      const std::string text = work();
      for (size_t sent = 0; sent < text.size();) {
        const ssize_t n = write(fds[1], text.data() + sent, text.size() - sent);
        if (n <= 0) _exit(3);
        sent += static_cast<size_t>(n);
      }
      _exit(0);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "side run stopped: %s\n", e.what());
      _exit(4);
    }
  }
  close(fds[1]);
  from_copy_ = fds[0];
}

SideRun::~SideRun() {
  result();
}

std::optional<std::string> SideRun::result() {
  if (pid_ < 0) return std::nullopt;
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(from_copy_, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<size_t>(n));
  }
  close(from_copy_);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

}  // namespace bonbonia::testing
