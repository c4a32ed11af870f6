// Presses, releases and the swaps they start or refuse.
#include <gtest/gtest.h>

#include "board/swipe.h"
#include "special_play.h"

namespace bonbonia {
namespace {

using testing::SpecialPlay;

Swipe& handler(SpecialPlay& p) {
  return static_cast<Swipe&>(*p.t.scene().first(kind_swipe));
}

// A press on the centre of cell (c, r), handled in the frame it advances.
void press(SpecialPlay& p, int c, int r) {
  LevelControl& board = p.t.board();
  ASSERT_TRUE(p.t.scenario().press(board.cell_x(c), board.cell_y(r)));
}

TEST(Swipe, APressIsRefusedInTheseStatesAndChangesNothing) {
  struct Case {
    const char* name;
    void (*arrange)(SpecialPlay&);
    int invalid_box_swiped;  // what the refusal leaves
  };
  const Case cases[] = {
      {"crate", [](SpecialPlay& p) { p.at(3, 3)->boxtag = 1; }, 1},
      {"cracked crate", [](SpecialPlay& p) { p.at(3, 3)->boxtag = 2; }, 1},
      {"unswappable", [](SpecialPlay& p) { p.at(3, 3)->unswappable_block = 1; }, 1},
      {"hidden", [](SpecialPlay& p) { p.at(3, 3)->hidden = 1; }, 0},
      {"swap under way",
       [](SpecialPlay& p) { p.t.state().in_processes_of_tiles_moving_or_swapping = 1; }, 0},
      {"clock stopped", [](SpecialPlay& p) { p.t.state().game_started = 0; }, 0},
      {"undo pending", [](SpecialPlay& p) { p.t.state().ready_to_swap_back = 1; }, 0},
      {"blocks moving", [](SpecialPlay& p) { p.t.state().moving = 3; }, 0},
      {"input blocked", [](SpecialPlay& p) { p.t.state().block_user_input = 1; }, 0},
      // Between two movement polls: a block still has speed although `moving` reads 0.
      {"a block still falls", [](SpecialPlay& p) { p.at(0, 7)->vspeed = 2; }, 0},
      // A removal and a board check may release the swap flags while a swap still glides.
      {"a block glides",
       [](SpecialPlay& p) {
         Items& b = *p.at(5, 5);
         b.start_path(b.x + kCellSize, b.y, 8);
       },
       0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SpecialPlay p({});
    k.arrange(p);
    p.t.state().game_started = k.name == std::string("clock stopped") ? 0 : 1;
    press(p, 3, 3);
    EXPECT_TRUE(p.t.state().nothing_held());
    EXPECT_EQ(handler(p).dragging, 0);
    EXPECT_EQ(p.t.state().invalid_box_swiped, k.invalid_box_swiped);
  }
}

TEST(Swipe, DirectionFollowsTheLargerDragAndOnePixelIsEnough) {
  struct Case {
    double dx, dy;
    const char* direction;  // "" for a tap
  };
  for (const Case& k :
       {Case{40, -40, "up"}, Case{41, -40, "right"}, Case{-40, 40, "down"}, Case{-41, 40, "left"},
        Case{0, 1, "down"}, Case{1, 0, "right"}, Case{0, 0, ""}}) {
    SCOPED_TRACE(std::to_string(k.dx) + "," + std::to_string(k.dy));
    SpecialPlay p({});
    p.t.state().tap_to_swap = 0;  // with it on, a drag this short is a tap
    LevelControl& board = p.t.board();
    const double x = board.cell_x(3), y = board.cell_y(3);
    ASSERT_TRUE(p.t.scenario().press(x, y));
    ASSERT_TRUE(p.t.scenario().release(x + k.dx, y + k.dy));
    EXPECT_EQ(handler(p).my_direction, k.direction);
    if (*k.direction) {
      EXPECT_EQ(p.t.state().tmper, k.direction);
      EXPECT_EQ(p.t.state().in_processes_of_tiles_moving_or_swapping, 1);
    } else {
      EXPECT_EQ(p.t.state().block_user_input, 0);  // a tap gives input straight back
      EXPECT_EQ(p.count(kind_marker), 0);
    }
  }
}

TEST(Swipe, SwapsIntoNothingOrIntoABlockThatCannotMoveAreRefusedAtOnce) {
  struct Case {
    const char* name;
    int c, r;
    const char* direction;
    void (*arrange)(SpecialPlay&);
  };
  const Case cases[] = {
      {"off the right edge", 6, 3, "right", [](SpecialPlay&) {}},
      {"below the bottom row", 3, 7, "down", [](SpecialPlay&) {}},
      {"into the waiting block above the top row", 3, 0, "up", [](SpecialPlay&) {}},
      {"into a crate", 3, 3, "right", [](SpecialPlay& p) { p.at(4, 3)->boxtag = 1; }},
      {"into a bomb", 3, 3, "down", [](SpecialPlay& p) { p.at(3, 4)->unswappable_block = 1; }},
      {"into a hidden block", 3, 3, "left", [](SpecialPlay& p) { p.at(2, 3)->hidden = 1; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SpecialPlay p({{0, 0, "b1"}});
    k.arrange(p);
    p.swipe(k.c, k.r, k.direction);
    const GameState& s = p.t.state();
    EXPECT_EQ(s.block_user_input, 0);
    EXPECT_EQ(s.in_processes_of_tiles_moving_or_swapping, 0);
    EXPECT_EQ(s.turnplayed, 0);
    EXPECT_EQ(p.count(kind_marker), 0);
    EXPECT_EQ(p.at(0, 0)->bomb_block, 10);  // not counted for the bomb either
    p.frames(30);
    EXPECT_EQ(s.moves, 0);
  }
}

TEST(Swipe, BombsCountEveryAcceptedForwardSwapButNotItsUndo) {
  SpecialPlay p({{0, 0, "b1"}});
  const EntityId bomb = p.at(0, 0)->id();
  for (int swap = 1; swap <= 9; ++swap) {
    p.swipe(3, 3, "right");  // makes no line: glides back
    EXPECT_EQ(p.find(bomb)->bomb_block, 10 - swap);
    ASSERT_TRUE(p.rest(200));
    EXPECT_EQ(p.find(bomb)->bomb_block, 10 - swap) << "the undo counted";
  }
  EXPECT_EQ(p.t.state().moves, 0);
  p.swipe(3, 3, "right");  // the tenth
  EXPECT_EQ(p.find(bomb)->bomb_block, 0);
  EXPECT_EQ(p.t.state().game_started, 0);
  EXPECT_EQ(p.count(kind_bomb_explode), 0);
  p.frames(1);
  EXPECT_EQ(p.count(kind_bomb_explode), 1);
}

TEST(Swipe, APressOnACrateSwallowsTheNextRelease) {
  SpecialPlay p({{5, 5, "x3"}});
  press(p, 5, 5);
  EXPECT_EQ(p.t.state().invalid_box_swiped, 1);
  p.frames(100);  // however much later
  p.swipe(3, 3, "right");
  EXPECT_EQ(p.t.state().invalid_box_swiped, 0);
  EXPECT_EQ(p.count(kind_marker), 0);
  EXPECT_EQ(p.t.state().block_user_input, 0);
  p.swipe(3, 3, "right");  // the next one swaps
  EXPECT_EQ(p.count(kind_marker), 2);
}

TEST(Swipe, AnIgnoredReleaseKeepsTheDragSoTheNextSwipeIsMeasuredFromTheFirstPress) {
  SpecialPlay p({});
  LevelControl& board = p.t.board();
  const double x = board.cell_x(3), y = board.cell_y(3);
  ASSERT_TRUE(p.t.scenario().press(x, y));
  p.t.state().ready_to_swap_back = 1;  // the release is ignored
  ASSERT_TRUE(p.t.scenario().release(x + 50, y));
  EXPECT_EQ(handler(p).dragging, 1);
  p.t.state().ready_to_swap_back = 0;
  p.t.state().clicked = -4;
  // A press two cells below, released just above it: measured from the first press, down.
  ASSERT_TRUE(p.t.scenario().press(x, y + 180));
  ASSERT_TRUE(p.t.scenario().release(x, y + 170));
  EXPECT_EQ(handler(p).my_direction, "down");
}

}  // namespace
}  // namespace bonbonia

namespace bonbonia {
namespace {

// A press accepted, then its release ignored: the pointer is up, so no block stays held and
// the board keeps landing its blocks.
TEST(Swipe, AnIgnoredReleaseLetsGoOfThePressedBlock) {
  SpecialPlay p({});
  press(p, 3, 3);
  EXPECT_FALSE(p.t.state().nothing_held());
  p.t.state().moving = 2;  // blocks started to fall between press and release
  LevelControl& board = p.t.board();
  ASSERT_TRUE(p.t.scenario().release(board.cell_x(3) + 50, board.cell_y(3)));
  EXPECT_TRUE(p.t.state().nothing_held());
  p.t.scene().remove(*p.at(5, 7));
  ASSERT_TRUE(p.rest(300));  // the column lands and refills
}

// The undo falls due while blocks move: it waits for them instead of leaving the swap open.
TEST(Swipe, AnUndoThatMeetsMovingBlocksWaitsForThem) {
  SpecialPlay p({});
  const double home_y = p.at(4, 4)->y;
  const EntityId a = p.at(4, 4)->id();
  p.swipe(4, 4, "down");
  p.frames(12);  // arrived; the undo is due once the check finds no line
  ASSERT_EQ(p.t.state().ready_to_swap_back, 1);
  Swipe& undo = handler(p);
  p.t.state().moving = 3;
  undo.on_timer(5);
  EXPECT_EQ(p.t.state().ready_to_swap_back, 1);
  EXPECT_EQ(undo.timer_left(5), 1);  // tries again next frame
  p.t.state().moving = 0;
  p.at(0, 7)->vspeed = 2;  // falls although the poll has not seen it yet
  undo.on_timer(5);
  EXPECT_EQ(p.t.state().ready_to_swap_back, 1);
  p.at(0, 7)->vspeed = 0;
  undo.on_timer(5);
  EXPECT_EQ(p.t.state().ready_to_swap_back, 0);
  p.frames(13);
  EXPECT_EQ(p.t.state().in_processes_of_tiles_moving_or_swapping, 0);
  EXPECT_EQ(p.find(a)->y, home_y);
}

// Row 3 of the painted board reads 5 6 3 4 5 6 3 and columns 3 and 4 alternate 6 4 and 3 5, so
// swapping (3, 3) right makes no line and glides back from frame 18 to frame 30.
TEST(Swipe, ASwipeOnABlockGlidingBackIsRefusedEvenWithTheSwapFlagsReleased) {
  SpecialPlay p({});
  p.swipe(3, 3, "right");
  p.frames(22);  // four frames into the undo
  ASSERT_EQ(p.count(kind_marker), 2);
  // What a removal left over from an earlier chain and a board check finding no line do in play.
  p.t.state().in_processes_of_tiles_moving_or_swapping = 0;
  p.t.state().block_user_input = 0;
  p.swipe(3, 3, "up");                 // the block gliding through (3, 3) toward (4, 3)
  EXPECT_EQ(p.count(kind_marker), 2);  // no second swap
  ASSERT_TRUE(p.t.scenario().until("rest", 600));
  EXPECT_EQ(p.t.state().moves, 0);
}

// A block of an earlier chain is removed under the gliding pair, so once the swap lands the pair
// falls a cell. The undo that the board check then starts must not glide them back from where
// they were: others have taken those cells.
TEST(Swipe, ASwapWhosePairFellAwayIsNotGlidedBack) {
  SpecialPlay p({});
  const EntityId a = p.at(3, 3)->id(), b = p.at(4, 3)->id();
  p.swipe(3, 3, "right");
  p.t.scene().remove(*p.at(3, 7));
  ASSERT_TRUE(p.t.scenario().until("rest", 600));
  EXPECT_EQ(p.t.scene().count(kind_items), 56 + 7);
  EXPECT_EQ(p.find(a)->x, p.t.board().cell_x(4));  // the swap stays
  EXPECT_EQ(p.find(b)->y, p.t.board().cell_y(4));  // a cell lower, as it fell
  EXPECT_EQ(p.t.state().ready_to_swap_back, 0);
  EXPECT_EQ(p.t.state().turnplayed, 0);
  EXPECT_EQ(p.t.state().pre_moves, p.t.state().moves);  // nothing left pending
}

// Blocks that already fall when a swap begins keep their speed under the swap; they must keep
// landing too, or they sink into the cells below and settle two to a cell.
TEST(Swipe, BlocksFallingWhenASwapBeginsLandCellByCell) {
  SpecialPlay p({});
  p.swipe(3, 3, "right");  // the swap glides, so nothing starts to fall
  p.t.scene().remove(*p.at(0, 7));
  for (int r = 0; r < 7; ++r) {
    p.at(0, r)->vspeed = 20;
    p.at(0, r)->gravity = 1;
  }
  ASSERT_TRUE(p.t.scenario().until("rest", 600));
  EXPECT_EQ(p.t.scene().count(kind_items), 56 + 7);  // nothing lost, nothing doubled
}

}  // namespace
}  // namespace bonbonia
