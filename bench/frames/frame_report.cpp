// Plays four moments of level 1 from a swipe to rest, many times, and reports the cost of each
// frame: simulation and drawing apart, as fractions of the 16.7 ms of a 60 fps frame, and the
// heap allocations made per frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "bench_game.h"
#include "board/level_control.h"
#include "core/fonts.h"
#include "core/game_state.h"
#include "core/kinds.h"
#include "counting_alloc.h"
#include "engine/drawn_frame.h"
#include "platform/headless_display.h"
#include "platform/sdl_system.h"
#include "scenes/scene_pictures.h"

namespace bonbonia::bench {
namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr double kSwipeReach = 40;
constexpr int kQuietFrames = 30;  // at rest this long ends a moment
constexpr int kMaxFrames = 3000;

struct Cell {
  int c;
  int r;
  const char* token;
};

struct Moment {
  const char* name;
  std::vector<Cell> cells;  // painted over a board with no line in it
  int c = -1;               // swiped cell; -1: no swipe, just frames of the settled board
  int r = -1;
  double dx = 0;
  double dy = 0;
};

const std::vector<Moment>& moments() {
  static const std::vector<Moment> all = {
      {"settled board", {}},
      {"cascade", {{0, 4, "1"}, {1, 4, "1"}, {2, 5, "1"}, {3, 4, "2"}}, 2, 5, 0, -kSwipeReach},
      {"multiball action", {{3, 3, "m"}}, 3, 3, kSwipeReach, 0},
      {"two multiballs swapped", {{3, 3, "m"}, {4, 3, "m"}}, 3, 3, kSwipeReach, 0},
  };
  return all;
}

// Colours 3 to 6 with no three alike in a row or column, then the moment's cells.
std::vector<std::string> board_rows(const Moment& m) {
  std::vector<std::string> rows;
  for (int r = 0; r < 8; ++r) {
    std::string row;
    for (int c = 0; c < 7; ++c) {
      std::string token = std::to_string(3 + (c + 2 * r) % 4);
      for (const Cell& cell : m.cells) {
        if (cell.c == c && cell.r == r) token = cell.token;
      }
      row += token + " ";
    }
    rows.push_back(row);
  }
  return rows;
}

bool at_rest(Game& game) {
  const GameState& s = game.state;
  const Scene& scene = game.scene();
  if (s.setup != 1 || s.moving != 0 || s.block_user_input != 0 ||
      !s.ready_to_clear_blocks.empty() || s.in_processes_of_tiles_moving_or_swapping != 0 ||
      s.block_item_destruction != 0 || s.special_block_in_process_of_triggering != 0) {
    return false;
  }
  for (KindId k : {kind_items_destroyed, kind_slider, kind_multiball_shot, kind_multi_mutator,
                   kind_multi_mutator_hv, kind_marker, kind_particle_burst}) {
    if (scene.count(k) > 0) return false;
  }
  return true;
}

struct FrameCost {
  double sim_ms;
  double draw_ms;
  long long sim_allocs;
  long long draw_allocs;
  bool unchanged;  // draws the same as the frame before: a window skips it
  double cpu_ms;   // sim + draw in this thread's CPU time, which a busy machine does not inflate
};

using Clock = std::chrono::steady_clock;

double thread_cpu_ms() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The window's way of drawing: record the frame, replay it onto the canvas, the still start of
// it from the layer picture. Every frame is drawn here, to time it; the ones a window would skip
// are counted.
struct Recorder {
  explicit Recorder(Canvas& canvas)
      : frames{DrawnFrame(canvas, &still), DrawnFrame(canvas, &still)} {}
  StillLayer still;
  DrawnFrame frames[2];
  int last = 0;
};

// One frame: the simulation, then the drawing of what it left. `trace` keeps the stacks of its
// allocations.
FrameCost timed_frame(Game& game, Recorder& recorder, bool trace) {
  FrameCost cost{};
  trace_allocations(trace);
  const double cpu_start = thread_cpu_ms();
  long long allocs = allocation_count();
  Clock::time_point t = Clock::now();
  game.run_frame(nullptr);
  cost.sim_ms = ms_since(t);
  cost.sim_allocs = allocation_count() - allocs;
  allocs = allocation_count();
  t = Clock::now();
  DrawnFrame& drawn = recorder.frames[1 - recorder.last];
  game.draw(drawn);
  drawn.replay();
  cost.draw_ms = ms_since(t);
  cost.cpu_ms = thread_cpu_ms() - cpu_start;
  cost.unchanged = drawn.same_as(recorder.frames[recorder.last]);
  recorder.last = 1 - recorder.last;
  cost.draw_allocs = allocation_count() - allocs;
  trace_allocations(false);
  return cost;
}

// Plays one moment on a fresh game; the canvas (and what it has loaded) and the recorded frames
// live on, as in a window that plays on.
std::vector<FrameCost> play(const Moment& m, Recorder& recorder, uint32_t seed, bool trace) {
  BenchGame g(seed);
  if (Outcome painted = g.scenario().board(board_rows(m)); !painted) {
    std::fprintf(stderr, "cannot paint the board: %s\n", painted.message.c_str());
    std::exit(1);
  }
  Game& game = g.game();
  std::vector<FrameCost> costs;
  costs.reserve(kMaxFrames);
  // The board as a window showed it before the swipe, untimed: a game's first drawing sizes its
  // lists once.
  DrawnFrame& shown = recorder.frames[recorder.last];
  game.draw(shown);
  shown.replay();
  auto frame = [&] { costs.push_back(timed_frame(game, recorder, trace)); };
  if (m.c < 0) {
    for (int i = 0; i < 300; ++i) frame();
    return costs;
  }
  const LevelControl& board = *board_controller(game);
  const double x = board.cell_x(m.c), y = board.cell_y(m.r);
  game.push_input(InputEvent{InputEvent::Type::press, x, y});
  frame();
  game.push_input(InputEvent{InputEvent::Type::release, x + m.dx, y + m.dy});
  frame();
  for (int quiet = 0; quiet < kQuietFrames && costs.size() < kMaxFrames;) {
    frame();
    quiet = at_rest(game) ? quiet + 1 : 0;
  }
  return costs;
}

struct Summary {
  double mean = 0, median = 0, p99 = 0, max = 0;
};

Summary summarise(std::vector<double> v) {
  Summary s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  double sum = 0;
  for (double x : v) sum += x;
  s.mean = sum / v.size();
  s.median = v[v.size() / 2];
  s.p99 = v[std::min(v.size() - 1, static_cast<size_t>(v.size() * 0.99))];
  s.max = v.back();
  return s;
}

void print_ms(const char* what, const Summary& s) {
  auto pct = [](double ms) { return 100 * ms / kFrameBudgetMs; };
  std::printf("  %-5s mean %6.3f ms (%5.1f %%)  p99 %6.3f ms (%5.1f %%)  max %6.3f ms (%5.1f %%)\n",
              what, s.mean, pct(s.mean), s.p99, pct(s.p99), s.max, pct(s.max));
}

int run(int repetitions, const std::string& only, int traces) {
  SdlSystem sdl(true);
  if (!sdl.ok()) return 1;
  const char* assets = BONBONIA_ASSET_DIR;
  // The level scene's start as a window draws it: its pictures loaded (none read ahead), then
  // its first frame.
  Clock::time_point t = Clock::now();
  HeadlessDisplay display(assets, font_table());
  const double display_ms = ms_since(t);
  Recorder recorder(display.canvas());
  double load_ms = 0, first_draw_ms = 0;
  {
    BenchGame g;
    ScenePictures pictures(&recorder.still);
    t = Clock::now();
    pictures.before_drawing(g.game(), display.canvas());
    load_ms = ms_since(t);
    t = Clock::now();
    g.game().draw(recorder.frames[0]);
    recorder.frames[0].replay();
    first_draw_ms = ms_since(t);
  }
  std::printf(
      "display made in %.2f ms; level scene's pictures loaded in %.2f ms; its first frame drawn "
      "in %.2f ms (%.1f %%)\n",
      display_ms, load_ms, first_draw_ms, 100 * first_draw_ms / kFrameBudgetMs);
  for (const Moment& m : moments()) {
    if (!only.empty() && only != m.name) continue;
    std::vector<double> sim, draw, both;
    std::vector<double> allocs;
    long long worst_allocs = 0, worst_warm_allocs = 0, worst_warm_sim_allocs = 0,
              worst_warm_draw_allocs = 0;
    size_t unchanged = 0;
    // Caches warm up over several repetitions: these tell warm-up from allocating steady play.
    int allocating_reps = 0, last_allocating_rep = 0;
    double worst_cpu = 0;
    double first_max = 0;
    std::vector<double> later_max;
    size_t frames = 0;
    for (int rep = 0; rep < repetitions; ++rep) {
      const std::vector<FrameCost> costs = play(m, recorder, 1 + rep, traces > 0 && rep > 0);
      frames += costs.size();
      double rep_max = 0;
      long long rep_allocs = 0;
      for (const FrameCost& c : costs) {
        rep_allocs += c.sim_allocs + c.draw_allocs;
        sim.push_back(c.sim_ms);
        draw.push_back(c.draw_ms);
        both.push_back(c.sim_ms + c.draw_ms);
        allocs.push_back(static_cast<double>(c.sim_allocs + c.draw_allocs));
        worst_allocs = std::max(worst_allocs, c.sim_allocs + c.draw_allocs);
        if (rep > 0) {
          worst_warm_allocs = std::max(worst_warm_allocs, c.sim_allocs + c.draw_allocs);
          worst_warm_sim_allocs = std::max(worst_warm_sim_allocs, c.sim_allocs);
          worst_warm_draw_allocs = std::max(worst_warm_draw_allocs, c.draw_allocs);
        }
        unchanged += c.unchanged;
        worst_cpu = std::max(worst_cpu, c.cpu_ms);
        rep_max = std::max(rep_max, c.sim_ms + c.draw_ms);
      }
      if (rep > 0 && rep_allocs > 0) {
        ++allocating_reps;
        last_allocating_rep = rep + 1;
      }
      if (rep == 0) {
        first_max = rep_max;
      } else {
        later_max.push_back(rep_max);
      }
    }
    std::printf("%s: %d repetitions, %zu frames\n", m.name, repetitions, frames);
    print_ms("sim", summarise(sim));
    print_ms("draw", summarise(draw));
    print_ms("both", summarise(both));
    const Summary a = summarise(allocs);
    std::printf(
        "  allocations per frame: mean %.1f  p99 %.0f  max %lld; after the first repetition max "
        "%lld, in simulation %lld, in drawing %lld\n",
        a.mean, a.p99, worst_allocs, worst_warm_allocs, worst_warm_sim_allocs,
        worst_warm_draw_allocs);
    std::printf("  repetitions after the first that allocated at all: %d of %d, the last #%d\n",
                allocating_reps, repetitions - 1, last_allocating_rep);
    std::printf("  heaviest frame in CPU time (no waits for other programs): %.3f ms (%.1f %%)\n",
                worst_cpu, 100 * worst_cpu / kFrameBudgetMs);
    std::printf("  frames that draw the same as the one before (a window skips them): %.1f %%\n",
                100.0 * unchanged / std::max<size_t>(1, frames));
    std::printf("  heaviest frame of the first repetition %.3f ms; median of the others %.3f ms\n",
                first_max, later_max.empty() ? 0.0 : summarise(later_max).median);
  }
  if (traces > 0) print_allocation_traces(traces);
  return 0;
}

}  // namespace
}  // namespace bonbonia::bench

int main(int argc, char** argv) {
  int repetitions = 30;
  std::string only;
  int traces = 0;
  bool ok = true;
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    if (has_value && std::strcmp(argv[i], "--repetitions") == 0) {
      repetitions = std::atoi(argv[++i]);
    } else if (has_value && std::strcmp(argv[i], "--moment") == 0) {
      only = argv[++i];
    } else if (has_value && std::strcmp(argv[i], "--trace-allocations") == 0) {
      traces = std::atoi(argv[++i]);
    } else {
      ok = false;
    }
  }
  if (!ok || repetitions < 1) {
    std::fprintf(
        stderr,
        "usage: bonbonia_frames [--repetitions N] [--moment NAME] [--trace-allocations STACKS]\n");
    return 2;
  }
  return bonbonia::bench::run(repetitions, only, traces);
}
