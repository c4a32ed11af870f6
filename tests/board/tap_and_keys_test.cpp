// Tap to swap and the keyboard: the same swaps as a swipe, on the same frames.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "board/swipe.h"
#include "devtools/replay.h"
#include "special_play.h"

namespace bonbonia {
namespace {

using testing::PaintedCell;
using testing::SpecialPlay;

enum class Way { swipe, taps, keys };

const char* way_name(Way w) {
  return w == Way::swipe ? "swipe" : w == Way::taps ? "taps" : "keys";
}

void step_of(const std::string& direction, int& dc, int& dr) {
  dc = direction == "right" ? 1 : direction == "left" ? -1 : 0;
  dr = direction == "down" ? 1 : direction == "up" ? -1 : 0;
}

const char* arrow_key(const std::string& direction) {
  return direction == "right"  ? "Right"
         : direction == "left" ? "Left"
         : direction == "down" ? "Down"
                               : "Up";
}

// Makes the swap of cell (c, r) toward `direction` the given way, the release (or the arrow) on
// the fourth frame from now in every way.
void make_swap(SpecialPlay& p, Way way, int c, int r, const std::string& direction) {
  Scenario& s = p.t.scenario();
  const LevelControl& board = p.t.board();
  int dc = 0, dr = 0;
  step_of(direction, dc, dr);
  switch (way) {
    case Way::swipe:
      s.frames(2);
      ASSERT_TRUE(s.swipe(c, r, direction));
      break;
    case Way::taps:
      ASSERT_TRUE(s.tap(board.cell_x(c), board.cell_y(r)));
      ASSERT_TRUE(s.tap(board.cell_x(c + dc), board.cell_y(r + dr)));
      break;
    case Way::keys:
      p.t.game().focus.c = c;
      p.t.game().focus.r = r;
      s.frames(2);
      ASSERT_TRUE(s.key("Space"));
      ASSERT_TRUE(s.key(arrow_key(direction)));
      break;
  }
}

// The state hash of every frame from the release on.
std::vector<uint64_t> hashes_after(SpecialPlay& p, int frames) {
  std::vector<uint64_t> out{state_hash(p.t.game())};
  for (int i = 0; i < frames; ++i) {
    p.frames(1);
    out.push_back(state_hash(p.t.game()));
  }
  return out;
}

TEST(TapAndKeys, SwapsRefusalsAndUndoComeOnTheFramesOfTheSwipe) {
  struct Case {
    const char* name;
    std::vector<PaintedCell> cells;
    int c, r;
    const char* direction;
    bool by_taps;   // a tap can reach the neighbour
    bool accepted;  // the swap glides
  };
  // A bomb on every board: an accepted swap counts it down, a refused one does not.
  const std::vector<PaintedCell> bomb{{0, 7, "b5"}};
  auto with_bomb = [&](std::vector<PaintedCell> cells) {
    cells.insert(cells.end(), bomb.begin(), bomb.end());
    return cells;
  };
  const Case cases[] = {
      {"a line", with_bomb({{0, 0, "1"}, {1, 0, "1"}, {2, 1, "1"}}), 2, 1, "up", true, true},
      {"no line: undone", with_bomb({}), 4, 4, "right", true, true},
      {"into a crate", with_bomb({{5, 4, "x3"}}), 4, 4, "right", true, false},
      {"into the waiting block above", with_bomb({}), 3, 0, "up", false, false},
      {"off the board's edge", with_bomb({}), 6, 2, "right", false, false},
  };
  constexpr int kFrames = 150;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<uint64_t> swiped;
    for (Way way : {Way::swipe, Way::taps, Way::keys}) {
      if (way == Way::taps && !k.by_taps) continue;
      SCOPED_TRACE(way_name(way));
      SpecialPlay p(k.cells);
      make_swap(p, way, k.c, k.r, k.direction);
      EXPECT_EQ(p.t.state().in_processes_of_tiles_moving_or_swapping, k.accepted ? 1 : 0);
      const std::vector<uint64_t> hashes = hashes_after(p, kFrames);
      if (way == Way::swipe) {
        swiped = hashes;
      } else {
        EXPECT_EQ(hashes, swiped);
      }
    }
  }
}

struct TapPlay : SpecialPlay {
  TapPlay() : SpecialPlay({}) {}
  void tap(int c, int r) {
    const LevelControl& board = t.board();
    ASSERT_TRUE(t.scenario().tap(board.cell_x(c), board.cell_y(r)));
  }
  nlohmann::json input() { return t.scenario().dump_json()["input"]; }
  nlohmann::json selected() { return input()["selected"]; }
};

TEST(TapAndKeys, ATapPicksASweetAnotherPutsItDownOrPicksAnew) {
  TapPlay p;
  EXPECT_TRUE(p.selected().is_null());
  p.tap(2, 2);
  EXPECT_EQ(p.selected(), nlohmann::json::array({2, 2}));
  EXPECT_EQ(p.t.state().block_user_input, 0);  // a tap gives input straight back
  p.tap(2, 2);
  EXPECT_TRUE(p.selected().is_null());
  p.tap(2, 2);
  p.tap(5, 6);  // no neighbour: picked anew, nothing swapped
  EXPECT_EQ(p.selected(), nlohmann::json::array({5, 6}));
  EXPECT_EQ(p.t.state().in_processes_of_tiles_moving_or_swapping, 0);
  // A drag still swipes, and the board moving puts the sweet down.
  ASSERT_TRUE(p.t.scenario().swipe(1, 1, "right"));
  EXPECT_EQ(p.t.state().in_processes_of_tiles_moving_or_swapping, 1);
  p.frames(1);
  EXPECT_TRUE(p.selected().is_null());
  // Nothing is picked while input is blocked.
  p.tap(4, 4);
  EXPECT_TRUE(p.selected().is_null());
}

TEST(TapAndKeys, WithTapToSwapOffATapPicksNothing) {
  TapPlay p;
  p.t.state().tap_to_swap = 0;
  p.tap(2, 2);
  EXPECT_TRUE(p.selected().is_null());
}

TEST(TapAndKeys, ArrowsMoveTheFocusOverTheBoardAndEscapePutsTheSweetDown) {
  TapPlay p;
  Scenario& s = p.t.scenario();
  EXPECT_EQ(p.input()["focus"], nlohmann::json::array({3, 4}));  // the middle at first
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(s.key("Left"));
  ASSERT_TRUE(s.key("Up"));
  EXPECT_EQ(p.input()["focus"], nlohmann::json::array({0, 3}));  // kept on the board
  ASSERT_TRUE(s.pad("a"));
  EXPECT_EQ(p.selected(), nlohmann::json::array({0, 3}));
  ASSERT_TRUE(s.key("Escape"));  // puts it down; the settings fan stays shut
  EXPECT_TRUE(p.selected().is_null());
  EXPECT_EQ(p.count(kind_restart), 0);
  p.frames(30);
  EXPECT_EQ(p.count(kind_restart), 0);
  ASSERT_TRUE(s.pad("b"));  // with nothing picked up, Back opens the fan as Escape always did
  p.frames(30);
  EXPECT_EQ(p.count(kind_restart), 1);
  EXPECT_EQ(p.input()["focus_button"], "restart");  // the fan takes the focus while it is open
}

}  // namespace
}  // namespace bonbonia
