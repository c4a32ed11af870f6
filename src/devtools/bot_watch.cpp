/*
 * Gathers what an attempt showed, board by board, and tells at its end whether the level's lesson
 * was seen and whether a bomb loss was bad luck. board() compares each settled board with the one
 * before it, and a flag it has set stays set for the rest of the attempt. lesson() and luck()
 * combine those flags with the final game state, so they belong after the last board.
 */
#include "devtools/bot_watch.h"

#include <algorithm>

#include "board/items.h"
#include "core/game_state.h"
#include "devtools/bot_estimate.h"
#include "level/specials_info.h"

namespace bonbonia::bot {

bool colour_goals_met(const GameState& s) {
  for (int colour = 1; colour <= kColours; ++colour) {
    if (s.level_blocks_matched[colour] < s.level_blocks_to_match[colour]) return false;
  }
  return true;
}

void Watch::board(const View& v, const GameState& s, const std::vector<Move>& moves) {
  const int lines = v.count(
      [](const Cell& x) { return x.special == special::across || x.special == special::down; });
  // A drop in the count since the last board, say from 2 to 1, is taken as a line special having
  // fired.
  line_fired_ = line_fired_ || lines < line_specials_;
  line_specials_ = lines;
  const int crates = v.count([](const Cell& x) { return x.crate; });
  crate_opened_ = crate_opened_ || crates < crates_;
  crates_ = crates;
  combo_ = combo_ || v.count([](const Cell& x) { return x.special >= special::multiball; }) > 0;
  seconds_ = std::max(seconds_, s.level_time);
  int lowest = kNoBomb;
  for (int c = 0; c < v.across(); ++c) {
    for (int r = 0; r < v.down(); ++r) {
      const Cell& cell = v.at(c, r);
      if (cell.bomb <= 0) continue;
      bomb_low_ = bomb_low_ || cell.bomb <= 3;
      if (cell.bomb < lowest) {
        lowest = cell.bomb;
        next_to_go_ = cell.id;
      }
      // One reachable sighting is enough: a listed bomb stays listed, so the search through the
      // moves is skipped for it afterwards.
      if (cell.bomb >= 2 && !reached(cell.id) &&
          std::any_of(moves.begin(), moves.end(),
                      [&](const Move& m) { return reaches(v, m, c, r); })) {
        reached_.push_back(cell.id);
      }
    }
  }
}

int Watch::lesson(const GameState& s, bool passed, const std::string& ended) const {
  if (!has_tutorial_card(level_)) return -1;
  switch (level_) {
    case 1:
      return s.level_score >= s.level_target_score;
    case 2:
      return line_fired_;
    case 3:
      return passed;  // coins come with a completed level's stars
    case 4:
      return colour_goals_met(s);
    case 5:
      return !passed && (ended == "moves" || ended == "time");  // the continue offer
    // Out of moves with 20 seconds left, where the highest clock seen was 60, gives 40 < 60 and so
    // 1.
    case 6:
      // Both limits came near: the one that did not run out was below half.
      return ended == "moves"  ? 2 * s.level_time < seconds_
             : ended == "time" ? 2 * (s.level_moves - s.moves) < s.level_moves
                               : 0;
    case 7:
      return crate_opened_;
    case 9:
      return bomb_low_;
    case 11:
      return combo_;
    default:
      return s.level_collected_magic_blocks > 0;
  }
}

bool Watch::luck(const GameState& s) const {
  return s.bomb_exploded != 0 && next_to_go_ != kNoEntity && !reached(next_to_go_);
}

}  // namespace bonbonia::bot
