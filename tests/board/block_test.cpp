// The block: falling, landing, cherries, removal steps and bombs.
#include <gtest/gtest.h>

#include <cmath>

#include "board/level_control.h"
#include "core/sprites.h"
#include "services/particle_burst.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

using testing::TestGame;

// Takes the raw coordinate, not one measured from the board, so it only works while cell centres
// fall on whole multiples of kCellSize. There is no tolerance: a block that stops a fraction of a
// pixel off fails.
bool on_grid(double v) {
  return std::fmod(v, kCellSize) == 0;
}

// Whether a "cherry" burst was emitted at the block.
bool cherry_burst_at(TestGame& t, const Entity& block) {
  bool found = false;
  t.scene().each(kind_particle_burst, [&](Entity& e) {
    const ParticleKind& kind = static_cast<ParticleBurstEntity&>(e).burst().kind();
    // The picture is compared by address and the position exactly, so a burst even slightly off
    // the block does not count. The walk visits each burst, so an earlier match has to be carried
    // along.
    found = found ||
            (kind.picture == &sprites::sfx5 && kind.frame == 1 && e.x == block.x && e.y == block.y);
  });
  return found;
}

TEST(Block, ABlockWhoseSupportGoesFallsAndLandsExactlyOnTheGrid) {
  TestGame t(2);
  t.enter_level(1);
  t.scenario().frames(10);
  Items* above = t.block(2, 6);
  // The id is kept so the test can tell that the block landing in row 7 is the one from row 6 and
  // not a newly spawned one.
  const EntityId falling = above->id();
  EXPECT_EQ(above->gravity, 0);
  t.scene().remove(*t.block(2, 7));
  t.scenario().frames(1);
  EXPECT_GT(t.scene().find_as<Items>(falling)->vspeed, 0);  // starts at its next update
  t.scenario().frames(30);
  Items* landed = t.block(2, 7);
  ASSERT_NE(landed, nullptr);
  EXPECT_EQ(landed->id(), falling);
  // All eight rows must be filled again, so the column has also been topped up from above, with
  // each block exactly one cell above the next.
  for (int r = 0; r < 8; ++r) {
    const Items* b = t.block(2, r);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(on_grid(b->x) && on_grid(b->y)) << b->x << "," << b->y;
    EXPECT_EQ(b->vspeed, 0);
    if (r > 0) {
      EXPECT_EQ(t.block(2, r - 1)->y, b->y - kCellSize);
    }
  }
}

// The landing check and the spawners read blocks by cell; the test game checks every such lookup
// against a walk of all blocks, here while whole columns fall between cells and two blocks
// share one cell.
TEST(Block, LookupsByCellAgreeWithTheWalkWhileColumnsFall) {
  TestGame t(2);
  t.enter_level(1);
  t.scenario().frames(10);
  const LevelControl& board = t.board();
  // Column 1 loses one block and column 4 two adjacent ones, so the columns have different
  // distances to fall.
  t.scene().remove(*t.block(1, 7));
  t.scene().remove(*t.block(4, 5));
  t.scene().remove(*t.block(4, 6));
  Items* twin = t.block(6, 2);
  // Twenty pixels below the centre of the block at (6, 3) puts two blocks in one cell, with one of
  // them off the grid from the start.
  twin->move_to(t.block(6, 3)->x, t.block(6, 3)->y + 20);
  int frames_between_cells = 0;
  for (int frame = 0; frame < 60; ++frame) {
    ASSERT_NO_THROW(t.scenario().frames(1)) << frame;
    bool between = false;
    t.scene().each(kind_items, [&](Entity& e) { between = between || !on_grid(e.y); });
    frames_between_cells += between;
    // Quarter-cell steps reach beyond the board on every side: 43 rows by 31 columns, 1333 points
    // a frame. The blocks found are ignored, since a disagreement between lookup and walk shows up
    // as an exception.
    for (double r = -2; r <= 8.5; r += 0.25) {
      for (double c = -0.5; c <= 7; c += 0.25) {
        const double x = board.x + c * kCellSize, y = board.y + r * kCellSize;
        ASSERT_NO_THROW(t.scene().at_point(kind_items, x, y)) << c << " " << r;
      }
    }
    t.scene().each(kind_block_top, [&](Entity& spawner) {
      ASSERT_NO_THROW(t.scene().overlapping(spawner, kind_items));
    });
  }
  // Guards against an empty pass: if blocks were seldom between cells, the lookups above would
  // have proved little.
  EXPECT_GT(frames_between_cells, 5);
}

