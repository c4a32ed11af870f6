// Specials swapped together, the multiball's action and the timed events that follow, frame by
// frame from the release (frame 0): the paths end at 12.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/multi_mutator.h"
#include "scoring/super_bonus.h"
#include "special_play.h"

namespace bonbonia {
namespace {

using testing::PaintedCell;
using testing::SpecialPlay;

Entity& events(SpecialPlay& p) {
  return *p.t.scene().first(kind_item_events_timed);
}

int count_blocks(SpecialPlay& p, auto&& test) {
  int n = 0;
  p.t.scene().each(kind_items, [&](Entity& e) { n += test(static_cast<Items&>(e)) ? 1 : 0; });
  return n;
}

struct ComboCase {
  const char* name;
  const char* from;  // swiped from (3, 3) to the right
  const char* to;    // its neighbour at (4, 3)
  bool undone;
  bool from_fires, to_fires;  // has fired (or, for a multiball, acted) by frame 40
  int points;                 // paid on arrival
  int shots;                  // blocks a multiball takes
  int events_timer;           // item_events_timed timer armed on arrival, -1 none
  int events_frames;
};

class ComboTable : public ::testing::TestWithParam<ComboCase> {};

TEST_P(ComboTable, ResolvesTheSwapAsTheTableSays) {
  const ComboCase& k = GetParam();
  // 2 and h1 stand alone on a board of 3 to 6: no swap here makes a line.
  SpecialPlay p({{3, 3, k.from}, {4, 3, k.to}});
  const EntityId from = p.at(3, 3)->id(), to = p.at(4, 3)->id();
  const double home_x = p.at(3, 3)->x;
  const int before = p.score();
  p.swipe(3, 3, "right");
  p.frames(12);
  EXPECT_EQ(p.score() - before, k.points);
  EXPECT_EQ(p.count(kind_multiball_shot), k.shots);
  EXPECT_EQ(p.t.state().turnplayed, k.undone ? 1 : 0);
  for (int n : {0, 1, 4}) {
    EXPECT_EQ(events(p).timer_left(n), n == k.events_timer ? k.events_frames : -1) << n;
  }
  p.frames(18);  // 30: an undone swap has glided back
  if (k.undone) {
    EXPECT_EQ(p.find(from)->x, home_x);
  }
  p.frames(10);  // 40: after any chain between the two
  auto fired = [&](EntityId id) {
    const Items* b = p.find(id);
    return b && b->have_i_already_been_triggered == 1;
  };
  EXPECT_EQ(fired(from), k.from_fires);
  EXPECT_EQ(fired(to), k.to_fires);
  ASSERT_TRUE(p.rest());
}

INSTANTIATE_TEST_SUITE_P(
    Swaps, ComboTable,
    ::testing::Values(
        // name, from, to, undone, from fires, to fires, points, shots, events timer, frames
        ComboCase{"PlainPlain", "2", "1", true, false, false, 0, 0, -1, 0},
        ComboCase{"PlainLine", "2", "h1", true, false, false, 0, 0, -1, 0},
        ComboCase{"PlainMultiball", "2", "m", true, false, false, 0, 0, -1, 0},
        ComboCase{"PlainNine", "2", "n", false, false, true, 0, 0, -1, 0},
        ComboCase{"CherryNine", "c", "n", false, false, true, 0, 0, -1, 0},
        ComboCase{"LinePlain", "h1", "2", true, false, false, 0, 0, -1, 0},
        ComboCase{"LineLine", "h1", "v2", false, true, true, 0, 0, -1, 0},
        ComboCase{"LineMultiball", "h1", "m", false, true, true, 1000, 1, 4, 60},
        ComboCase{"LineNine", "v1", "n", false, true, true, 0, 0, -1, 0},
        ComboCase{"MultiballPlain", "m", "2", false, true, false, 0, 1, 4, 60},
        ComboCase{"MultiballLine", "m", "h1", false, true, true, 0, 1, 4, 60},
        ComboCase{"MultiballMultiball", "m", "m", true, false, false, 5000, 0, 1, 20},
        ComboCase{"MultiballNine", "m", "n", false, true, true, 0, 1, 4, 60},
        ComboCase{"NinePlain", "n", "2", false, true, false, 0, 0, -1, 0},
        ComboCase{"NineLine", "n", "v1", false, true, true, 0, 0, -1, 0},
        ComboCase{"NineMultiball", "n", "m", false, true, false, 0, 0, -1, 0},
        ComboCase{"NineNine", "n", "n", false, true, true, 0, 0, 0, 80}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Multiball, TakesEveryBlockOfTheColourThenTwoBlocksBecomeLineSpecials) {
  // The multiball at (3, 3) is swiped onto a 5; a line special, a bomb and a crate of 5 go too.
  SpecialPlay p({{3, 3, "m"}, {0, 0, "h5"}, {6, 7, "b5"}, {0, 7, "x5"}});
  const EntityId multiball = p.at(3, 3)->id();
  auto colour5 = [](const Items& b) { return b.block_image == 5 && b.hidden == 0; };
  const int taken = count_blocks(p, colour5);
  p.swipe(3, 3, "right");
  p.frames(12);
  EXPECT_EQ(p.count(kind_multiball_shot), taken);
  EXPECT_EQ(p.t.state().block_user_input, 0);  // the swap has resolved
  EXPECT_EQ(events(p).timer_left(4), 60);
  p.frames(49);  // 61
  EXPECT_EQ(count_blocks(p, colour5), taken);
  const int before = p.score();
  p.frames(1);  // 62: gone, each paying its 25 points, the multiball with them
  EXPECT_EQ(count_blocks(p, colour5), 0);
  EXPECT_EQ(p.find(multiball), nullptr);
  EXPECT_EQ(p.score() - before, 25 * (taken + 1));
  p.frames(10);  // 72: the conversions hold input (and wait while the board still moves)
  EXPECT_EQ(p.t.state().block_user_input, 1);
  int waited = 0;
  while (p.count(kind_multi_mutator_hv) == 0 && waited++ < 600) p.frames(1);
  ASSERT_GT(p.count(kind_multi_mutator_hv), 0);
  const Entity& converter = *p.t.scene().first(kind_multi_mutator_hv);
  const EntityId converter_id = converter.id();
  Items& block = static_cast<Items&>(*p.t.scene().nearest(kind_items, converter.x, converter.y));
  const EntityId block_id = block.id();
  p.frames(5);
  EXPECT_EQ(p.find(block_id)->fade_dir, "out");
  p.frames(30);
  EXPECT_EQ(p.find(block_id)->fade_dir, "in");
  EXPECT_TRUE(p.find(block_id)->block_special == 1 || p.find(block_id)->block_special == 2);
  EXPECT_EQ(p.t.state().block_user_input, 1);
  p.frames(30);  // 65 frames after the converter came: input is back
  EXPECT_EQ(p.t.scene().find(converter_id), nullptr);
  EXPECT_EQ(p.t.state().block_user_input, 0);
  ASSERT_TRUE(p.rest());
}

TEST(Multiball, TwoSwappedClearTheWholeBoardBlockByBlockAndItRefills) {
  SpecialPlay p({{3, 3, "m"}, {4, 3, "m"}});
  p.swipe(3, 3, "right");
  p.frames(30);  // undone by 30, the clear is due at 32
  EXPECT_EQ(p.t.state().block_user_input, 0);
  p.frames(2);
  EXPECT_FALSE(p.t.scene().kind_active(kind_block_top));
  std::vector<int> delays;
  p.t.scene().each(kind_items, [&](Entity& e) { delays.push_back(e.timer_left(3)); });
  std::sort(delays.begin(), delays.end());
  const int blocks = static_cast<int>(delays.size());
  EXPECT_EQ(blocks, 56 + 7);  // the board and the blocks waiting above it
  for (int i = 0; i < blocks; ++i) ASSERT_EQ(delays[i], 5 + 2 * i);
  p.frames(5);  // 37: the first goes
  EXPECT_EQ(p.count(kind_items), blocks - 1);
  p.frames(2 * (blocks - 1) - 1);
  EXPECT_EQ(p.count(kind_items), 1);
  p.frames(1);
  EXPECT_EQ(p.count(kind_items), 0);
  p.frames(1);  // the wait sees the empty board: the spawners come back
  EXPECT_TRUE(p.t.scene().kind_active(kind_block_top));
  ASSERT_TRUE(p.rest());
}

TEST(Multiball, TwoSwappedWhileABonusShowsPayAndClearNothing) {
  SpecialPlay p({{3, 3, "m"}, {4, 3, "m"}});
  spawn<SuperBonus>(p.t.game(), kCanvasWidth / 2, kCanvasHeight / 2, 4);
  const int before = p.score();
  p.swipe(3, 3, "right");
  p.frames(12);
  EXPECT_EQ(p.score(), before);
  EXPECT_EQ(events(p).timer_left(1), -1);
  p.frames(18);  // 30: swapped back
  EXPECT_EQ(p.at(3, 3)->block_special, 3);
  EXPECT_EQ(p.at(4, 3)->block_special, 3);
  ASSERT_TRUE(p.rest());
  EXPECT_EQ(p.score(), before);
}

TEST(NineBlock, TwoSwappedFireBothThenTwoBlocksBecomeMultiballs) {
  SpecialPlay p({{3, 3, "n"}, {4, 3, "n"}});
  p.swipe(3, 3, "right");
  p.frames(12);
  const int before = p.score();
  p.frames(1);  // 13: both fire
  EXPECT_EQ(p.score() - before, 2 * 450);
  EXPECT_EQ(p.count(kind_super_bonus), 2);
  p.frames(79);  // 92: the conversions come (or wait for a still board)
  EXPECT_TRUE(p.count(kind_multi_mutator) == 2 || events(p).timer_left(0) == 60);
  ASSERT_TRUE(p.rest());
  EXPECT_GT(count_blocks(p, [](const Items& b) { return b.block_special == 3; }), 0);
}

TEST(NoStuckInput, AConversionThatFindsNoEligibleBlockGivesInputBack) {
  // Bombs only: no block can be converted.
  std::vector<PaintedCell> bombs;
  static const char* kBombs[] = {"b1", "b2", "b5"};
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 7; ++c) bombs.push_back({c, r, kBombs[(c + 2 * r) % 3]});
  }
  SpecialPlay p(bombs);
  events(p).set_timer(4, 1);
  p.frames(1);
  EXPECT_EQ(p.count(kind_multi_mutator_hv), 0);
  EXPECT_EQ(p.t.state().block_user_input, 0);
}

TEST(NoStuckBoardClear, RemovesABlockStandingBetweenCells) {
  SpecialPlay p({});
  // A block halfway into the cell below: no cell centre finds both it and that cell's block.
  p.at(3, 3)->move_to(p.at(3, 3)->x, p.at(3, 3)->y + 50);
  events(p).set_timer(1, 1);
  p.frames(1);
  p.t.scene().each(kind_items, [](Entity& e) { EXPECT_GE(e.timer_left(3), 0); });
  ASSERT_TRUE(p.rest());
}

TEST(NoStuckQueue, AFiredLineSpecialSwappedAgainHoldsNothing) {
  // Two horizontal specials fire side by side and chain nothing.
  SpecialPlay p({{3, 3, "h1"}, {4, 3, "h2"}});
  p.swipe(3, 3, "right");
  p.frames(13);  // both have fired; input came back on arrival
  const EntityId fired = p.at(4, 3)->id();
  ASSERT_EQ(p.find(fired)->have_i_already_been_triggered, 1);
  p.swipe(4, 3, "down");  // releases in frame 15
  p.frames(12);
  EXPECT_EQ(p.t.state().special_block_in_process_of_triggering, 0);
  ASSERT_TRUE(p.rest());
}

// Input comes back as soon as a special swap lands, so a new swap may glide while earlier
// blocks are still being taken (here by a multiball's timer 1, as its shots would).
TEST(NoStuckSwap, BothBlocksTakenMidwayTakeTheMarkersWithThem) {
  SpecialPlay p({});
  Items* a = p.at(4, 4);
  Items* b = p.at(4, 5);
  p.swipe(4, 4, "down");
  a->set_timer(1, 3);
  b->set_timer(1, 3);
  p.frames(3);
  EXPECT_EQ(p.count(kind_marker), 0);  // or nothing would ever fall again
  ASSERT_TRUE(p.rest());
}

TEST(NoStuckSwap, ASwapWhoseOtherBlockWasTakenMidwayIsNotUndone) {
  SpecialPlay p({});
  const EntityId swiped = p.at(4, 4)->id();
  p.at(4, 5)->set_timer(1, 3);
  p.swipe(4, 4, "down");
  p.frames(12);  // arrival: nothing left to swap back with
  EXPECT_EQ(p.t.state().turnplayed, 0);
  EXPECT_EQ(p.t.state().block_user_input, 0);
  EXPECT_NE(p.find(swiped), nullptr);
  ASSERT_TRUE(p.rest());
}

}  // namespace
}  // namespace bonbonia
