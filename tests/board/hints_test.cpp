// The idle hint: the move finder's patterns, the flashes and when the hint comes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "board/hint_check.h"
#include "board/hint_fixture.h"
#include "board/hint_flash.h"
#include "board/hint_timer.h"
#include "board/no_matches.h"

namespace bonbonia {
namespace {

using testing::Cell;
using testing::dead_board;
using testing::kHintLevel;
using testing::play_painted;
using testing::TestGame;

using CellSet = std::set<std::pair<int, int>>;

// Takes a fresh snapshot before each search, so blocks painted, hidden or removed since the last
// one are taken into account. The board's size comes from the state, while the snapshot test
// passes 7 and 8 itself.
void run_hint_check(TestGame& t) {
  get_playfield_grid(t.board(), t.state().across, t.state().down, 90);
  hintcheck(t.game(), t.state().across, t.state().down);
}

// Cells whose block has its hint flash pending.
CellSet flashed_cells(TestGame& t) {
  // Timer 5 of a block holds the delay before its flash appears, and -1 means none is armed. The
  // delay must lie between 1 and 4 frames. Tests that need every flash on screen rely on that
  // bound and run four frames after the check.
  CellSet cells;
  for (int c = 0; c < 7; ++c) {
    for (int r = 0; r < 8; ++r) {
      const int left = t.block(c, r)->timer_left(5);
      if (left == -1) continue;
      EXPECT_GE(left, 1);
      EXPECT_LE(left, 4);
      cells.insert({c, r});
    }
  }
  return cells;
}

// One board for the move finder with what it must report. The number of targets is also the
// expected count of available matches, and an empty set means the no-moves banner must appear.
struct HintCase {
  const char* what;
  // An initializer_list only views its cells. The braces of the table keep the arrays alive as
  // long as the table itself, but a copy of a case taken elsewhere would not copy them.
  std::initializer_list<Cell> paint;  // over the dead board
  int pattern;                        // -1: no move
  // The blocks that have to move, not the cells they move into: with 6 at (3,3), (4,3) and (6,3)
  // the target is (6,3), which goes left into (5,3).
  CellSet targets;
  CellSet hidden = {};  // blocks out of play, as while they are cleared
};

TEST(Hints, TheMoveFinderReportsThePatternsOfTheFirstBaseCellWithAHit) {
  // Columns come first and rows count downwards. In case 1 the pair (3,3), (4,3) is completed by
  // (5,4) moving up into (5,3); in case 9 the pair (3,3), (3,4) is completed by (3,6) moving up
  // into (3,5). Colour 6 does not occur on the dead board, so the painted cells alone decide the
  // result.
  const HintCase kCases[] = {
      {"0", {{3, 3, "6"}, {4, 3, "6"}, {6, 3, "6"}}, 0, {{6, 3}}},
      {"1", {{3, 3, "6"}, {4, 3, "6"}, {5, 4, "6"}}, 1, {{5, 4}}},
      {"2", {{3, 3, "6"}, {4, 3, "6"}, {5, 2, "6"}}, 2, {{5, 2}}},
      {"3", {{3, 3, "6"}, {4, 3, "6"}, {2, 2, "6"}}, 3, {{2, 2}}},
      {"4", {{3, 3, "6"}, {4, 3, "6"}, {2, 4, "6"}}, 4, {{2, 4}}},
      {"5", {{3, 3, "6"}, {4, 3, "6"}, {1, 3, "6"}}, 5, {{1, 3}}},
      {"6", {{3, 3, "6"}, {5, 3, "6"}, {4, 2, "6"}}, 6, {{4, 2}}},
      {"7", {{3, 3, "6"}, {5, 3, "6"}, {4, 4, "6"}}, 7, {{4, 4}}},
      {"9", {{3, 3, "6"}, {3, 4, "6"}, {3, 6, "6"}}, 9, {{3, 6}}},
      {"10", {{3, 3, "6"}, {3, 4, "6"}, {4, 5, "6"}}, 10, {{4, 5}}},
      {"11", {{3, 3, "6"}, {3, 4, "6"}, {2, 5, "6"}}, 11, {{2, 5}}},
      {"12", {{3, 3, "6"}, {3, 4, "6"}, {4, 2, "6"}}, 12, {{4, 2}}},
      {"13", {{3, 3, "6"}, {3, 4, "6"}, {2, 2, "6"}}, 13, {{2, 2}}},
      {"14", {{3, 3, "6"}, {3, 4, "6"}, {3, 1, "6"}}, 14, {{3, 1}}},
      {"15", {{3, 3, "6"}, {3, 5, "6"}, {2, 4, "6"}}, 15, {{2, 4}}},
      {"16", {{3, 3, "6"}, {3, 5, "6"}, {4, 4, "6"}}, 16, {{4, 4}}},
      {"row 0 reads 2 2 5 2 4",
       {{0, 0, "2"}, {1, 0, "2"}, {2, 0, "5"}, {3, 0, "2"}, {4, 0, "4"}},
       0,
       {{3, 0}}},
      {"the only move is at the bottom right",
       {{5, 7, "6"}, {6, 7, "6"}, {4, 6, "6"}},
       3,
       {{4, 6}}},
      {"two hits at one base: the last one's number is kept",
       {{0, 0, "6"}, {1, 0, "6"}, {3, 0, "6"}, {0, 1, "6"}, {0, 3, "6"}},
       9,
       {{3, 0}, {0, 3}}},
      {"only the first base cell with a hit is reported",
       {{0, 0, "6"}, {1, 0, "6"}, {3, 0, "6"}, {5, 4, "6"}, {5, 5, "6"}, {5, 7, "6"}},
       0,
       {{3, 0}}},
      {"groups 1 and 2 exclude each other: a standing line is no move",
       {{3, 3, "6"}, {4, 3, "6"}, {5, 3, "6"}, {4, 2, "6"}},
       -1,
       {}},
      {"a hidden gap is no gap", {{3, 3, "6"}, {4, 3, "6"}, {6, 3, "6"}}, -1, {}, {{5, 3}}},
      {"a crate target is never moved", {{3, 3, "6"}, {4, 3, "6"}, {6, 3, "x6"}}, -1, {}},
      {"a crate gap is never moved into",
       {{3, 3, "6"}, {4, 3, "6"}, {5, 3, "x2"}, {6, 3, "6"}},
       -1,
       {}},
      {"a crate in the line stays put, so it may",
       {{3, 3, "x6"}, {4, 3, "6"}, {6, 3, "6"}},
       0,
       {{6, 3}}},
      {"pictures differ: a line special of the colour",
       {{3, 3, "6"}, {4, 3, "6"}, {6, 3, "h6"}},
       -1,
       {}},
      {"a bomb gap is never moved into: no swipe could play it",
       {{3, 3, "6"}, {4, 3, "6"}, {5, 3, "b2"}, {6, 3, "6"}},
       -1,
       {}},
      {"cherries never make a line, so three are no move",
       {{3, 3, "c"}, {3, 4, "c"}, {3, 6, "c"}},
       -1,
       {}},
      {"bombs of one picture: the target cannot be moved",
       {{3, 3, "b5"}, {4, 3, "b5"}, {6, 3, "b5"}},
       -1,
       {}},
  };
  TestGame t(3, kHintLevel);
  play_painted(t, dead_board());
  for (const HintCase& k : kCases) {
    SCOPED_TRACE(k.what);
    ASSERT_TRUE(t.scenario().board(dead_board(k.paint)));
    // All cases share one game and no frames run between them. Flash timers, banners and the last
    // pattern number must be cleared by hand, or the results of one case would be counted in the
    // next.
    t.scene().each(kind_items, [](Entity& e) { e.set_timer(5, 0); });
    t.scene().each(kind_no_matches, [&](Entity& e) { t.scene().remove(e); });
    t.state().debug_last_flash = -1;
    // Hidden just for the check, which sees such a cell as -1. In the hidden gap case (6,3)
    // therefore has no block at (5,3) to swap with, although the colours would fit.
    for (auto [c, r] : k.hidden) t.block(c, r)->hidden = 1;
    run_hint_check(t);
    for (auto [c, r] : k.hidden) t.block(c, r)->hidden = 0;
    // Two hits at one base count as two matches and flash both targets, yet leave a single pattern
    // number: (3,0) gives 0, then (0,3) gives 9, and 9 stays.
    EXPECT_EQ(t.state().available_matches, static_cast<int>(k.targets.size()));
    EXPECT_EQ(t.state().debug_last_flash, k.pattern);
    EXPECT_EQ(flashed_cells(t), k.targets);
    EXPECT_EQ(t.scene().count(kind_no_matches), k.targets.empty() ? 1 : 0);
  }
}

TEST(Hints, TheSnapshotHoldsPicturePlusOneByColumnAndRow) {
  TestGame t(5, kHintLevel);
  play_painted(t, dead_board({{1, 0, "h3"}, {6, 2, "m"}, {0, 7, "b5"}}));
  t.block(2, 5)->hidden = 1;
  // The id is copied before the removal, since the block must not be read afterwards.
  const EntityId gone = t.block(4, 6)->id();
  t.scene().remove(*t.block(4, 6));
  get_playfield_grid(t.board(), 7, 8, 90);
  const GameState& s = t.state();
  // The outer index is the column: seven columns of eight rows each.
  ASSERT_EQ(s.mygrid_image_index.size(), 7u);
  ASSERT_EQ(s.mygrid_image_index[0].size(), 8u);
  // Line specials follow the six plain colours, so h3 is picture 6 + 3 = 9.
  EXPECT_EQ(s.mygrid_image_index[1][0], 10);  // picture 9 + 1
  EXPECT_EQ(s.mygrid_image_index[6][2], 25);
  EXPECT_EQ(s.mygrid_image_index[0][7], 27);
  EXPECT_EQ(s.mygrid_image_index[3][1], 2);  // colour (3 + 2) mod 5 + 1, plus 1
  EXPECT_EQ(s.mygrid_ids[6][2], t.block(6, 2)->id());
  // Both grids mark a cell without a block in play by -1, so an id and its picture can be read
  // from the same indices without a separate check for each.
  for (const auto& grid : {s.mygrid_ids, s.mygrid_image_index}) {
    EXPECT_EQ(grid[2][5], -1);  // hidden
    EXPECT_EQ(grid[4][6], -1);  // empty
  }
  EXPECT_EQ(t.scene().find(gone), nullptr);
}

TEST(Hints, AFlashSitsOverItsBlockSwellsAndGoesAfter36Frames) {
  TestGame t(6, kHintLevel);
  // The h6 at (6,3) differs in picture from the plain pair, so (5,4) is the one target and exactly
  // one flash appears.
  play_painted(t, dead_board({{3, 3, "6"}, {4, 3, "6"}, {6, 3, "h6"}, {5, 4, "6"}}));
  run_hint_check(t);
  Items* target = t.block(5, 4);
  // Running exactly the remaining delay stops on the frame the flash appears, which makes the 36
  // frames below count from its start.
  const int wait = target->timer_left(5);
  t.scenario().frames(wait);
  ASSERT_EQ(t.scene().count(kind_hint_flash), 1);
  auto* flash = static_cast<HintFlash*>(t.scene().of_kind(kind_hint_flash)[0]);
  // The flash is looked up by id from here on, because its pointer is no longer valid once it has
  // been removed.
  const EntityId flash_id = flash->id();
  EXPECT_EQ(flash->x, target->x);
  EXPECT_EQ(flash->y, target->y);
  EXPECT_EQ(flash->depth, target->depth - 1);
  EXPECT_EQ(flash->frame, 6);
  EXPECT_EQ(flash->block_image, 6);
  double peak = 0;
  // Frames 1 to 35 must all find the flash, and the lookup comes before its scale is read. The
  // single frame after the loop is the 36th, on which it goes.
  for (int frame = 1; frame < 36; ++frame) {
    t.scenario().frames(1);
    ASSERT_NE(t.scene().find(flash_id), nullptr) << frame;
    peak = std::max(peak, flash->xscale);
    EXPECT_EQ(flash->xscale, flash->yscale);
  }
  EXPECT_GT(peak, 1.05);
  t.scenario().frames(1);
  EXPECT_EQ(t.scene().find(flash_id), nullptr);
}

TEST(Hints, AnAcceptedPressRemovesTheFlashesARefusedOneLeavesThem) {
  TestGame t(7, kHintLevel);
  play_painted(
      t,
      dead_board({{0, 0, "6"}, {1, 0, "6"}, {3, 0, "6"}, {0, 1, "6"}, {0, 3, "6"}, {5, 5, "x1"}}));
  run_hint_check(t);
  // Four frames cover the longest delay, so the flashes of both targets, (3,0) and (0,3), are up.
  t.scenario().frames(4);
  ASSERT_EQ(t.scene().count(kind_hint_flash), 2);
  HintTimer* timer = find_hint_timer(t.game());
  ASSERT_NE(timer, nullptr);
  // Known values make a reset visible, and 30 frames leave room for the three input frames without
  // a tick in between.
  timer->track_time = 3;
  timer->set_timer(0, 30);
  LevelControl& board = t.board();
  t.scenario().press(board.cell_x(5), board.cell_y(5));  // a crate: refused
  EXPECT_EQ(t.scene().count(kind_hint_flash), 2);
  EXPECT_EQ(timer->track_time, 3);
  t.scenario().release(board.cell_x(5), board.cell_y(5));
  t.scenario().press(board.cell_x(2), board.cell_y(2));
  EXPECT_EQ(t.scene().count(kind_hint_flash), 0);
  EXPECT_EQ(timer->track_time, 0);
  EXPECT_EQ(timer->timer_left(0), 27);  // the beat goes on: three frames have passed
}

// Frames until the next idle check writes `available_matches`; `since_removal` gets the frames
// from the last block removal to the check, or -1 when no block was removed.
int frames_to_next_check(TestGame& t, int& since_removal) {
  t.state().available_matches = -1;  // a value the check never writes
  std::set<EntityId> alive;
  since_removal = -1;
  for (int frame = 1; frame <= 1000; ++frame) {
    t.scenario().frames(1);
    std::set<EntityId> now;
    t.scene().each(kind_items, [&](Entity& e) { now.insert(e.id()); });
    // A block present a frame ago and missing now was removed. The first pass has nothing to
    // compare with, so a removal during that frame goes unnoticed.
    for (EntityId id : alive) {
      if (!now.count(id)) since_removal = 0;
    }
    alive = std::move(now);
    // Returning before the increment keeps the count exact: with a removal in frame 10 and the
    // check in frame 12, the count is 0, then 1 after frame 10, 2 after frame 11, and 2 is
    // reported.
    if (t.state().available_matches != -1) return frame;
    if (since_removal >= 0) ++since_removal;
  }
  return -1;
}

TEST(Hints, TheIdleHintComes150FramesAfterTheLastRemoval) {
  TestGame t(8, kHintLevel);
  // Swapping (2,0) right makes 6 6 6 at the left of row 0.
  play_painted(t, dead_board({{0, 0, "6"}, {1, 0, "6"}, {2, 0, "1"}, {3, 0, "6"}}));
  ASSERT_TRUE(t.scenario().swipe(2, 0, "right"));
  int since_removal = 0;
  ASSERT_GT(frames_to_next_check(t, since_removal), 0);
  // Five beats of 30 frames. An exact figure is expected here, whereas after a mere press the
  // result depends on where the beat stood.
  EXPECT_EQ(since_removal, 150);
}

TEST(Hints, AfterASwapThatGoesBackTheHintComes121To150FramesAfterThePress) {
  TestGame t(9, kHintLevel);
  play_painted(t, dead_board({{3, 3, "6"}, {4, 3, "6"}, {6, 3, "6"}}));
  HintTimer* timer = find_hint_timer(t.game());
  ASSERT_NE(timer, nullptr);
  LevelControl& board = t.board();
  // Two ticks already counted show that the press starts the count again: without that the check
  // would come at next_tick + 60.
  timer->track_time = 2;
  t.scenario().press(board.cell_x(1), board.cell_y(1));
  const int next_tick = timer->timer_left(0);
  t.scenario().release(board.cell_x(1), board.cell_y(1) + 40);  // down: no line, swapped back
  int since_removal = 0;
  // The release has already run one frame since next_tick was read, hence the 1.
  const int after_press = 1 + frames_to_next_check(t, since_removal);
  EXPECT_EQ(since_removal, -1);
  // The check falls on the fifth tick: the next one and four more, 30 frames apart. With next_tick
  // from 1 to 30 that gives 121 to 150.
  EXPECT_EQ(after_press, next_tick + 120);
  EXPECT_GE(after_press, 121);
  EXPECT_LE(after_press, 150);
  EXPECT_EQ(t.state().available_matches, 1);
  EXPECT_EQ(t.state().debug_last_flash, 0);
}

TEST(Hints, NoCountWithoutPlayNoCheckWhileAPanelIsUpOrBlocksMove) {
  TestGame t(10, kHintLevel);
  play_painted(t, dead_board({{3, 3, "6"}, {4, 3, "6"}, {6, 3, "6"}}));
  HintTimer* timer = find_hint_timer(t.game());
  ASSERT_NE(timer, nullptr);
  t.board().set_timer(5, 0);  // the level clock stops: idle ticks do not count
  t.state().game_started = 0;
  timer->track_time = 0;
  // One frame more than a beat, so at least one tick falls in this stretch and must leave the
  // count at 0.
  t.scenario().frames(31);
  EXPECT_EQ(timer->track_time, 0);
  t.board().set_timer(5, 1);
  t.scenario().frames(1);
  ASSERT_EQ(t.state().game_started, 1);
  t.state().available_matches = -1;
  // Four ticks counted and one frame left on the timer: the very next frame brings the fifth tick,
  // which would check the board.
  timer->track_time = 4;
  timer->set_timer(0, 1);
  t.state().at_end_of_level = 1;
  t.scenario().frames(1);
  EXPECT_EQ(t.state().available_matches, -1);  // skipped, and the count starts again
  EXPECT_EQ(timer->track_time, 0);
  t.state().at_end_of_level = 0;
  // A block that keeps a speed at every movement poll: the board never comes to rest.
  auto keep_moving = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      t.block(0, 7)->vspeed = 2;
      t.scenario().frames(1);
    }
  };
  // Lets the movement poll see the moving block before the fifth tick is set up.
  keep_moving(5);
  timer->track_time = 4;
  timer->set_timer(0, 1);
  // Long enough for two further beats after the tick in its first frame. The count staying at 4
  // shows that the wait neither drops the check nor counts on.
  keep_moving(61);
  EXPECT_GT(t.state().moving, 0);
  EXPECT_EQ(t.state().available_matches, -1);  // armed, waiting for rest
  EXPECT_EQ(timer->track_time, 4);
  // Left alone, the block comes to rest and the waiting check runs within a beat, finding the one
  // painted move.
  t.scenario().frames(30);
  EXPECT_EQ(t.state().available_matches, 1);
}

}  // namespace
}  // namespace bonbonia
