/*
 * Creates the folder if needed, opens its lock file and tries for the lock without waiting; the
 * open descriptor keeps the lock until the destructor closes it.
 */
#include "platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace bonbonia {

DataFolderLock::DataFolderLock(const std::string& folder) {
  if (folder.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = (std::filesystem::path(folder) / kFileName).string();
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd_ < 0) return;
  int taken = 0;
  do {
    taken = flock(fd_, LOCK_EX | LOCK_NB);
  } while (taken != 0 && errno == EINTR);
  // Only EWOULDBLOCK means another holder; other failures count as held.
  held_ = taken == 0 || errno != EWOULDBLOCK;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace bonbonia
