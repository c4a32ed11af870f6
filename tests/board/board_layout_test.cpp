// The board's cell layer, spawners, floor markers and initial fill.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board/backg.h"
#include "board/item_border.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

using testing::TestGame;

// Builds a whole level file in which level 1 holds just the given keys; several keys are passed as
// one string with line breaks between them. Tests that use it must therefore enter level 1.
std::string level_with(const std::string& keys) {
  return "[9999]\ncodec=visible\n[1]\n" + keys + "\n";
}

int count_kind(TestGame& t, KindId kind) {
  return t.scene().count(kind);
}

TEST(BoardLayout, FullBoardFillsWithNoReadyLineAndEverySpawnerWaits) {
  // The fill depends on the seed, so one lucky board would prove little; twenty are tried.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    TestGame t(seed);
    t.enter_level(1);
    ASSERT_EQ(count_kind(t, kind_backg), 56);
    ASSERT_EQ(count_kind(t, kind_item_border), 56);
    ASSERT_EQ(count_kind(t, kind_block_top), 7);
    ASSERT_EQ(count_kind(t, kind_block_bottom), 7);
    // The flip frame ends with one waiting block per column above the full board.
    ASSERT_EQ(count_kind(t, kind_items), 56 + 7) << "seed " << seed;
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 7; ++c) {
        Items* b = t.block(c, r);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->hidden, 0);
        EXPECT_TRUE(b->visible);
        const int colour = b->block_image;
        // Each cell is compared with the two before it, so a run of three is caught at its last
        // cell: column 4 looks at 3 and 2. Columns 0 and 1 have no two neighbours to the left and
        // are skipped.
        if (c >= 2) {
          EXPECT_FALSE(t.block(c - 1, r)->block_image == colour &&
                       t.block(c - 2, r)->block_image == colour)
              << "row " << r << " seed " << seed;
        }
        if (r >= 2) {
          EXPECT_FALSE(t.block(c, r - 1)->block_image == colour &&
                       t.block(c, r - 2)->block_image == colour)
              << "column " << c << " seed " << seed;
        }
      }
    }
  }
}

TEST(BoardLayout, WaitingBlocksAreMadeAtTheEndOfTheFlipFrameHiddenAboveTheirColumns) {
  TestGame t(3);
  t.enter_level(1);
  int waiting = 0;
  t.scene().each(kind_items, [&](Entity& e) {
    auto& b = static_cast<Items&>(e);
    // Only blocks exactly in the row above the board count as waiting; those already on the board
    // pass through the same walk.
    if (b.y != t.board().cell_y(-1)) return;
    ++waiting;
    EXPECT_EQ(b.hidden, 1);
    // A full 60 shows that the timer has not ticked yet; a block made before this frame's timers
    // ran would read less.
    EXPECT_EQ(b.timer_left(2), 60);  // made this very frame
  });
  // Without this count the test would pass with no waiting blocks at all, as the checks above run
  // only for those found.
  EXPECT_EQ(waiting, 7);
}

TEST(BoardLayout, ShapeTwoCutsTwelveCellsAndMovesSpawnersAndFloors) {
  TestGame t(5, level_with("level_special_shape=2"));
  t.enter_level(1);
  // The full 7 by 8 board has 56 cells, and 56 less the twelve cut leaves 44.
  EXPECT_EQ(count_kind(t, kind_backg), 44);
  EXPECT_EQ(t.block(0, 0), nullptr);
  EXPECT_EQ(t.block(6, 7), nullptr);
  const LevelControl& board = t.board();
  auto marker_row = [&](KindId kind, int c) {
    // No marker can stand in row -99, so a column without one fails the comparison instead of
    // passing as row 0.
    int row = -99;
    t.scene().each(kind, [&](Entity& e) {
      if (e.x == board.cell_x(c)) row = static_cast<int>((e.y - board.y) / kCellSize);
    });
    return row;
  };
  EXPECT_EQ(marker_row(kind_block_top, 0), 1);
  EXPECT_EQ(marker_row(kind_block_top, 6), 1);
  EXPECT_EQ(marker_row(kind_block_top, 1), 0);
  EXPECT_EQ(marker_row(kind_block_top, 5), 0);
  // A floor marker stands in the row just below the lowest open cell: row 8 under a full column, 7
  // where one cell is cut and 6 where two are.
  EXPECT_EQ(marker_row(kind_block_bottom, 0), 6);
  EXPECT_EQ(marker_row(kind_block_bottom, 6), 6);
  EXPECT_EQ(marker_row(kind_block_bottom, 1), 7);
  EXPECT_EQ(marker_row(kind_block_bottom, 3), 8);
  // The lowest blocks of the cut columns rest on their raised floors.
  t.scenario().frames(120);
  // With its floor in row 6, column 0 must come to rest with its lowest block in row 5 and nothing
  // below.
  ASSERT_NE(t.block(0, 5), nullptr);
  EXPECT_EQ(t.block(0, 5)->vspeed, 0);
  EXPECT_EQ(t.block(0, 6), nullptr);
}

