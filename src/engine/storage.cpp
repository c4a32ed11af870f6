/*
 * Serves files from two roots and makes changes only in the writable one. Reads prefer the
 * writable copy and go through read_regular_file, which checks the opened descriptor and stops at
 * a size cap. Whole-file writes fill a per-process temporary, flush it and rename it over the
 * target, while append_line adds to the file in place. Storage counts each success of either kind
 * in writes_, and remove_stale_temporaries clears temporaries whose process has ended.
 */
#include "engine/storage.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace bonbonia {
namespace {

namespace fs = std::filesystem;

std::string path_in(const std::string& root, const std::string& name) {
  // Joining an empty root would give a path relative to the working directory, so the empty path
  // stands for "no such folder" and is_file rejects it.
  if (root.empty()) return {};
  return (fs::path(root) / name).string();
}

bool is_file(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool sync_to_disk(std::FILE* file) {
  // The stdio buffer has to reach the system first; syncing the descriptor alone would miss bytes
  // still held in it.
  if (std::fflush(file) != 0) return false;
#ifdef _WIN32
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

// The process id in a temporary file's name "<name>.<process id>.tmp"; 0 when it is not one.
long temporary_owner(const fs::path& file) {
  if (file.extension() != ".tmp") return 0;
  // For "levels.ini.4211.tmp" the stem is "levels.ini.4211" and its extension ".4211", giving
  // 4211. "notes.tmp" has no inner extension and gives 0, as does "a.12x.tmp", where parsing stops
  // at the x.
  const std::string number = file.stem().extension().string();  // ".<process id>"
  if (number.size() < 2) return 0;
  char* end = nullptr;
  const long process = std::strtol(number.c_str() + 1, &end, 10);
  return *end == '\0' && process > 0 ? process : 0;
}

bool process_running(long process) {
#ifdef _WIN32
  (void)process;
  return true;  // no cheap check: leave the file alone
#else
  // Signal 0 delivers nothing and only tests for the process. Any error but ESRCH, such as EPERM
  // for another user's process, counts as running, so its file is kept.
  return kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH;
#endif
}

bool write_whole_file(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = ok && sync_to_disk(file);
  // fclose stands first so that the file is closed even after a failed write, and its own failure
  // counts too.
  return std::fclose(file) == 0 && ok;
}

// Closes the descriptor when it goes.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Opening a FIFO waits for its other end, so a file is opened without waiting and then looked at.
constexpr int kNoWaiting = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

bool is_regular(int fd, struct stat& info) {
  return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// One write may take only part: if 4 of 10 bytes go out, the loop continues with the other 6. An
// interrupted call is retried, and a result of 0 counts as failure rather than looping forever.
bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

// Each process writes its own temporary file, so two processes writing at once never mix bytes.
std::string temporary_path(const std::string& target) {
#ifdef _WIN32
  const int process = _getpid();
#else
  const int process = static_cast<int>(getpid());
#endif
  return target + "." + std::to_string(process) + ".tmp";
}

std::string FileRead::failure(size_t most_bytes) const {
  switch (status) {
    case Status::ok:
      return {};
    case Status::missing:
      return "no such file";
    case Status::not_a_file:
      return "not a regular file";
    case Status::too_large:
      // The shift rounds down to whole MiB: 4194304 gives 4. The cap isn't kept in the result, so
      // pass the one used for the read.
      return "larger than " + std::to_string(most_bytes >> 20) + " MiB";
    case Status::unreadable:
      break;
  }
  return "cannot be read";
}

FileRead read_regular_file(const std::string& path, size_t most_bytes) {
  FileRead result;
  if (path.empty()) return result;
  const OpenFile file(open(path.c_str(), O_RDONLY | kNoWaiting));
  if (file.fd() < 0) {
    result.status = errno == ENOENT ? FileRead::Status::missing : FileRead::Status::unreadable;
    return result;
  }
  struct stat info {};
  // Asks the open descriptor, not the path, so the file checked is the file read even if the path
  // is replaced meanwhile.
  if (!is_regular(file.fd(), info)) {
    result.status = FileRead::Status::not_a_file;
    return result;
  }
  // The size may change while it is read: the cap holds whatever it becomes.
  std::string bytes;
  char chunk[1 << 16];
  while (true) {
    const ssize_t n = ::read(file.fd(), chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.status = FileRead::Status::unreadable;
      return result;
    }
    if (n == 0) break;
    // Tested before appending, so a file of exactly `most_bytes` passes and one byte more is
    // refused. The partial contents stay in the local string, leaving result.bytes empty on
    // failure.
    if (bytes.size() + static_cast<size_t>(n) > most_bytes) {
      result.status = FileRead::Status::too_large;
      return result;
    }
    bytes.append(chunk, static_cast<size_t>(n));
  }
  result.status = FileRead::Status::ok;
  result.bytes = std::move(bytes);
  return result;
}

bool write_file_atomically(const std::string& path, std::string_view bytes) {
  std::error_code ec;
  const std::string temp = temporary_path(path);
  if (!write_whole_file(temp, bytes)) {
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, path, ec);
  if (!ec) return true;
  fs::remove(temp, ec);
  return false;
}

Storage::Storage(std::string shipped_folder, std::string writable_folder)
    : shipped_(std::move(shipped_folder)), writable_(std::move(writable_folder)) {}

std::string Storage::writable_path(const std::string& name) const {
  return path_in(writable_, name);
}

bool Storage::exists(const std::string& name) const {
  return has_writable_copy(name) || is_file(path_in(shipped_, name));
}

bool Storage::occupied(const std::string& name) const {
  std::error_code ec;
  for (const std::string& root : {writable_, shipped_}) {
    // Looks at a link itself, so a dangling one counts here though exists() says false. A status
    // that can't be determined also counts as occupied.
    if (!root.empty() &&
        fs::symlink_status(path_in(root, name), ec).type() != fs::file_type::not_found) {
      return true;
    }
  }
  return false;
}

bool Storage::has_writable_copy(const std::string& name) const {
  return is_file(writable_path(name));
}

void Storage::remove_writable_copy(const std::string& name) const {
  std::error_code ec;
  if (!writable_.empty()) fs::remove(writable_path(name), ec);
}

std::optional<std::string> Storage::read(const std::string& name) const {
  // The choice rests on the writable copy being a regular file, not on its being readable: one
  // over the cap gives nullopt, with no fall back to the shipped file.
  const std::string path = has_writable_copy(name) ? writable_path(name) : path_in(shipped_, name);
  FileRead file = read_regular_file(path, kMostBytes);
  if (!file) return std::nullopt;
  return std::move(file.bytes);
}

// "a\r\n\nb\n" gives "a", "" and "b": blank lines are kept, and the final break adds none. An
// unreadable file looks the same as an empty one.
std::vector<std::string> Storage::read_lines(const std::string& name) const {
  std::vector<std::string> lines;
  std::istringstream in(read(name).value_or(""));
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

bool Storage::write(const std::string& name, std::string_view bytes) const {
  if (writable_.empty()) return false;
  std::error_code ec;
  // The error is ignored because without the folder the write below fails anyway.
  fs::create_directories(writable_, ec);
  if (!write_file_atomically(writable_path(name), bytes)) return false;
  ++writes_;
  return true;
}

bool Storage::append_line(const std::string& name, std::string_view line) const {
  if (writable_.empty()) return false;
  std::error_code ec;
  fs::create_directories(writable_, ec);
  const std::string path = writable_path(name);
  constexpr int kAppending = O_APPEND | O_CREAT | kNoWaiting;
  // Read as well, to see how the last line ends; a file that may only be written is added to.
  int fd = open(path.c_str(), O_RDWR | kAppending, 0644);
  if (fd < 0 && errno == EACCES) fd = open(path.c_str(), O_WRONLY | kAppending, 0644);
  const OpenFile file(fd);
  struct stat info {};
  if (file.fd() < 0 || !is_regular(file.fd(), info)) return false;
  std::string whole;
  char last = '\n';
  // When the last byte can't be read, as with a write-only descriptor, the file is taken to end in
  // a line break. Otherwise adding "cd" after "ab" writes "\ncd\n", and after "ab\n" just "cd\n".
  if (info.st_size > 0 && pread(file.fd(), &last, 1, info.st_size - 1) != 1) last = '\n';
  if (last != '\n') whole += '\n';
  whole.append(line);
  whole += '\n';
  if (!write_all(file.fd(), whole)) {
    // A full disk takes part of a line: the file goes back to where it ended.
    (void)!ftruncate(file.fd(), info.st_size);
    return false;
  }
  ++writes_;
  return true;
}

void Storage::remove_stale_temporaries() const {
  std::error_code ec;
  if (writable_.empty()) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(writable_, ec)) {
    const long owner = temporary_owner(entry.path());
    // An owner of 0 marks a name that isn't a temporary's and must not reach kill(), where 0 means
    // the whole process group. This process's own temporaries stay, since it is running.
    if (owner > 0 && entry.is_regular_file(ec) && !process_running(owner)) {
      fs::remove(entry.path(), ec);
    }
  }
}

}  // namespace bonbonia
