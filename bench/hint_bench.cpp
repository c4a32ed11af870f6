// The cost of the idle-hint check and of one reshuffle try.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_game.h"
#include "board/hint_check.h"
#include "board/level_control.h"
#include "board/mix_up_the_board.h"
#include "board/no_matches.h"

namespace bonbonia::bench {
namespace {

// No line and no move but one in the bottom-right corner, so the move finder scans every base
// cell: colour (c + 2r) mod 5 + 1, with three 6s at (5,7), (6,7) and (4,6).
std::vector<std::string> corner_move_board() {
  std::vector<std::string> rows;
  for (int r = 0; r < 8; ++r) {
    std::string row;
    for (int c = 0; c < 7; ++c) {
      const bool six = (r == 7 && c >= 5) || (r == 6 && c == 4);
      row += std::to_string(six ? 6 : (c + 2 * r) % 5 + 1) + " ";
    }
    rows.push_back(row);
  }
  return rows;
}

void BM_GetPlayfieldGrid(benchmark::State& state) {
  BenchGame g;
  LevelControl* board = board_controller(g.game());
  for (auto _ : state) get_playfield_grid(*board, board->across, board->down, board->size);
}
BENCHMARK(BM_GetPlayfieldGrid);

// The worst case that finds a move: the only one is at the last base cells.
void BM_HintcheckCornerMove(benchmark::State& state) {
  BenchGame g;
  g.scenario().board(corner_move_board());
  LevelControl* board = board_controller(g.game());
  get_playfield_grid(*board, board->across, board->down, board->size);
  for (auto _ : state) hintcheck(g.game(), board->across, board->down);
}
BENCHMARK(BM_HintcheckCornerMove);

// One try: deal the pictures again and run the controller's line test on the result.
void BM_ReshuffleTry(benchmark::State& state) {
  BenchGame g;
  LevelControl* board = board_controller(g.game());
  auto& banner = spawn<NoMatches>(g.game(), -600, kCanvasHeight / 2);
  for (auto _ : state) {
    mix_up_the_board(banner);
    banner.dealt = true;
    test_mixed_up_board(*board);
  }
}
BENCHMARK(BM_ReshuffleTry);

}  // namespace
}  // namespace bonbonia::bench
