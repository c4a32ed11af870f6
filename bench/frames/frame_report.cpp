// Plays moments of level 1 from a swipe to rest, many times, and reports the cost of each frame:
// simulation and drawing apart, as fractions of the 16.7 ms of a 60 fps frame, and the heap
// allocations made per frame. Frames are drawn as a window drawn in software draws them: only
// what changed since the frame shown, scaled into a window's pixels.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench_game.h"
#include "board/level_control.h"
#include "core/fonts.h"
#include "core/game_state.h"
#include "core/kinds.h"
#include "counting_alloc.h"
#include "engine/shown_frames.h"
#include "platform/canvas_stretch.h"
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

// Three of colour 1 a swipe of cell (2, 5) upward apart, on a board with no line in it.
const std::vector<Cell> kOneMove = {{0, 4, "1"}, {1, 4, "1"}, {2, 5, "1"}};

struct Moment {
  const char* name;
  std::vector<Cell> cells;  // painted over a board with no line in it
  int c = -1;               // swiped cell; -1: no swipe, just frames of the settled board
  int r = -1;
  double dx = 0;
  double dy = 0;
  const char* grid = "";       // level 1's board read at this size; "": its own 7 x 8
  bool line_specials = false;  // every cell of the board a line special, rows and columns mixed
  bool last_move = false;      // the swipe is the level's last move, and wins it
};

const std::vector<Moment>& moments() {
  static const std::vector<Moment> all = {
      // A move is there to make, so the board is left as it is, but for the hint.
      {"settled board", kOneMove},
      {"cascade", kOneMove, 2, 5, 0, -kSwipeReach},
      {"multiball action", {{3, 3, "m"}}, 3, 3, kSwipeReach, 0},
      {"two multiballs swapped", {{3, 3, "m"}, {4, 3, "m"}}, 3, 3, kSwipeReach, 0},
      {"full 7 x 8 board of line specials", kOneMove, 2, 5, 0, -kSwipeReach, "", true},
      {"full 7 x 9 board of line specials", kOneMove, 2, 5, 0, -kSwipeReach, "7x9", true},
      {"end panel", kOneMove, 2, 5, 0, -kSwipeReach, "", false, true},
  };
  return all;
}