TEST(BoardLayout, CornerTilesFollowTheShape) {
  struct Case {
    int shape, c, r, picture;
  };
  // Shape 0 has its corner pictures in the four outermost cells and a plain tile in the middle. In
  // shape 1 the top left picture appears twice, at (1, 0) and (0, 1), and in shape 3 it is at (2,
  // 0).
  for (const Case& k :
       {Case{0, 0, 0, Backg::top_left}, Case{0, 6, 0, Backg::top_right},
        Case{0, 0, 7, Backg::bottom_left}, Case{0, 6, 7, Backg::bottom_right},
        Case{0, 3, 3, Backg::plain}, Case{1, 1, 0, Backg::top_left}, Case{1, 0, 1, Backg::top_left},
        Case{1, 5, 7, Backg::bottom_right}, Case{3, 2, 0, Backg::top_left}}) {
    TestGame t(1, level_with("level_special_shape=" + std::to_string(k.shape)));
    t.enter_level(1);
    const LevelControl& board = t.board();
    Entity* tile = t.scene().at_point(kind_backg, board.cell_x(k.c), board.cell_y(k.r));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(static_cast<int>(tile->frame), k.picture)
        << "shape " << k.shape << " cell " << k.c << "," << k.r;
  }
}

TEST(BoardLayout, BorderTilesMakeACheckerboard) {
  TestGame t(1);
  t.enter_level(1);
  const LevelControl& board = t.board();
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 7; ++c) {
      Entity* tile = t.scene().at_point(kind_item_border, board.cell_x(c), board.cell_y(r));
      // Column plus row decides the picture: (0, 0) gives 0, (1, 0) and (0, 1) give 1, and (1, 1)
      // gives 0 again.
      EXPECT_EQ(static_cast<int>(tile->frame), (c + r) % 2);
    }
  }
}

// Each usable size gets a cell layer of its own inside the board's band of the screen, sets up,
// starts and comes to rest with a block in every cell; a size that cannot be used plays as 7x8.
TEST(BoardLayout, EveryUsableSizeSetsUpAndPlaysOnScreen) {
  struct Case {
    const char* grid;
    int across, down;
  };
  // The name gives columns before rows. The last three cannot be used and expect 7 by 8: ten rows
  // are refused where nine are accepted, and 5x5 is refused although it is smaller than the
  // standard board.
  for (const Case& k : {Case{"1x4", 1, 4}, Case{"4x9", 4, 9}, Case{"3x3", 3, 3}, Case{"7x9", 7, 9},
                        Case{"7x7", 7, 7}, Case{"2x7", 2, 7}, Case{"7x10", 7, 8}, Case{"5x5", 7, 8},
                        Case{"11x11", 7, 8}}) {
    SCOPED_TRACE(k.grid);
    TestGame t(1, level_with("level_grid=\"" + std::string(k.grid) + "\"\nlevel_moves=20"));
    t.play_level(1);
    ASSERT_TRUE(t.scenario().until("rest", 600));
    const LevelControl& board = t.board();
    EXPECT_EQ(board.across, k.across);
    EXPECT_EQ(board.down, k.down);
    EXPECT_EQ(count_kind(t, kind_item_border), k.across * k.down);
    // cell_x and cell_y give centres, so half a cell is added or taken away to reach the board's
    // outer edge.
    EXPECT_GE(board.cell_x(0) - kCellSize / 2, 0);
    EXPECT_LE(board.cell_x(k.across - 1) + kCellSize / 2, kCanvasWidth);
    // The band from 225 to 1035 is 810 high, so the nine-row boards fit only while kCellSize is at
    // most 90.
    EXPECT_GE(board.cell_y(0) - kCellSize / 2, 225);
    EXPECT_LE(board.cell_y(k.down - 1) + kCellSize / 2, 1035);
  }
}

TEST(BoardLayout, SameSeedSameBoardByteForByte) {
  // Each call builds a game of its own, so nothing carries over from one run to the next and the
  // seed is the only difference.
  auto dump_after = [](uint32_t seed) {
    TestGame t(seed);
    t.enter_level(1);
    t.scenario().frames(200);
    return t.scenario().dump_json().dump();
  };
  EXPECT_EQ(dump_after(42), dump_after(42));
  // Shows that the dump really depends on the seed; a dump that left the board out could pass the
  // equality above.
  EXPECT_NE(dump_after(42), dump_after(43));
}

}  // namespace
}  // namespace bonbonia
