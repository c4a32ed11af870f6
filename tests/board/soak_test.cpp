// Random play as a player would: bursts of swipes made at any moment, 0 to 60 frames apart, also
// while blocks still fall or clear, over the shipped levels, with and without specials painted
// in (alone, or a pair that the swipe then swaps), with taps on the HUD, the settings fan and
// the panels (and Escape, F9) mixed in at random moments. After every burst the board must come
// to rest within a bound, with every cell holding exactly one visible block on the grid, no
// block shown anywhere outside the grid's cells and input back, unless the level was judged
// meanwhile or a tap left it. BONBONIA_SOAK=1 plays every level on many seeds
// (BONBONIA_SOAK_SEEDS, default 40) on every core (BONBONIA_SOAK_THREADS).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <thread>

#include "engine/random.h"
#include "special_play.h"

namespace bonbonia {
namespace {

using testing::SpecialPlay;

constexpr const char* kSpecials[] = {"h1", "h4", "v2", "v5", "m", "n", "c", "m", "n"};
constexpr const char* kDirections[] = {"up", "down", "left", "right"};
constexpr int kMostSwipesInABurst = 4;
constexpr int kMostFramesBetween = 60;
constexpr int kRestBound = 3000;
constexpr int kLevels = 75;
// What a tap may land on between swipes: the HUD, the fan's buttons, the panels' buttons and
// offers, the share buttons. The fan's quit and restart leave the attempt.
constexpr KindId kTapped[] = {kind_display_coins,
                              kind_settings,
                              kind_music,
                              kind_sound,
                              kind_restart,
                              kind_quit,
                              kind_end_of_level_button,
                              kind_coins_for_moves,
                              kind_coins_for_time,
                              kind_score_bar,
                              kind_moves_show,
                              kind_target_score,
                              kind_time_left,
                              kind_tweet,
                              kind_facebook,
                              kind_start_button};
constexpr int kTapOneIn = 5;  // chances of a tap before each swipe

struct Totals {
  long swipes = 0;
  long refused = 0;  // no swap started
  long turns = 0;
  long frames = 0;
  long restarts = 0;  // attempts judged (or blown up, or left by a tap) and started again
  long taps = 0;      // taps and keys between the swipes
  std::vector<std::string> faults;

  void add(const Totals& o) {
    taps += o.taps;
    swipes += o.swipes;
    refused += o.refused;
    turns += o.turns;
    frames += o.frames;
    restarts += o.restarts;
    faults.insert(faults.end(), o.faults.begin(), o.faults.end());
  }
};

class SoakPlayer {
 public:
  SoakPlayer(int level, uint32_t seed) : p_("", level, seed), level_(level), rng_(seed) {}

  // One turn: maybe paint, a burst of swipes at random moments, then the wait for rest. Returns
  // what went wrong, or "".
  std::string turn(Totals& totals) {
    if (!in_play()) {
      p_.begin(level_);
      ++totals.restarts;
    }
    ++totals.turns;
    const int64_t start = p_.t.game().frame();
    const int swipes = rng_.range(1, kMostSwipesInABurst);
    for (int k = 0; k < swipes && in_play(); ++k) {
      if (k > 0) p_.frames(rng_.range(0, kMostFramesBetween));
      if (rng_.range(1, kTapOneIn) == 1) tap_something(totals);
      if (!in_play()) break;
      swipe_somewhere(totals, k == 0 && rest());
    }
    const bool rested = !in_play() || come_to_rest();
    totals.frames += p_.t.game().frame() - start;
    if (!in_play()) return "";
    if (!rested) return "no rest within " + std::to_string(kRestBound) + " frames: " + report();
    const std::string cells = wrong_cells() + p_.shown_off_the_board();
    return cells.empty() ? "" : "at rest with " + cells + report();
  }