// Colours 3 to 6 with no three alike in a row or column, then the moment's cells.
std::vector<std::string> board_rows(const Moment& m, int down) {
  std::vector<std::string> rows;
  for (int r = 0; r < down; ++r) {
    std::string row;
    for (int c = 0; c < 7; ++c) {
      std::string token = std::to_string(3 + (c + 2 * r) % 4);
      for (const Cell& cell : m.cells) {
        if (cell.c == c && cell.r == r) token = cell.token;
      }
      if (m.line_specials) token = ((c + r) % 2 ? "v" : "h") + token;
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

// The window's way of drawing: record the frame, draw only what changed since the frame shown
// (the still start of it from the layer picture) and scale that into the window's pixels. Every
// frame is recorded and compared here; the ones a window would not draw are counted.
struct Window {
  // A window at 85 % of a 1440-pixel desktop's height, in the X server's usual format.
  static constexpr int kWidth = 688;
  static constexpr int kHeight = 1224;

  explicit Window(HeadlessDisplay& canvas)
      : display(canvas),
        frames(canvas.canvas(), /*layer=*/false),
        pixels(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888)) {}
  // Draws the frame recorded in frames.next(); false when it looks as the one shown.
  bool show(bool whole) {
    if (!frames.draw(whole, changed)) return false;
    stretch.copy(*display.surface(), *pixels, changed, display.clear_colour());
    return true;
  }

  HeadlessDisplay& display;
  ShownFrames frames;
  ChangedAreas changed;
  CanvasStretch stretch;
  SurfacePtr pixels;
};

// One frame: the simulation, then the drawing of what it left. `trace` keeps the stacks of its
// allocations.
FrameCost timed_frame(Game& game, Window& window, bool trace) {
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
  game.draw(window.frames.next());
  cost.unchanged = !window.show(false);
  cost.draw_ms = ms_since(t);
  cost.cpu_ms = thread_cpu_ms() - cpu_start;
  cost.draw_allocs = allocation_count() - allocs;
  trace_allocations(false);
  return cost;
}

// Whether the moment has played out: the board at rest, or the end panel shown for a while.
class MomentEnd {
 public:
  explicit MomentEnd(const Moment& m) : last_move_(m.last_move) {}
  bool reached(Game& game) {
    if (last_move_) return game.state.level_complete == 1 && ++judged_ > kPanelFrames;
    quiet_ = at_rest(game) ? quiet_ + 1 : 0;
    return quiet_ >= kQuietFrames;
  }

 private:
  static constexpr int kPanelFrames = 360;  // the panel drops in, counts its stars and coins
  bool last_move_;
  int quiet_ = 0;
  int judged_ = 0;
};

// Plays one moment on a fresh game; the canvas (and what it has loaded) and the recorded frames
// live on, as in a window that plays on.
std::vector<FrameCost> play(const Moment& m, Window& window, uint32_t seed, bool trace) {
  BenchGame g(seed, m.grid);
  Game& game = g.game();
  const LevelControl& board = *board_controller(game);
  if (Outcome painted = g.scenario().board(board_rows(m, board.down)); !painted) {
    std::fprintf(stderr, "cannot paint the board: %s\n", painted.message.c_str());
    std::exit(1);
  }
  if (m.last_move) {
    g.scenario().set("moves", game.state.level_moves - 1);
    g.scenario().set("level_target_score", 1);
  }
  std::vector<FrameCost> costs;
  costs.reserve(kMaxFrames);
  // The board as a window showed it before the swipe, untimed: a game's first drawing sizes its
  // lists once.
  game.draw(window.frames.next());
  window.show(true);
  auto frame = [&] { costs.push_back(timed_frame(game, window, trace)); };
  if (m.c < 0) {
    for (int i = 0; i < 300; ++i) frame();
    return costs;
  }
  const double x = board.cell_x(m.c), y = board.cell_y(m.r);
  game.push_input(InputEvent{InputEvent::Type::press, x, y});
  frame();
  game.push_input(InputEvent{InputEvent::Type::release, x + m.dx, y + m.dy});
  frame();
  for (MomentEnd end(m); !end.reached(game) && costs.size() < kMaxFrames;) frame();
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

// The process's resident set now.
double resident_mb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

constexpr const char* kSimulationOnly = "settled board, simulation only";
constexpr int kSimulatedFrames = 300000;

// The simulation alone on a settled board, nothing drawn: frames a second.
void simulate_settled_board() {
  BenchGame g;
  if (!g.scenario().board(board_rows(moments().front(), 8))) std::exit(1);
  Game& game = g.game();
  const double cpu_start = thread_cpu_ms();
  for (int i = 0; i < kSimulatedFrames; ++i) game.run_frame(nullptr);
  const double cpu_ms = thread_cpu_ms() - cpu_start;
  std::printf("%s: %d frames in %.0f ms of CPU, %.0f frames a second (%.2f us a frame)\n",
              kSimulationOnly, kSimulatedFrames, cpu_ms, kSimulatedFrames / cpu_ms * 1000,
              cpu_ms * 1000 / kSimulatedFrames);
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
  Window window(display);
  double load_ms = 0, first_draw_ms = 0;
  {
    BenchGame g;
    ScenePictures pictures(window.frames.still_layer());
    t = Clock::now();
    pictures.before_drawing(g.game(), display.canvas());
    load_ms = ms_since(t);
    t = Clock::now();
    g.game().draw(window.frames.next());
    window.show(true);
    first_draw_ms = ms_since(t);
  }
  std::printf(
      "display made in %.2f ms; level scene's pictures loaded in %.2f ms; its first frame drawn "
      "in %.2f ms (%.1f %%)\n",
      display_ms, load_ms, first_draw_ms, 100 * first_draw_ms / kFrameBudgetMs);
  if (only.empty() || only == kSimulationOnly) simulate_settled_board();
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
      const std::vector<FrameCost> costs = play(m, window, 1 + rep, traces > 0 && rep > 0);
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
    std::printf("  resident memory after it %.1f MB; the recorded frames hold %.1f MB\n",
                resident_mb(), window.frames.held_bytes() / 1e6);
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
