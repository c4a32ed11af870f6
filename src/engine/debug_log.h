#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace bonbonia {

// The developer's debug log: the latest lines kept in memory (tests read them) and, when echo
// is on, printed to standard error. A long session keeps only the recent past, so the log never
// grows without bound. The lines share one buffer made once, so logging during play allocates
// nothing.
class DebugLog {
 public:
  static constexpr size_t kKept = 1000;  // at least this many of the latest lines are kept

  DebugLog();
  void line(std::string_view text);
  // A copy of the lines kept, oldest first.
  std::vector<std::string> lines() const;
  void clear();
  void set_echo(bool echo) { echo_ = echo; }

 private:
  std::string text_;          // the lines kept, one after another
  std::vector<size_t> ends_;  // where each line ends in text_
  bool echo_ = false;
};

}  // namespace bonbonia
