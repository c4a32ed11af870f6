#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "devtools/bot_view.h"
#include "engine/entity.h"

namespace bonbonia {

struct GameState;

namespace bot {

// Every colour goal of the level is met.
bool colour_goals_met(const GameState& s);

// What the bot saw of one attempt: whether it showed its tutorial's lesson, and which bombs a
// line could have reached while they could still be defused (a swap at a count of 1 sets the
// bomb off whatever its lines take). The combos of level 11 are a multiball or a nine-block on
// the board, or two specials swapped together.
class Watch {
 public:
  explicit Watch(int level) : level_(level) {}

  // What a settled board shows, with the swaps the bot sees on it.
  void board(const View& v, const GameState& s, const std::vector<Move>& moves);

  void swiped(const View& v, const Move& m) {
    const int from = v.at(m.c, m.r).special, to = v.at(m.c + m.dc, m.r + m.dr).special;
    combo_ = combo_ || (from != 0 && to != 0) || from == 3 || to == 3;
  }

  // Lost to the bomb nearest to going off, which no line could reach while it could be defused.
  bool luck(const GameState& s) const;

  // On a tutorial, 1 when the attempt showed its lesson, else 0; -1 on other levels.
  int lesson(const GameState& s, bool passed, const std::string& ended) const;

 private:
  static constexpr int kNoBomb = 1 << 20;
  bool reached(EntityId id) const {
    return std::find(reached_.begin(), reached_.end(), id) != reached_.end();
  }

  int level_;
  int line_specials_ = 0, crates_ = 0, seconds_ = 0;
  bool line_fired_ = false, crate_opened_ = false, bomb_low_ = false, combo_ = false;
  EntityId next_to_go_ = kNoEntity;  // the bomb nearest to going off at the last board
  std::vector<EntityId> reached_;
};

}  // namespace bot
}  // namespace bonbonia
