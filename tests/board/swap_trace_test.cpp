// One swipe, frame by frame: a sideways swap that makes one plain line of three.
#include <gtest/gtest.h>

#include "special_play.h"

namespace bonbonia {
namespace {

using testing::SpecialPlay;

// Row 0 reads 1 1 2 1 over a board with no line, so swapping (2,0) right makes the one line
// 1 1 1 at its left, with no goal for its colour.
const std::vector<testing::PaintedCell> kLineOfThree = {
    {0, 0, "1"}, {1, 0, "1"}, {2, 0, "2"}, {3, 0, "1"}};

TEST(SwapTrace, OnePlainLineOfThreeFollowsTheTimeline) {
  SpecialPlay p(kLineOfThree);
  ASSERT_TRUE(p.t.scenario().until("settled", 600));
  testing::TestGame& t = p.t;
  LevelControl& board = t.board();
  const EntityId left = t.block(0, 0)->id(), middle = t.block(1, 0)->id();
  const EntityId swiped = t.block(2, 0)->id(), incoming = t.block(3, 0)->id();
  const int score_before = t.state().level_score;
  auto block = [&](EntityId id) { return t.scene().find_as<Items>(id); };

  ASSERT_TRUE(t.scenario().swipe(2, 0, "right"));  // frame 0: the release
  EXPECT_EQ(t.state().block_user_input, 1);
  EXPECT_EQ(t.state().in_processes_of_tiles_moving_or_swapping, 1);
  EXPECT_EQ(t.state().turnplayed, 1);
  EXPECT_EQ(t.state().pre_moves, 1);
  EXPECT_EQ(t.scene().count(kind_marker), 2);

  t.scenario().frames(11);  // frame 11: still gliding
  EXPECT_EQ(t.state().ready_to_swap_back, 0);
  t.scenario().frames(1);  // frame 12: both paths end
  EXPECT_EQ(t.state().ready_to_swap_back, 1);
  EXPECT_EQ(t.scene().count(kind_marker), 0);
  EXPECT_EQ(board.timer_left(0), 5);
  EXPECT_EQ(block(swiped)->x, board.cell_x(3));

  t.scenario().frames(5);  // frame 17: the board check finds one line
  EXPECT_EQ(t.state().turnplayed, 0);
  EXPECT_EQ(board.timer_left(0), 60);
  EXPECT_EQ(t.state().clicked, -4);
  EXPECT_EQ(t.state().level_blocks_matched[1], 1);
  for (EntityId id : {left, middle, incoming}) {
    EXPECT_EQ(block(id)->matched_tracker, 3);
    EXPECT_EQ(block(id)->timer_left(11), 1);
    EXPECT_EQ(block(id)->timer_left(0), 5);
    EXPECT_EQ(block(id)->matched, 0);
  }
  EXPECT_EQ(t.state().level_score, score_before);  // one line pays no line points

  t.scenario().frames(5);  // frame 22: 50 points each, all three queued
  EXPECT_EQ(t.state().level_score, score_before + 150);
  EXPECT_EQ(t.state().ready_to_clear_blocks.size(), 3u);
  EXPECT_EQ(board.timer_left(7), 5);

  t.scenario().frames(5);  // frame 27: the queue makes the clearing effects
  EXPECT_TRUE(t.state().ready_to_clear_blocks.empty());
  EXPECT_EQ(t.scene().count(kind_items_destroyed), 3);
  t.scene().each(kind_items_destroyed, [](Entity& e) { EXPECT_EQ(e.frame, 1); });
  EXPECT_EQ(block(left)->picture(), 1);  // blanked by the queue, back at the block's update

  t.scenario().frames(4);  // frame 31: no goal, so the blocks hide and the effects shrink
  EXPECT_EQ(block(left)->hidden, 1);
  EXPECT_FALSE(block(left)->visible);
  EXPECT_EQ(t.state().moves, 0);

  t.scenario().frames(19);  // frame 50: not yet removed
  EXPECT_NE(block(left), nullptr);
  t.scenario().frames(1);  // frame 51: removed; the move counts
  EXPECT_EQ(block(left), nullptr);
  EXPECT_EQ(block(middle), nullptr);
  EXPECT_EQ(block(incoming), nullptr);
  EXPECT_NE(block(swiped), nullptr);
  EXPECT_EQ(t.state().moves, 1);
  EXPECT_EQ(t.state().ready_to_swap_back, 0);
  EXPECT_EQ(t.state().in_processes_of_tiles_moving_or_swapping, 0);
  EXPECT_EQ(t.state().level_score, score_before + 150);  // hidden blocks score nothing
  EXPECT_EQ(t.scene().count(kind_items_destroyed), 0);

  ASSERT_TRUE(t.scenario().until("settled", 200));
  EXPECT_EQ(t.state().block_user_input, 0);
  for (int c = 0; c < 7; ++c) {
    for (int r = 0; r < 8; ++r) ASSERT_NE(t.block(c, r), nullptr) << c << "," << r;
  }
}

TEST(SwapTrace, ASwapThatMakesNoLineGlidesBackUntilFrame30) {
  SpecialPlay p({});
  testing::TestGame& t = p.t;
  const EntityId a = t.block(4, 4)->id(), b = t.block(4, 5)->id();
  const double ax = t.block(4, 4)->x, ay = t.block(4, 4)->y;
  ASSERT_TRUE(t.scenario().swipe(4, 4, "down"));
  t.scenario().frames(17);  // the check at 17 finds nothing; the undo starts at 18
  EXPECT_EQ(t.state().ready_to_swap_back, 1);
  t.scenario().frames(1);
  EXPECT_EQ(t.state().ready_to_swap_back, 0);
  EXPECT_EQ(t.state().my_direction, "");
  t.scenario().frames(11);  // frame 29: still gliding back, presses still refused
  EXPECT_EQ(t.state().in_processes_of_tiles_moving_or_swapping, 1);
  t.scenario().frames(1);  // frame 30: home again, input back
  EXPECT_EQ(t.state().block_user_input, 0);
  EXPECT_EQ(t.state().in_processes_of_tiles_moving_or_swapping, 0);
  EXPECT_EQ(t.scene().find(a)->x, ax);
  EXPECT_EQ(t.scene().find(a)->y, ay);
  EXPECT_EQ(t.scene().find(b)->y, ay + kCellSize);
  EXPECT_EQ(t.state().moves, 0);
  EXPECT_EQ(t.state().pre_moves, 1);  // bombs would have counted it; moves did not
}

}  // namespace
}  // namespace bonbonia
