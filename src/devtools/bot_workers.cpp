/*
 * Plays a batch of bot jobs, in this process or in forked workers, and gathers the results in job
 * order with what they cost in time. Workers draw job indexes from one counter in shared memory
 * and send each result as a text line, led by its index, down a single pipe. The parent reads
 * until the pipe closes, files each line under its index, then waits for the children. A missing
 * result or a worker that ended badly throws instead of returning a partial set.
 */
#include "devtools/bot_workers.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace bonbonia {
namespace {

constexpr int kBarWidth = 40;

double seconds_of(const timeval& t) {
  return t.tv_sec + t.tv_usec / 1e6;
}

double cpu_seconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  return seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
}

class ProgressBar {
 public:
  ProgressBar(std::ostream* out, size_t total)
      : out_(out), total_(total), began_(std::chrono::steady_clock::now()) {}

  void advance() {
    ++done_;
    if (!out_) return;
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
    // With 25 of 100 runs done, 40 * 25 / 100 fills 10 places and leaves 30 dots.
    const int filled = total_ ? static_cast<int>(kBarWidth * done_ / total_) : kBarWidth;
    // The mean time per finished run already includes the gain from parallel workers: 20 of 100
    // runs in 10 s leaves 0.5 * 80 = 40 s.
    const double eta = done_ ? elapsed / done_ * (total_ - done_) : 0;
    char line[160];
    std::snprintf(line, sizeof line, "\r[%s%s] %zu/%zu runs, %.0f s, about %.0f s left ",
                  std::string(filled, '#').c_str(), std::string(kBarWidth - filled, '.').c_str(),
                  done_, total_, elapsed, eta);
    *out_ << line << std::flush;
    if (done_ == total_) *out_ << '\n';
  }

 private:
  std::ostream* out_;
  size_t total_;
  size_t done_ = 0;
  std::chrono::steady_clock::time_point began_;
};

// Loops because write may take only part of the text; a failed write ends the worker with status
// 3, which the parent treats as a failed set.
void write_all(int fd, const std::string& text) {
  // Each line is shorter than PIPE_BUF, so lines from several workers never interleave.
  for (size_t sent = 0; sent < text.size();) {
    const ssize_t n = write(fd, text.data() + sent, text.size() - sent);
    if (n <= 0) _exit(3);
    sent += static_cast<size_t>(n);
  }
}

[[noreturn]] void work(const GameHooks& hooks, const std::string& asset_dir,
                       const std::vector<BotJob>& jobs, std::atomic<size_t>& next, int out) {
  try {
    // fetch_add hands each index to exactly one worker; the first index past the end stops the
    // loop.
    for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
      write_all(out, std::to_string(i) + ' ' +
                         result_line(play_bot_job(hooks, asset_dir, jobs[i])) + '\n');
    }
  } catch (const std::exception& e) {
    // Never unwind into the caller's frames: this process is a copy of it.
    std::fprintf(stderr, "bonbonia: a bot worker stopped: %s\n", e.what());
    _exit(4);
  }
  // _exit skips the exit handlers and the flushing of stdio buffers copied from the parent, whose
  // text could otherwise appear twice.
  _exit(0);
}

}  // namespace

// Fields are parted by spaces and read back in this same order, so kind and ended must each be one
// non-empty word or the later fields would shift.
std::string result_line(const BotResult& r) {
  std::ostringstream out;
  out << r.level << ' ' << r.run << ' ' << r.kind << ' ' << r.passed << ' ' << r.stars << ' '
      << r.score << ' ' << r.target << ' ' << r.moves_left << ' ' << r.seconds_left << ' '
      << r.swipes << ' ' << r.stuck << ' ' << r.ended << ' ' << r.lesson << ' ' << r.goals << ' '
      << r.luck << ' ' << r.frames << ' ' << r.seconds;
  return out.str();
}

bool parse_result_line(const std::string& line, BotResult& r) {
  std::istringstream in(line);
  return static_cast<bool>(in >> r.level >> r.run >> r.kind >> r.passed >> r.stars >> r.score >>
                           r.target >> r.moves_left >> r.seconds_left >> r.swipes >> r.stuck >>
                           r.ended >> r.lesson >> r.goals >> r.luck >> r.frames >> r.seconds);
}