TEST(Block, CherryIsCollectedOnlyInTheLowestCellWithItsBurstAndRemoved25FramesLater) {
  TestGame t(4);
  t.enter_level(1);
  // The cherry starts in column 3, row 6, one cell above the lowest, where 30 frames must not
  // collect it.
  ASSERT_TRUE(
      t.scenario().board({". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
                          ". . . . . . .", ". . . . . . .", ". . . c . . .", ". . . . . . ."}));
  t.scenario().frames(30);
  EXPECT_EQ(t.state().level_collected_magic_blocks, 0);
  const EntityId cherry = t.block(3, 6)->id();
  t.scene().remove(*t.block(3, 7));
  int frames_to_removal = 0;
  // Steps one frame at a time to catch the very frame of collection, while timer 7 still reads its
  // full 25. If that frame never comes, the checks inside are skipped and the count after the loop
  // fails instead.
  while (t.scene().find(cherry) && frames_to_removal < 200) {
    t.scenario().frames(1);
    ++frames_to_removal;
    if (t.state().level_collected_magic_blocks == 1 && t.block(3, 7)->id() == cherry) {
      EXPECT_EQ(t.block(3, 7)->dropper_block, 0);
      EXPECT_EQ(t.block(3, 7)->timer_left(7), 25);
      EXPECT_TRUE(cherry_burst_at(t, *t.block(3, 7)));
      break;
    }
  }
  t.scenario().frames(25);
  EXPECT_EQ(t.scene().find(cherry), nullptr);
  EXPECT_EQ(t.state().level_collected_magic_blocks, 1);  // counted once
}

TEST(Block, RemovalCommitsThePendingMoveAndReleasesTheSwapFlags) {
  TestGame t(1);
  t.enter_level(1);
  // Sets by hand the state of a swap still under way, so that the removal alone has to clear it.
  t.state().pre_moves = 3;
  t.state().ready_to_swap_back = 1;
  t.state().in_processes_of_tiles_moving_or_swapping = 1;
  // A waiting block is hidden: its removal still commits the move.
  Entity* waiting = t.scene().at_point(kind_items, t.board().cell_x(0), t.board().cell_y(-1));
  ASSERT_NE(waiting, nullptr);
  t.scene().remove(*waiting);
  // No frame runs between the removal and these checks, so the work must happen inside remove()
  // and not at a later update.
  EXPECT_EQ(t.state().moves, 3);
  EXPECT_EQ(t.state().ready_to_swap_back, 0);
  EXPECT_EQ(t.state().in_processes_of_tiles_moving_or_swapping, 0);
}

TEST(Block, ASpawnedBombPulsesOnlyOnceItsCountIsThreeOrLess) {
  TestGame t(1);
  t.enter_level(1);
  auto waiting = [&](int c) {
    return static_cast<Items*>(
        t.scene().at_point(kind_items, t.board().cell_x(c), t.board().cell_y(-1)));
  };
  Items* near = waiting(0);
  Items* far = waiting(1);
  // Three is the highest count that pulses, so it tests the limit itself; five stays above it.
  near->bomb_block = 3;
  far->bomb_block = 5;
  // Both blocks were made in the same frame, so one countdown serves for both. Five frames after
  // it runs out, the far bomb's new 180 reads 175 and the near one has no timer.
  const int first_check = near->timer_left(2);
  t.scenario().frames(first_check + 5);
  EXPECT_NE(near->xscale, 1);  // pulsing
  EXPECT_EQ(far->xscale, 1);
  EXPECT_EQ(far->timer_left(2), 180 - 5);  // re-armed
  EXPECT_EQ(near->timer_left(2), -1);      // not re-armed once pulsing
}

TEST(Block, ABombAtZeroExplodesOnceAndTheExplosionEndsTheLevel) {
  TestGame t(1);
  t.enter_level(1);
  Items* bomb = t.block(3, 3);
  bomb->bomb_block = 0;
  bomb->set_timer(8, 1);
  // This block's bomb_block is left as it was: here timer 8 alone sets off the explosion.
  t.block(4, 3)->set_timer(8, 1);  // two bombs going off together
  t.scenario().frames(1);
  EXPECT_EQ(t.scene().count(kind_bomb_explode), 2);
  EXPECT_EQ(t.state().bomb_exploded, 0);
  t.scenario().frames(40);
  EXPECT_EQ(t.state().bomb_exploded, 1);
  EXPECT_EQ(t.scene().count(kind_bomb_explode), 0);
  EXPECT_NE(t.block(3, 3), nullptr);  // the bomb itself stays
  // Arming the same bomb again after the explosions have ended must not start another.
  bomb->set_timer(8, 1);
  t.scenario().frames(1);
  EXPECT_EQ(t.scene().count(kind_bomb_explode), 0);
}

}  // namespace
}  // namespace bonbonia
