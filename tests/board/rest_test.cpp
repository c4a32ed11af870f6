// The scenario's two ends of a turn: `settled` (input is back) and `rest` (the board is whole).
#include <gtest/gtest.h>

#include <cmath>

#include "board/board_at_rest.h"
#include "special_play.h"

namespace bonbonia {
namespace {

using testing::SpecialPlay;

// A nine-block swiped onto a plain block fires as the swap lands and gives input back at once,
// while the blocks of its blast still wait to be removed.
TEST(Rest, SettledHoldsWithHolesRestOnlyOnceEveryCellHoldsOneStillBlock) {
  SpecialPlay p({{3, 3, "n"}});
  p.swipe(3, 3, "right");
  Scenario& run = p.t.scenario();
  bool holes_while_settled = false;
  for (int frame = 0; frame < 200 && !holes_while_settled; ++frame) {
    p.frames(1);
    holes_while_settled = run.until("settled", 0) && p.count(kind_items_destroyed) > 0;
  }
  ASSERT_TRUE(holes_while_settled);
  EXPECT_FALSE(run.until("rest", 0));
  EXPECT_FALSE(board_at_rest(p.t.game()));

  ASSERT_TRUE(run.until("rest", 600));
  EXPECT_TRUE(p.board_full());
  p.t.scene().each(kind_items, [](Entity& e) {
    EXPECT_EQ(e.vspeed, 0);
    EXPECT_EQ(std::fmod(e.y, kCellSize), 0);
  });
}

// A swipe made just before a board check finds a line that landing blocks made: the special
// decided there clears the swap's markers mid-glide, the block waiting above the swapped column
// falls into the cell a swapped block glides out of and is shown, and lands back above the board
// on the block gliding in. It waits there again unseen instead of standing over the HUD.
TEST(Rest, ABlockThatLandsBackAboveTheBoardWaitsUnseen) {
  SpecialPlay p({{3, 0, "1"}, {3, 1, "1"}, {3, 2, "1"}});
  p.t.board().set_timer(0, 1);  // the check that blocks coming to rest arm
  p.swipe(6, 1, "up");
  ASSERT_TRUE(p.rest());
  EXPECT_EQ(p.shown_off_the_board(), "");
  const LevelControl& board = p.t.board();
  const Entity* waiting = p.t.scene().at_point(kind_items, board.cell_x(6), board.cell_y(-1));
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(static_cast<const Items*>(waiting)->hidden, 1);
}

// Each way the board can fall short of rest, one at a time on a board at rest.
TEST(Rest, AnyMovingBlockHoleOrSecondBlockInACellIsNoRest) {
  struct Case {
    const char* what;
    void (*spoil)(SpecialPlay&);
  };
  const Case cases[] = {
      {"a block falls", [](SpecialPlay& p) { p.at(2, 2)->vspeed = 1; }},
      {"a block glides",
       [](SpecialPlay& p) { p.at(2, 2)->start_path(p.at(2, 2)->x + 90, p.at(2, 2)->y, 8); }},
      {"a block is hidden in its cell", [](SpecialPlay& p) { p.at(2, 2)->hidden = 1; }},
      {"a block stands between cells",
       [](SpecialPlay& p) { p.at(2, 2)->move_to(p.at(2, 2)->x, p.at(2, 2)->y + 10); }},
      {"two blocks in one cell",
       [](SpecialPlay& p) { p.at(2, 1)->move_to(p.at(2, 1)->x, p.at(2, 2)->y); }},
      {"an empty cell", [](SpecialPlay& p) { p.t.scene().remove(*p.at(2, 7)); }},
      {"a swap waits for its undo", [](SpecialPlay& p) { p.t.state().ready_to_swap_back = 1; }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SpecialPlay p({});
    ASSERT_TRUE(p.t.scenario().until("rest", 600));
    k.spoil(p);
    EXPECT_FALSE(board_at_rest(p.t.game()));
  }
}

}  // namespace
}  // namespace bonbonia
