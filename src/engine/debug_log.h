#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace bonbonia {

// The developer's debug log: lines kept in memory (tests read them) and, when echo is on,
// printed to standard error.
class DebugLog {
 public:
  void line(std::string_view text) {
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
