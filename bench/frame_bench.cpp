// The cost of whole frames and of the line search.
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "board/check_playfield.h"
#include "board/items.h"
#include "board/level_control.h"
#include "core/fonts.h"
#include "platform/headless_display.h"
#include "platform/sdl_system.h"

namespace bonbonia::bench {
namespace {

// One frame of a settled board: timers, handlers, motion, no drawing.
void BM_SettledBoardFrame(benchmark::State& state) {
  BenchGame g;
  for (auto _ : state) g.game().run_frame(nullptr);
}
BENCHMARK(BM_SettledBoardFrame);

// Frames of a board that keeps clearing and refilling: a random swipe whenever input is free.
void BM_CascadeFrame(benchmark::State& state) {
  BenchGame g(7);
  Random& random = g.game().random();
  for (auto _ : state) {
    const GameState& s = g.game().state;
    if (s.block_user_input == 0 && s.moving == 0) {
      static const char* kDirections[] = {"up", "down", "left", "right"};
      g.scenario().swipe(random.range(0, 6), random.range(0, 7), kDirections[random.range(0, 3)]);
    } else {
      g.game().run_frame(nullptr);
    }
  }
}
BENCHMARK(BM_CascadeFrame);

// One line search over a full 7 x 8 board.
void BM_CheckPlayfield(benchmark::State& state) {
  BenchGame g;
  LevelControl* board = board_controller(g.game());
  for (auto _ : state) {
    benchmark::DoNotOptimize(check_playfield(*board, board->across, board->down, 90));
    g.game().scene().each(kind_items, [](Entity& e) { static_cast<Items&>(e).matched = 0; });
  }
}
BENCHMARK(BM_CheckPlayfield);

// One frame drawn on the software renderer, as a headless screenshot does.
void BM_DrawFrame(benchmark::State& state) {
  SdlSystem sdl(true);
  BenchGame g;
  HeadlessDisplay display(g.game().config().asset_dir, font_table());
  for (auto _ : state) g.game().draw(display.canvas());
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bonbonia::bench
