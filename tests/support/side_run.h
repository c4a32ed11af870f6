#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace bonbonia::testing {

// Work done in a forked copy of the test's process, side by side with the test itself: for a
// slow play that does not depend on what the test does meanwhile. Its text comes back whole.
class SideRun {
 public:
  explicit SideRun(const std::function<std::string()>& work);
  ~SideRun();
  SideRun(const SideRun&) = delete;
  SideRun& operator=(const SideRun&) = delete;

  // Waits for the copy: what the work returned, or nullopt when the copy failed.
  std::optional<std::string> result();

 private:
  pid_t pid_ = -1;
  int from_copy_ = -1;
};

}  // namespace bonbonia::testing
