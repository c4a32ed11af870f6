/*
 * Finds names under two roots and replaces files whole. Reads try the writable folder first and
 * fall back to the shipped one, while writing and deleting touch only the writable folder. A write
 * goes through a temporary file whose name carries the process id, and remove_stale_temporaries
 * reads that id back to tell a leftover from a write still under way.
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
#include <signal.h>
#include <unistd.h>
#endif

namespace bonbonia {
namespace {

namespace fs = std::filesystem;

std::string path_in(const std::string& root, const std::string& name) {
  // Joining an empty root would give a path relative to the current directory; the empty result
  // makes is_file answer false instead.
  if (root.empty()) return {};
  return (fs::path(root) / name).string();
}

bool is_file(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool sync_to_disk(std::FILE* file) {
  // Hands the C library's buffer to the system first, since the sync below covers only bytes the
  // system already has.
  if (std::fflush(file) != 0) return false;
#ifdef _WIN32
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

// Each process writes its own temporary file, so two games saving at once never mix their bytes.
std::string temporary_path(const std::string& target) {
#ifdef _WIN32
  const int process = _getpid();
#else
  const int process = static_cast<int>(getpid());
#endif
  return target + "." + std::to_string(process) + ".tmp";
}

// The process id in a temporary file's name "<name>.<process id>.tmp"; 0 when it is not one.
long temporary_owner(const fs::path& file) {
  if (file.extension() != ".tmp") return 0;
  // "levels.ini.4321.tmp" has the stem "levels.ini.4321", whose extension is ".4321", giving 4321.
  const std::string number = file.stem().extension().string();  // ".<process id>"
  if (number.size() < 2) return 0;
  char* end = nullptr;
  const long process = std::strtol(number.c_str() + 1, &end, 10);
  // The whole text must be a number: ".43x" stops at the x and gives 0.
  return *end == '\0' && process > 0 ? process : 0;
}

bool process_running(long process) {
#ifdef _WIN32
  (void)process;
  return true;  // no cheap check: leave the file alone
#else
  // Signal 0 delivers nothing and only checks the process. A failure other than ESRCH, such as
  // lacking permission, still means that it exists.
  return kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH;
#endif
}

bool write_whole_file(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = ok && sync_to_disk(file);
  // fclose stands first so that the file is closed even after a failed write; it can also report a
  // late error itself.
  return std::fclose(file) == 0 && ok;
}

}  // namespace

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
    // symlink_status does not follow links, so a dangling link counts as occupying the name.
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
  // The root is chosen by existence alone: a writable copy that cannot be read gives nullopt, not
  // the shipped file.
  const std::string path = has_writable_copy(name) ? writable_path(name) : path_in(shipped_, name);
  if (!is_file(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file sets the fail state on `bytes`, not on `in`, so it reads as an empty string and
  // not as nullopt.
  if (in.bad()) return std::nullopt;
  return std::move(bytes).str();
}

std::vector<std::string> Storage::read_lines(const std::string& name) const {
  std::vector<std::string> lines;
  std::istringstream in(read(name).value_or(""));
  // A final line break adds no line: "a\n" and "a" both give one, while "a\n\nb" gives three.
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

bool Storage::write(const std::string& name, std::string_view bytes) const {
  if (writable_.empty()) return false;
  std::error_code ec;
  // A failure here is not checked, because opening the temporary file then fails and reports it.
  fs::create_directories(writable_, ec);
  const std::string target = writable_path(name);
  const std::string temp = temporary_path(target);
  if (!write_whole_file(temp, bytes)) {
    fs::remove(temp, ec);
    return false;
  }
  // Sets `ec` afresh, so an earlier error does not affect the test below.
  fs::rename(temp, target, ec);
  if (!ec) {
    ++writes_;
    return true;
  }
  fs::remove(temp, ec);
  return false;
}

void Storage::remove_stale_temporaries() const {
  std::error_code ec;
  if (writable_.empty()) return;
  // A folder that cannot be opened gives an empty range, so nothing is deleted.
  for (const fs::directory_entry& entry : fs::directory_iterator(writable_, ec)) {
    const long owner = temporary_owner(entry.path());
    if (owner > 0 && entry.is_regular_file(ec) && !process_running(owner)) {
      fs::remove(entry.path(), ec);
    }
  }
}

}  // namespace bonbonia
