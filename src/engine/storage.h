#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bonbonia {

// What reading a whole file came to.
struct FileRead {
  enum class Status { ok, missing, not_a_file, too_large, unreadable };
  Status status = Status::missing;
  std::string bytes;  // the contents, when ok

  explicit operator bool() const { return status == Status::ok; }
  // Why it failed, for a message ("not a regular file", "larger than 16 MiB", ...).
  std::string failure(size_t most_bytes) const;
};

// The whole file at `path`, when it is a regular file of at most `most_bytes`. It never waits: a
// FIFO, a device or a folder standing there is refused without being read.
FileRead read_regular_file(const std::string& path, size_t most_bytes);

// The temporary file in the same folder that a write to `target` goes through, renamed over it
// once whole: "<target>.<process id>.tmp".
std::string temporary_path(const std::string& target);

// Replaces the file at `path` with `bytes`: its temporary file is written, flushed to the disk
// and renamed over the old one, so a failure or a kill at any moment leaves either the old file
// or the new one, never a mix. False when it failed.
bool write_file_atomically(const std::string& path, std::string_view bytes);

// The game's files under two roots: the shipped data folder (read-only) and the writable folder,
// whose copies shadow the shipped files. Files are named relative to the roots ("levels.ini").
// An empty root means there is no such folder: nothing is read from or written to it.
class Storage {
 public:
  Storage(std::string shipped_folder, std::string writable_folder);

  // The writable copy's path ("" without a writable folder).
  std::string writable_path(const std::string& name) const;

  // True when either root holds the file.
  bool exists(const std::string& name) const;
  // True when something stands at the name in either root, file or not, readable or not.
  bool occupied(const std::string& name) const;
  bool has_writable_copy(const std::string& name) const;

  // Deletes the writable copy, so later reads see the shipped file again.
  void remove_writable_copy(const std::string& name) const;

  // The whole file as bytes, from the writable copy if there is one; nullopt when neither root
  // holds it or it cannot be read (tell the two apart with `occupied`). The game's files are
  // small: one larger than kMostBytes, or one that is no regular file, cannot be read.
  static constexpr size_t kMostBytes = 4 << 20;
  std::optional<std::string> read(const std::string& name) const;

  // The file's lines without their line breaks ("\n" or "\r\n"); empty when it is missing.
  std::vector<std::string> read_lines(const std::string& name) const;

  // Replaces the writable copy with `bytes` (see write_file_atomically). False when it failed.
  bool write(const std::string& name, std::string_view bytes) const;

  // Adds `line` and a line break at the end of the writable file, in one write, so that a reader
  // or a kill never meets half a line; a file whose last line was cut short gets a line break
  // first. Nothing is added to a file that is no regular file. False when it failed.
  bool append_line(const std::string& name, std::string_view line) const;

  // Deletes the temporary files that writes of processes no longer running left behind in the
  // writable folder (a kill mid-write); those of running processes are theirs to finish.
  void remove_stale_temporaries() const;

  // Writes that succeeded so far. A platform whose files need flushing after a save (the
  // browser's IndexedDB) watches it change.
  uint64_t writes() const { return writes_; }

 private:
  std::string shipped_;
  std::string writable_;
  mutable uint64_t writes_ = 0;
};

}  // namespace bonbonia