 private:
  // A swipe from rest (the first of a burst, unless a start or a tap left the board settled
  // with cells still to fill) may have a special painted in first.
  void swipe_somewhere(Totals& totals, bool at_rest) {
    int c = 0, r = 0;
    pick_cell(c, r);
    const char* dir = kDirections[rng_.range(0, 3)];
    const int roll = at_rest ? rng_.range(0, 9) : 9;
    if (roll < 3) paint(c, r, kSpecials[rng_.range(0, 8)]);
    if (roll == 3) paint_pair(c, r, dir);
    p_.swipe(c, r, dir);
    ++totals.swipes;
    totals.refused += p_.count(kind_marker) > 0 ? 0 : 1;
  }

  // The level is under way: not judged, not left for the menu, not started again by a tap.
  bool in_play() {
    const GameState& s = p_.t.state();
    return p_.t.game().scene_name() == "level1_room" && s.level_complete == 0 &&
           s.game_started == 1 && p_.t.scene().count(kind_start_level) == 0;
  }

  // A tap on something of the HUD, the fan or a panel that is there, or a key.
  void tap_something(Totals& totals) {
    ++totals.taps;
    const int roll = rng_.range(0, 19);
    if (roll == 0) {
      p_.t.scenario().key("Escape");
      return;
    }
    if (roll == 1) {
      p_.t.scenario().key("F9");
      return;
    }
    std::vector<const Entity*> there;
    for (KindId kind : kTapped) {
      p_.t.scene().each(kind, [&](const Entity& e) { there.push_back(&e); });
    }
    if (there.empty()) return;
    const Entity& target = *there[rng_.range(0, static_cast<int>(there.size()) - 1)];
    p_.t.scenario().tap(target.x, target.y);
  }

  // At rest, or the level was judged (its limit ran out, or a bomb went off).
  bool come_to_rest() {
    for (int i = 0; i <= kRestBound; ++i) {
      if (p_.t.state().level_complete == 1 || rest()) return true;
      p_.frames(1);
    }
    return false;
  }

  bool rest() { return static_cast<bool>(p_.t.scenario().until("rest", 0)); }

  // Cells that do not hold exactly one visible block in play on the grid.
  std::string wrong_cells() {
    const LevelControl& board = p_.t.board();
    std::string wrong;
    for (int c = 0; c < board.across; ++c) {
      for (int r = 0; r < board.down; ++r) {
        if (!board.has_cell(c, r)) continue;
        int held = 0;
        p_.t.scene().each(kind_items, [&](Entity& e) {
          const auto& b = static_cast<Items&>(e);
          held += b.x == board.cell_x(c) && b.y == board.cell_y(r) && b.hidden == 0 && b.visible;
        });
        if (held != 1)
          wrong +=
              "(" + std::to_string(c) + "," + std::to_string(r) + "):" + std::to_string(held) + " ";
      }
    }
    return wrong;
  }

  // What held the board up: the flags of the cycle, what is on the scene, the odd blocks.
  std::string report() {
    const nlohmann::json dump = p_.t.scenario().dump_json();
    nlohmann::json flags;
    for (const char* f : {"setup", "moving", "block_user_input", "ready_to_clear_blocks",
                          "in_processes_of_tiles_moving_or_swapping", "block_item_destruction",
                          "special_block_in_process_of_triggering", "turnplayed",
                          "ready_to_swap_back", "game_started", "level_complete", "clicked"}) {
      flags[f] = dump["state"][f];
    }
    nlohmann::json odd = nlohmann::json::array();
    const LevelControl& board = p_.t.board();
    for (const auto& b : dump["blocks"]) {
      const bool off_grid = b["x"].get<double>() != board.cell_x(b["c"].get<int>()) ||
                            b["y"].get<double>() != board.cell_y(b["r"].get<int>());
      if (b["hidden"] == 1 || b["vspeed"] != 0.0 || off_grid) odd.push_back(b);
    }
    return "\n" + flags.dump() + "\n" + dump["entities"].dump() + "\n" + odd.dump();
  }

