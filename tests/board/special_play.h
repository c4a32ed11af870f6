// Shared by the special-block tests: a level with nothing but the board, painted cell by cell.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace bonbonia::testing {

// No goals, so cleared blocks shrink instead of flying to a goal icon; no bombs, crates or
// cherries drop in.
inline constexpr const char* kSpecialsLevel =
    "[9999]\ncodec=visible\n[1]\nlevel_moves=99\nlevel_target_score=5000\n";

// A board of colours 3 to 6 in which no row or column holds three alike (neighbours differ
// across and down), with the given cells painted over. Colours 1 and 2 are left free for the
// shapes a test draws.
inline std::vector<std::string> board_with(const std::vector<PaintedCell>& cells) {
  return painted_board([](int c, int r) { return 3 + (c + 2 * r) % 4; }, cells);
}

// A level 1 under way on the painted board, settled, with the start panel gone.
class SpecialPlay {
 public:
  explicit SpecialPlay(const std::vector<PaintedCell>& cells, uint32_t seed = 11)
      : t(seed, kSpecialsLevel) {
    begin(1);
    EXPECT_TRUE(t.scenario().board(board_with(cells)));
  }
  // Level `level` of the given level file, as the shipped game fills it.
  SpecialPlay(const std::string& levels_ini, int level, uint32_t seed) : t(seed, levels_ini) {
    begin(level);
  }

  // Enters the level and plays until its board is settled under the level clock.
  void begin(int level) { t.play_level(level); }

  Items* at(int c, int r) const { return t.block(c, r); }
  Items* find(EntityId id) { return t.scene().find_as<Items>(id); }
  int score() { return t.state().level_score; }
  void frames(int n) { t.scenario().frames(n); }
  // Frame 0 is the release of the swipe.
  void swipe(int c, int r, const char* dir) { ASSERT_TRUE(t.scenario().swipe(c, r, dir)); }
  int count(KindId kind) { return t.scene().count(kind); }
  // Whether the board's shape has a cell at (c, r).
  bool has_cell(int c, int r) {
    const LevelControl& board = t.board();
    return t.scene().at_point(kind_item_border, board.cell_x(c), board.cell_y(r)) != nullptr;
  }
  // Every cell holds a block in play.
  bool board_full() {
    for (int c = 0; c < 7; ++c) {
      for (int r = 0; r < 8; ++r) {
        const Items* b = t.block(c, r);
        if (has_cell(c, r) && (!b || b->hidden == 1)) return false;
      }
    }
    return true;
  }
  // Nothing is left to happen: the scenario's "settled" (which holds as soon as input is back,
  // even while cleared blocks wait for removal) and also a full board at rest, no clearing,
  // firing, shot or converter under way, and no timed event waiting.
  bool at_rest() {
    const GameState& s = t.state();
    if (s.setup != 1 || s.moving != 0 || s.block_user_input != 0 || count(kind_start_level) > 0) {
      return false;
    }
    if (!s.ready_to_clear_blocks.empty() || s.in_processes_of_tiles_moving_or_swapping != 0 ||
        s.block_item_destruction != 0 || s.special_block_in_process_of_triggering != 0) {
      return false;
    }
    for (KindId k : {kind_items_destroyed, kind_slider, kind_multiball_shot, kind_multi_mutator,
                     kind_multi_mutator_hv, kind_marker}) {
      if (count(k) > 0) return false;
    }
    if (const Entity* events = t.scene().first(kind_item_events_timed)) {
      for (int n : {0, 1, 2, 4}) {
        if (events->timer_left(n) >= 0) return false;
      }
    }
    bool still = true;
    t.scene().each(kind_items,
                   [&](Entity& e) { still = still && e.vspeed == 0 && !e.path().active; });
    return still && board_full();
  }
  // Blocks shown where the board has no cell (above it, in a cut corner, beside it), as
  // "(c,r) " each; "" when there are none.
  std::string shown_off_the_board() {
    const LevelControl& board = t.board();
    std::string off;
    t.scene().each(kind_items, [&](Entity& e) {
      const auto& b = static_cast<Items&>(e);
      const int c = static_cast<int>(std::lround((b.x - board.x) / kCellSize));
      const int r = static_cast<int>(std::lround((b.y - board.y) / kCellSize));
      if (b.hidden == 0 && b.visible && !board.has_cell(c, r)) {
        off += "(" + std::to_string(c) + "," + std::to_string(r) + ") ";
      }
    });
    return off;
  }
  // Runs until at_rest; false when it has not come within `max` frames.
  bool rest(int max = 3000) {
    for (int i = 0; i < max; ++i) {
      if (at_rest()) return true;
      frames(1);
    }
    return at_rest();
  }

  TestGame t;
};

}  // namespace bonbonia::testing
