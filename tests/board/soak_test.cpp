// Random play over many seeds and a few levels: swipes that count, swipes that are refused or
// undone, and specials painted in at random, alone or as a pair that the swipe then swaps.
// After every swipe the board must come to rest: input back, every cell holding a block in
// play, nothing queued, firing or waiting. BONBONIA_SOAK=1 plays many more seeds and also swipes
// again while the board is still clearing (input comes back as soon as a special swap lands).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <iostream>

#include "engine/random.h"
#include "special_play.h"

namespace bonbonia {
namespace {

using testing::SpecialPlay;

// Unlimited moves; crates, cherries and goals on a cut board; bombs (which end the attempt
// after ten swaps, when the level starts again).
const std::string kSoakLevels =
    "[9999]\ncodec=visible\n"
    "[1]\nlevel_moves=9999\nlevel_target_score=5000\n"
    "[2]\nlevel_moves=9999\nlevel_target_score=5000\nlevel_special_shape=1\n"
    "level_max_crates=4\nlevel_magic_blocks=6\nlevel_block_matches=\"20,20\"\n"
    "[3]\nlevel_moves=9999\nlevel_target_score=5000\nlevel_special_shape=2\n"
    "level_max_bomb_blocks=2\n";

constexpr const char* kSpecials[] = {"h1", "h4", "v2", "v5", "m", "n", "c", "m", "n"};
constexpr const char* kDirections[] = {"up", "down", "left", "right"};
constexpr int kRestBound = 3000;

struct Totals {
  long swipes = 0;
  long refused = 0;  // no swap started
  long undone = 0;   // swapped and glided back: no move counted
  long frames = 0;
  long restarts = 0;
};

class SoakPlayer {
 public:
  SoakPlayer(int level, uint32_t seed, bool swipe_mid_way)
      : p_(kSoakLevels, level, seed), level_(level), swipe_mid_way_(swipe_mid_way), rng_(seed) {}

  // One turn: maybe paint, swipe, maybe swipe again mid-way, then wait for rest.
  bool turn(Totals& totals) {
    if (p_.t.state().level_complete == 1 || p_.t.state().game_started == 0) {
      p_.begin(level_);
      ++totals.restarts;
    }
    const int64_t start = p_.t.game().frame();
    int c = 0, r = 0;
    pick_cell(c, r);
    const char* dir = kDirections[rng_.range(0, 3)];
    const int roll = rng_.range(0, 9);
    if (roll < 3) paint(c, r, kSpecials[rng_.range(0, 8)]);
    if (roll == 3) paint_pair(c, r, dir);
    const int moves = p_.t.state().moves;
    p_.swipe(c, r, dir);
    ++totals.swipes;
    const bool swapped = p_.count(kind_marker) > 0;
    totals.refused += swapped ? 0 : 1;
    if (swipe_mid_way_ && rng_.range(0, 3) == 0) {
      p_.frames(rng_.range(0, 40));
      pick_cell(c, r);
      p_.swipe(c, r, kDirections[rng_.range(0, 3)]);
      ++totals.swipes;
    }
    const bool rested = come_to_rest();
    totals.undone += swapped && p_.t.state().moves == moves ? 1 : 0;
    totals.frames += p_.t.game().frame() - start;
    return rested;
  }

  // What held the board up: the flags of the cycle and what is on the scene.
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
    for (const auto& b : dump["blocks"]) {
      if (b["hidden"] == 1 || b["vspeed"] != 0.0 ||
          b["x"].get<double>() != 90 * b["c"].get<int>() + 90)
        odd.push_back(b);
    }
    return flags.dump() + "\n" + dump["entities"].dump() + "\nfull " +
           std::to_string(p_.board_full()) + "\n" + odd.dump();
  }

 private:
  // At rest, or the attempt is over (a bomb went off, or the level was judged).
  bool come_to_rest() {
    for (int i = 0; i <= kRestBound; ++i) {
      if (p_.t.state().level_complete == 1 || p_.at_rest()) return true;
      p_.frames(1);
    }
    return false;
  }

  void pick_cell(int& c, int& r) {
    do {
      c = rng_.range(0, 6);
      r = rng_.range(0, 7);
    } while (!p_.has_cell(c, r));
  }

  void paint(int c, int r, const char* token) {
    std::vector<std::string> rows(8, ". . . . . . .");
    rows[r].replace(2 * c, 1, token);
    EXPECT_TRUE(p_.t.scenario().board(rows));
  }

  void paint_pair(int c, int r, const char* dir) {
    const int dc = dir[0] == 'l' ? -1 : dir[0] == 'r' ? 1 : 0;
    const int dr = dir[0] == 'u' ? -1 : dir[0] == 'd' ? 1 : 0;
    paint(c, r, kSpecials[rng_.range(0, 8)]);
    const int nc = c + dc, nr = r + dr;
    if (nc >= 0 && nc < 7 && nr >= 0 && nr < 8 && p_.has_cell(nc, nr)) {
      paint(nc, nr, kSpecials[rng_.range(0, 8)]);
    }
  }

  SpecialPlay p_;
  int level_;
  bool swipe_mid_way_;
  Random rng_;  // the player's own choices, apart from the game's generator
};

TEST(Soak, RandomPlayAlwaysComesBackToRest) {
  const bool long_run = std::getenv("BONBONIA_SOAK") != nullptr;
  const int seeds = long_run ? 60 : 2;
  const int turns = long_run ? 300 : 16;
  Totals totals;
  for (uint32_t seed = 1; seed <= static_cast<uint32_t>(seeds); ++seed) {
    for (int level = 1; level <= 3; ++level) {
      SoakPlayer player(level, seed, long_run);
      for (int turn = 0; turn < turns; ++turn) {
        ASSERT_TRUE(player.turn(totals)) << "seed " << seed << ", level " << level << ", turn "
                                         << turn << ": no rest within " << kRestBound << " frames\n"
                                         << player.report();
      }
    }
  }
  std::cout << "soak: " << totals.swipes << " swipes (" << totals.refused << " refused, "
            << totals.undone << " undone), " << totals.frames << " frames, " << totals.restarts
            << " attempts started again\n";
}

}  // namespace
}  // namespace bonbonia
