#pragma once

#include <vector>

#include "devtools/bot_view.h"

namespace bonbonia {

struct GameState;

namespace bot {

// Every legal swap with its estimate; those worth nothing come last, for a board the estimate
// misreads.
std::vector<Move> scored_moves(const View& v, const GameState& s);

// What a swap is worth to the colour goals: a board check counts a match for three or four
// blocks of a colour and two for five, but nothing for six or more.
double goal_value(const View& v, const GameState& s, const Move& m);

// A swap whose lines take the cell with them, or fire a line special across it.
bool reaches(const View& v, const Move& m, int c, int r);

}  // namespace bot
}  // namespace bonbonia
