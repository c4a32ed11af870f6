#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/entity.h"

namespace bonbonia {

class Game;
struct LevelControl;

namespace bot {

// A swap the bot may make, and what it expects of it.
struct Move {
  int c = 0, r = 0;  // the swiped block
  int dc = 0, dr = 0;
  double value = 0;
};

// What the bot sees in one cell.
struct Cell {
  EntityId id = kNoEntity;
  bool present = false;  // a block stands here, in play
  bool movable = false;  // it can be pressed and swapped
  int colour = 0;        // 1..6 where it can make a line, else 0
  int special = 0;       // block_special: a special::Kind
  int bomb = -1;         // moves left of a bomb
  bool cherry = false;
  bool crate = false;
};

class View {
 public:
  View(const Game& game, const LevelControl& board);

  bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < across_ && r < down_; }
  Cell& at(int c, int r) { return cells_[c * down_ + r]; }
  const Cell& at(int c, int r) const { return cells_[c * down_ + r]; }
  int across() const { return across_; }
  int down() const { return down_; }
  // What the board shows, cell by cell; a bomb's count is left out, since a refused swap counts
  // it down and leaves the board as it was.
  uint64_t looks() const {
    uint64_t h = 1469598103934665603ULL;
    for (const Cell& x : cells_) {
      const uint64_t cell = (x.present ? 1u : 0u) | (x.colour << 1) | (x.special << 4) |
                            (x.cherry ? 1u << 7 : 0u) | (x.crate ? 1u << 8 : 0u);
      h = (h ^ cell) * 1099511628211ULL;
    }
    return h;
  }
  int count_colour(int colour) const {
    return count([&](const Cell& x) { return x.colour == colour; });
  }
  template <typename Test>
  int count(Test test) const {
    return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), test));
  }

 private:
  int across_, down_;
  std::vector<Cell> cells_;
};

}  // namespace bot
}  // namespace bonbonia
