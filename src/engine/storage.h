#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bonbonia {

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
  // holds it or it cannot be read (tell the two apart with `occupied`).
  std::optional<std::string> read(const std::string& name) const;

  // The file's lines without their line breaks ("\n" or "\r\n"); empty when it is missing.
  std::vector<std::string> read_lines(const std::string& name) const;

  // Replaces the writable copy with `bytes`: a temporary file in the same folder
  // ("<name>.<process id>.tmp") is written, flushed to the disk and renamed over the old one, so
  // a failure or a kill at any moment leaves either the old file or the new one, never a mix.
  // False when it failed.
  bool write(const std::string& name, std::string_view bytes) const;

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
