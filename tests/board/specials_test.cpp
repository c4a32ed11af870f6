// Special blocks made by lines and fired by lines, frame by frame from the release (frame 0):
// paths end at 12, the board check at 17, specials fire at 18, blocks make or queue at 22.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/item_border.h"
#include "scoring/item_score_up.h"
#include "special_play.h"

namespace bonbonia {
namespace {

using testing::PaintedCell;
using testing::SpecialPlay;

struct MakeCase {
  const char* name;
  std::vector<PaintedCell> cells;
  int c, r;
  const char* dir;
  int special_c, special_r;  // the block that becomes special; -1 when none does
  int picture;
  int popup;   // the picture on the pop-up, 0 for no pop-up
  int queued;  // blocks queued for clearing
};

class MakingSpecials : public ::testing::TestWithParam<MakeCase> {};

TEST_P(MakingSpecials, LeavesTheRightSpecialAndQueuesTheRest) {
  const MakeCase& k = GetParam();
  SpecialPlay p(k.cells);
  const EntityId special = k.special_c < 0 ? kNoEntity : p.at(k.special_c, k.special_r)->id();
  const EntityId incoming = p.at(k.c, k.r)->id();
  p.swipe(k.c, k.r, k.dir);
  p.frames(22);
  if (special == kNoEntity) {
    p.t.scene().each(kind_items,
                     [](Entity& e) { EXPECT_EQ(static_cast<Items&>(e).block_special, 0); });
  } else {
    // The swiped block itself lands in the cell that makes the special.
    EXPECT_EQ(incoming, p.at(k.special_c, k.special_r)->id());
    EXPECT_EQ(p.find(incoming)->picture(), k.picture);
  }
  std::vector<int> popups;
  p.t.scene().each(kind_item_score_up, [&](Entity& e) {
    popups.push_back(static_cast<ItemScoreUp&>(e).special_picture);
  });
  EXPECT_EQ(popups, k.popup ? std::vector<int>{k.popup} : std::vector<int>{});
  EXPECT_EQ(static_cast<int>(p.t.state().ready_to_clear_blocks.size()), k.queued);
  ASSERT_TRUE(p.rest());
  if (special != kNoEntity) {
    ASSERT_NE(p.find(incoming), nullptr);  // it stays
  }
}

// Colour 1 is drawn over a board of 3 to 6; the swiped 1 always comes from (c, r).
INSTANTIATE_TEST_SUITE_P(
    Shapes, MakingSpecials,
    ::testing::Values(MakeCase{"ThirdOfFourInThePressedColumn",
                               {{0, 1, "1"}, {1, 1, "1"}, {3, 1, "1"}, {2, 0, "1"}},
                               2,
                               0,
                               "down",
                               2,
                               1,
                               7,
                               7,
                               3},
                      MakeCase{"SecondOfFour",
                               {{0, 1, "1"}, {2, 1, "1"}, {3, 1, "1"}, {1, 0, "1"}},
                               1,
                               0,
                               "down",
                               1,
                               1,
                               7,
                               7,
                               3},
                      MakeCase{"FourthOfFourMakesNone",
                               {{0, 1, "1"}, {1, 1, "1"}, {2, 1, "1"}, {3, 0, "1"}},
                               3,
                               0,
                               "down",
                               -1,
                               -1,
                               0,
                               0,
                               4},
                      MakeCase{"FirstOfFourMakesNone",
                               {{1, 1, "1"}, {2, 1, "1"}, {3, 1, "1"}, {0, 0, "1"}},
                               0,
                               0,
                               "down",
                               -1,
                               -1,
                               0,
                               0,
                               4},
                      MakeCase{"ThirdFromTopOfAColumnOfFour",
                               {{3, 1, "1"}, {3, 2, "1"}, {3, 4, "1"}, {2, 3, "1"}},
                               2,
                               3,
                               "right",
                               3,
                               3,
                               13,
                               0,
                               3},
                      MakeCase{"MiddleOfFive",
                               {{0, 1, "1"}, {1, 1, "1"}, {3, 1, "1"}, {4, 1, "1"}, {2, 0, "1"}},
                               2,
                               0,
                               "down",
                               2,
                               1,
                               24,
                               24,
                               4},
                      MakeCase{"SharedBlockOfAT",
                               {{1, 2, "1"}, {3, 2, "1"}, {2, 3, "1"}, {2, 4, "1"}, {2, 1, "1"}},
                               2,
                               1,
                               "down",
                               2,
                               2,
                               25,
                               0,
                               4},
                      MakeCase{"SharedBlockOfAnL",
                               {{3, 2, "1"}, {4, 2, "1"}, {2, 3, "1"}, {2, 4, "1"}, {2, 1, "1"}},
                               2,
                               1,
                               "down",
                               2,
                               2,
                               25,
                               0,
                               4}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LineSpecial, ClearsItsWholeRowButLeavesCherriesInPlace) {
  // Row 3: cherry, 4, h1, 1, [1 swiped in], 4, cherry.
  SpecialPlay p({{0, 3, "c"}, {2, 3, "h1"}, {3, 3, "1"}, {4, 2, "1"}, {6, 3, "c"}});
  const EntityId left_cherry = p.at(0, 3)->id(), right_cherry = p.at(6, 3)->id();
  std::vector<int> row;
  for (int c = 1; c <= 5; ++c) row.push_back(p.at(c, 3)->id());
  row[3] = p.at(4, 2)->id();  // the 1 that is swiped into (4, 3)
  p.swipe(4, 2, "down");
  p.frames(17);
  const int before = p.score();
  p.frames(1);  // 18: the special fires
  EXPECT_EQ(p.score() - before, 350);
  EXPECT_EQ(p.count(kind_slider), 2);
  std::vector<int> queue = p.t.state().ready_to_clear_blocks;
  EXPECT_EQ(std::count(queue.begin(), queue.end(), kNoEntity), 2);  // the cells past the edge
  std::erase(queue, kNoEntity);
  EXPECT_EQ(queue, row);
  EXPECT_EQ(p.t.state().block_item_destruction, 0);
  p.frames(4);  // 22: the right beam is over (3, 3), which it dims
  EXPECT_EQ(p.find(row[2])->alpha, 0.5);
  p.frames(18);  // 40: both beams have reached the edges
  EXPECT_EQ(p.count(kind_slider), 0);
  EXPECT_EQ(p.find(right_cherry)->alpha, 1);
  ASSERT_TRUE(p.rest());
  for (EntityId id : row) EXPECT_EQ(p.find(id), nullptr);
  EXPECT_NE(p.find(left_cherry), nullptr);
  EXPECT_NE(p.find(right_cherry), nullptr);
}

struct ChainCase {
  const char* name;
  std::vector<PaintedCell> cells;
  int c, r;
  const char* dir;
  int chained_c, chained_r;
  int delay;    // frames from the first firing to the chained one
  int at_once;  // points the first firing pays
};

class Chains : public ::testing::TestWithParam<ChainCase> {};

TEST_P(Chains, FireTheReachedSpecialLaterAndHoldTheQueueUntilThen) {
  const ChainCase& k = GetParam();
  SpecialPlay p(k.cells);
  const EntityId chained = p.at(k.chained_c, k.chained_r)->id();
  p.swipe(k.c, k.r, k.dir);
  p.frames(17);
  int before = p.score();
  p.frames(1);  // 18
  EXPECT_EQ(p.score() - before, k.at_once);
  EXPECT_EQ(p.find(chained)->timer_left(11), k.delay);
  EXPECT_EQ(p.t.state().block_item_destruction, 1);
  p.frames(k.delay - 1);
  EXPECT_EQ(p.count(kind_items_destroyed), 0);  // held, though the queue is due since 27
  EXPECT_FALSE(p.t.state().ready_to_clear_blocks.empty());
  before = p.score();
  p.frames(1);  // the chained special fires
  EXPECT_EQ(p.score() - before, 350);
  EXPECT_EQ(p.find(chained)->have_i_already_been_triggered, 1);
  EXPECT_EQ(p.t.state().block_item_destruction, 0);
  p.frames(9);
  EXPECT_EQ(p.count(kind_items_destroyed), 0);
  p.frames(1);  // 10 frames after the last firing the queue runs
  EXPECT_GT(p.count(kind_items_destroyed), 0);
  ASSERT_TRUE(p.rest());
}

INSTANTIATE_TEST_SUITE_P(
    Specials, Chains,
    ::testing::Values(
        // h1 3 [1] in row 3 sets off the v2 at (5, 3): bonus 92 pays 1000 at once.
        ChainCase{"HorizontalSetsOffVertical",
                  {{2, 3, "h1"}, {3, 3, "1"}, {4, 2, "1"}, {5, 3, "v2"}},
                  4,
                  2,
                  "down",
                  5,
                  3,
                  20,
                  1350},
        // v1 1 [1] in column 3 sets off the h2 at (3, 6), without a bonus.
        ChainCase{"VerticalSetsOffHorizontal",
                  {{3, 2, "v1"}, {3, 3, "1"}, {2, 4, "1"}, {3, 6, "h2"}},
                  2,
                  4,
                  "right",
                  3,
                  6,
                  30,
                  350}),
    [](const auto& test) { return std::string(test.param.name); });

int lit_tiles(SpecialPlay& p) {
  int lit = 0;
  p.t.scene().each(kind_item_border, [&](Entity& e) { lit += e.frame == 2; });
  return lit;
}

TEST(NineBlock, BlastCollectsACherryFiresLineSpecialsAndLightsItsTiles) {
  // A plain 1 swiped onto the nine-block at (3, 3) sends it to (2, 3), where it fires; its
  // square holds the h2 at (1, 2) and the cherry at (3, 4).
  SpecialPlay p({{3, 3, "n"}, {2, 3, "1"}, {1, 2, "h2"}, {3, 4, "c"}});
  const EntityId nine = p.at(3, 3)->id(), line = p.at(1, 2)->id(), cherry = p.at(3, 4)->id();
  p.swipe(2, 3, "right");
  p.frames(12);  // arrival: the nine-block blanks and will fire next frame
  EXPECT_EQ(p.find(nine)->picture(), 0);
  EXPECT_EQ(p.t.state().block_user_input, 0);  // the swap resolved: input is back
  int before = p.score();
  p.frames(1);  // 13
  EXPECT_EQ(p.score() - before, 450);
  EXPECT_EQ(p.t.state().level_collected_magic_blocks, 1);
  EXPECT_EQ(p.find(cherry)->timer_left(7), 25);
  EXPECT_EQ(p.find(line)->timer_left(11), 1);
  EXPECT_EQ(lit_tiles(p), 9);
  before = p.score();
  p.frames(1);  // 14: the h2 clears row 2
  EXPECT_EQ(p.score() - before, 350);
  p.frames(24);  // 38: the cherry goes
  EXPECT_EQ(p.find(cherry), nullptr);
  ASSERT_TRUE(p.rest());
  EXPECT_EQ(lit_tiles(p), 0);  // each tile went back with its block
}

TEST(NoStuckQueue, AChainedSpecialRemovedBeforeItFiresReleasesTheQueue) {
  SpecialPlay p({{2, 3, "h1"}, {3, 3, "1"}, {4, 2, "1"}, {5, 3, "v2"}});
  const EntityId chained = p.at(5, 3)->id();
  p.swipe(4, 2, "down");
  p.frames(18);
  ASSERT_EQ(p.t.state().block_item_destruction, 1);
  p.find(chained)->set_timer(1, 5);  // taken by a multiball before its chain fires
  p.frames(5);
  EXPECT_EQ(p.find(chained), nullptr);
  EXPECT_EQ(p.t.state().block_item_destruction, 0);
  ASSERT_TRUE(p.rest());
}

TEST(NoStuckQueue, AChainCutShortByTheSceneDoesNotHoldTheNextBoard) {
  SpecialPlay p({{2, 3, "h1"}, {3, 3, "1"}, {4, 2, "1"}, {5, 3, "v2"}});
  p.swipe(4, 2, "down");
  p.frames(18);
  ASSERT_EQ(p.t.state().block_item_destruction, 1);
  p.begin(1);  // the level starts again, say after its clock ran out
  EXPECT_EQ(p.t.state().block_item_destruction, 0);
  EXPECT_TRUE(p.t.scenario().board(testing::board_with({{0, 1, "1"}, {1, 1, "1"}, {2, 0, "1"}})));
  p.swipe(2, 0, "down");
  ASSERT_TRUE(p.rest());
}

}  // namespace
}  // namespace bonbonia