  void pick_cell(int& c, int& r) {
    const LevelControl& board = p_.t.board();
    do {
      c = rng_.range(0, board.across - 1);
      r = rng_.range(0, board.down - 1);
    } while (!board.has_cell(c, r));
  }

  void paint(int c, int r, const char* token) {
    const LevelControl& board = p_.t.board();
    std::string row = ".";
    for (int k = 1; k < board.across; ++k) row += " .";
    std::vector<std::string> rows(board.down, row);
    rows[r].replace(2 * c, 1, token);
    EXPECT_TRUE(p_.t.scenario().board(rows));
  }

  void paint_pair(int c, int r, const char* dir) {
    const int dc = dir[0] == 'l' ? -1 : dir[0] == 'r' ? 1 : 0;
    const int dr = dir[0] == 'u' ? -1 : dir[0] == 'd' ? 1 : 0;
    paint(c, r, kSpecials[rng_.range(0, 8)]);
    if (p_.t.board().has_cell(c + dc, r + dr)) paint(c + dc, r + dr, kSpecials[rng_.range(0, 8)]);
  }

  SpecialPlay p_;
  int level_;
  Random rng_;  // the player's own choices, apart from the game's generator
};

// Plays `turns` turns of one level on one seed; stops at the first fault.
void play(int level, uint32_t seed, int turns, Totals& totals) {
  SoakPlayer player(level, seed);
  for (int turn = 0; turn < turns; ++turn) {
    const std::string fault = player.turn(totals);
    if (fault.empty()) continue;
    totals.faults.push_back("level " + std::to_string(level) + ", seed " + std::to_string(seed) +
                            ", turn " + std::to_string(turn) + ": " + fault);
    return;
  }
}

TEST(Soak, SwipesAtAnyMomentAlwaysComeBackToAWholeBoardAtRest) {
  const bool long_run = std::getenv("BONBONIA_SOAK") != nullptr;
  auto setting = [](const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::max(1, std::atoi(value)) : fallback;
  };
  // The short run takes every fifth level on two seeds, on two threads; the long one every level
  // on many seeds, on every core.
  const int seeds = long_run ? setting("BONBONIA_SOAK_SEEDS", 40) : 2;
  const int level_step = long_run ? 1 : 5;
  const int turns = long_run ? 32 : 10;
  const unsigned threads =
      long_run ? setting("BONBONIA_SOAK_THREADS",
                         static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
               : 2;
  struct Job {
    int level;
    uint32_t seed;
  };
  std::vector<Job> jobs;
  for (uint32_t seed = 1; seed <= static_cast<uint32_t>(seeds); ++seed) {
    for (int level = 1; level <= kLevels; level += level_step) jobs.push_back({level, seed});
  }
  std::atomic<size_t> next{0};
  std::mutex merge;
  Totals totals;
  const auto began = std::chrono::steady_clock::now();
  auto worker = [&] {
    Totals mine;
    for (size_t j = next++; j < jobs.size(); j = next++)
      play(jobs[j].level, jobs[j].seed, turns, mine);
    const std::lock_guard<std::mutex> lock(merge);
    totals.add(mine);
  };
  std::vector<std::thread> pool;
  for (unsigned k = 1; k < threads; ++k) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::cout << "soak: " << totals.swipes << " swipes (" << totals.refused << " refused) and "
            << totals.taps << " taps in " << totals.turns << " turns, " << seeds << " seeds x "
            << (kLevels + level_step - 1) / level_step << " levels, " << totals.frames
            << " frames, " << totals.restarts << " attempts started again, " << threads
            << " threads, " << seconds << " s, " << totals.faults.size() << " faults\n";
  EXPECT_TRUE(totals.faults.empty());
  for (size_t k = 0; k < std::min<size_t>(totals.faults.size(), 5); ++k) {
    ADD_FAILURE() << totals.faults[k];
  }
}

}  // namespace
}  // namespace bonbonia
