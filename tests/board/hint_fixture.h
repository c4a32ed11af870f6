// Boards for the hint and reshuffle tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace bonbonia::testing {

// No goals and plenty of moves: nothing flies off or ends the level under the tests.
inline const char* kHintLevel =
    "[9999]\ncodec=visible\n[1]\nlevel_moves=50\nlevel_target_score=5000\n";

using Cell = PaintedCell;

// A board with no line and no move: colour (c + 2r) mod 5 + 1, so equal colours are five cells
// apart along a row or a column and never close enough for a move. Colour 6 is free for the
// cells painted over it.
inline std::vector<std::string> dead_board(std::initializer_list<Cell> over = {}) {
  return painted_board([](int c, int r) { return (c + 2 * r) % 5 + 1; }, over);
}

// Enters level 1, presses Start, and paints the board once it has settled.
inline void play_painted(TestGame& t, const std::vector<std::string>& rows) {
  t.play_level(1);
  // The re-check of the last lines found comes and goes: nothing is armed on the board.
  for (int frame = 0; frame < 60 && t.board().timer_left(0) != -1; ++frame) t.scenario().frames(1);
  ASSERT_EQ(t.board().timer_left(0), -1);
  ASSERT_TRUE(t.scenario().board(rows));
}

}  // namespace bonbonia::testing