namespace {

// One job after another in this process; the lookahead's copies of the game are its children.
double play_here(const GameHooks& hooks, const std::string& asset_dir,
                 const std::vector<BotJob>& jobs, BotRunSet& set, ProgressBar& bar) {
  const double cpu0 = cpu_seconds(RUSAGE_SELF) + cpu_seconds(RUSAGE_CHILDREN);
  for (size_t i = 0; i < jobs.size(); ++i) {
    set.results[i] = play_bot_job(hooks, asset_dir, jobs[i]);
    bar.advance();
  }
  return cpu_seconds(RUSAGE_SELF) + cpu_seconds(RUSAGE_CHILDREN) - cpu0;
}

// The workers' result lines, each led by its job's index, until the last worker closes the pipe.
size_t read_results(int fd, const std::vector<BotJob>& jobs, BotRunSet& set, ProgressBar& bar) {
  // A read may end in the middle of a line or bring several, so the unfinished tail waits here for
  // the next read.
  std::string pending;
  size_t received = 0;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
    pending.append(buffer, static_cast<size_t>(n));
    for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
      std::istringstream line(pending.substr(0, end));
      pending.erase(0, end + 1);
      size_t index = 0;
      std::string rest;
      line >> index;
      std::getline(line, rest);
      // A line with a bad index or missing fields is not counted, which leaves the total short and
      // makes the caller throw.
      if (index < jobs.size() && parse_result_line(rest, set.results[index])) {
        ++received;
        bar.advance();
      }
    }
  }
  return received;
}

// The jobs shared out among forked workers, which take the next one as they finish one.
double play_in_workers(const GameHooks& hooks, const std::string& asset_dir,
                       const std::vector<BotJob>& jobs, int workers, BotRunSet& set,
                       ProgressBar& bar) {
  // Ordinary memory would become a private copy in each child after fork, and every worker would
  // then play all the jobs; a shared mapping keeps one counter for all.
  void* shared = mmap(nullptr, sizeof(std::atomic<size_t>), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::runtime_error("cannot share the job counter");
  auto* next = new (shared) std::atomic<size_t>(0);
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) throw std::runtime_error("cannot open the workers' pipe");
  const double cpu0 = cpu_seconds(RUSAGE_CHILDREN);
  std::vector<pid_t> children;
  for (int w = 0; w < workers; ++w) {
    const pid_t pid = fork();
    // When a later fork fails, the workers already started still take all the jobs; with none
    // started, the set fails below.
    if (pid < 0) break;
    if (pid == 0) {
      close(pipe_fds[0]);
      work(hooks, asset_dir, jobs, *next, pipe_fds[1]);
    }
    children.push_back(pid);
  }
  // The parent's own write end must be closed before reading, or read would never report the end
  // of the pipe.
  close(pipe_fds[1]);
  const size_t received = read_results(pipe_fds[0], jobs, set, bar);
  close(pipe_fds[0]);
  bool all_well = !children.empty();
  for (pid_t pid : children) {
    int status = 0;
    // Every child is waited for, even after one has failed, so none is left as a zombie.
    waitpid(pid, &status, 0);
    all_well = all_well && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  munmap(shared, sizeof(std::atomic<size_t>));
  if (!all_well || received != jobs.size()) {
    throw std::runtime_error("a bot worker failed; " + std::to_string(received) + " of " +
                             std::to_string(jobs.size()) + " runs came back");
  }
  // RUSAGE_CHILDREN counts only children already waited for, so this has to come after the waitpid
  // loop.
  return cpu_seconds(RUSAGE_CHILDREN) - cpu0;
}

}  // namespace

BotRunSet run_bot_jobs(const GameHooks& hooks, const std::string& asset_dir,
                       const std::vector<BotJob>& jobs, int workers, std::ostream* progress) {
  const auto began = std::chrono::steady_clock::now();
  BotRunSet set;
  set.results.resize(jobs.size());
  ProgressBar bar(progress, jobs.size());
  set.cpu_seconds = workers <= 1 ? play_here(hooks, asset_dir, jobs, set, bar)
                                 : play_in_workers(hooks, asset_dir, jobs, workers, set, bar);
  for (const BotResult& r : set.results) set.frames += r.frames;
  set.wall_seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return set;
}

}  // namespace bonbonia
