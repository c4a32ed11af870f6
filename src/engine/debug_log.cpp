/*
 * Stores log lines end to end in one string, with a parallel list of end offsets that marks where
 * each line stops.
 */
#include "engine/debug_log.h"

namespace bonbonia {
namespace {

constexpr size_t kTextReserved = 2 * DebugLog::kKept * 48;  // lines are mostly shorter

}  // namespace

DebugLog::DebugLog() {
  text_.reserve(kTextReserved);
  ends_.reserve(2 * kKept);
}

void DebugLog::line(std::string_view text) {
  if (ends_.size() >= 2 * kKept) {
    // Forget the older half, keeping the buffers.
    const size_t cut = ends_[ends_.size() - kKept - 1];
    text_.erase(0, cut);
    ends_.erase(ends_.begin(), ends_.end() - kKept);
    for (size_t& end : ends_) end -= cut;
  }
  text_.append(text);
  ends_.push_back(text_.size());
  // The explicit length is needed because a string_view need not end in a null character.
  if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

std::vector<std::string> DebugLog::lines() const {
  std::vector<std::string> out;
  out.reserve(ends_.size());
  size_t start = 0;
  for (size_t end : ends_) {
    out.emplace_back(text_, start, end - start);
    start = end;
  }
  return out;
}

void DebugLog::clear() {
  text_.clear();
  ends_.clear();
}

}  // namespace bonbonia
