// The debug log keeps the recent past of a long session, never everything.
#include "engine/debug_log.h"

#include <gtest/gtest.h>

#include <string>

namespace bonbonia {
namespace {

TEST(DebugLog, KeepsTheLatestLinesAndForgetsTheOldest) {
  DebugLog log;
  const size_t written = 5 * DebugLog::kKept + 3;
  for (size_t i = 0; i < written; ++i) log.line("line " + std::to_string(i));
  EXPECT_GE(log.lines().size(), DebugLog::kKept);
  EXPECT_LE(log.lines().size(), 2 * DebugLog::kKept);
  EXPECT_EQ(log.lines().back(), "line " + std::to_string(written - 1));
  // What is kept is the unbroken tail of what was written.
  const size_t first = written - log.lines().size();
  EXPECT_EQ(log.lines().front(), "line " + std::to_string(first));
}

}  // namespace
}  // namespace bonbonia
