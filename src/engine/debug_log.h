#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace bonbonia {

// The developer's debug log: the latest lines kept in memory (tests read them) and, when echo
// is on, printed to standard error. A long session keeps only the recent past, so the log never
// grows without bound.
class DebugLog {
 public:
  static constexpr size_t kKept = 1000;  // at least this many of the latest lines are kept

  void line(std::string_view text) {
    if (lines_.size() >= 2 * kKept) lines_.erase(lines_.begin(), lines_.end() - kKept);
    lines_.emplace_back(text);
    if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  }
  const std::vector<std::string>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  void set_echo(bool echo) { echo_ = echo; }

 private:
  std::vector<std::string> lines_;
  bool echo_ = false;
};

}  // namespace bonbonia
