#pragma once

#include <string>

namespace bonbonia {

// One game at a time owns a data folder: two would read each other's half-done work and write
// over each other's progress. The owner holds an advisory lock (flock) on a file in the folder
// for its whole run; the system lets go of it however the process ends, even by a kill.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "bonbonia.lock";

  // Takes the lock at once or not at all: it never waits for another game.
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // False only when another process holds the folder. A folder where no lock file can be made
  // (read-only, say) is no one's to take, and counts as held: nothing can be saved there anyway.
  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = true;
};

}  // namespace bonbonia
