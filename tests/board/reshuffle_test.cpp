// A board with no move: the no-moves banner, the fades and the reshuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "board/check_playfield.h"
#include "board/hint_check.h"
#include "board/hint_fixture.h"
#include "board/hint_timer.h"
#include "board/mix_up_the_board.h"
#include "board/no_matches.h"

namespace bonbonia {
namespace {

using testing::dead_board;
using testing::kHintLevel;
using testing::play_painted;
using testing::TestGame;

struct Standing {
  double x, y;
  int picture, block_image, block_special, bomb_block, boxtag, dropper_block;
};

std::map<EntityId, Standing> standing_blocks(TestGame& t) {
  std::map<EntityId, Standing> blocks;
  t.scene().each(kind_items, [&](Entity& e) {
    const auto& b = static_cast<Items&>(e);
    if (b.hidden == 1) return;
    blocks[b.id()] = {b.x,          b.y,      b.picture(),    b.block_image, b.block_special,
                      b.bomb_block, b.boxtag, b.dropper_block};
  });
  return blocks;
}

std::array<int, 28> picture_counts(const std::map<EntityId, Standing>& blocks) {
  std::array<int, 28> counts{};
  for (const auto& [id, b] : blocks) ++counts[b.picture];
  return counts;
}

NoMatches* the_banner(TestGame& t) {
  return t.scene().count(kind_no_matches) == 1
             ? static_cast<NoMatches*>(t.scene().of_kind(kind_no_matches)[0])
             : nullptr;
}

// Plain and line specials of every colour, a crate, a bomb, a cherry, a multiball and a
// nine-block, with no line and no move.
const std::vector<std::string> kDeadBoard = dead_board({{1, 0, "h2"},
                                                        {2, 0, "v3"},
                                                        {3, 0, "x4"},
                                                        {2, 1, "b5"},
                                                        {3, 4, "c"},
                                                        {5, 5, "m"},
                                                        {1, 6, "n"}});

TEST(Reshuffle, ADeadBoardIsDealtAgainUntilNoLineStandsThenPlayGoesOn) {
  TestGame t(12, kHintLevel);
  play_painted(t, kDeadBoard);
  const auto before = standing_blocks(t);
  LevelControl& board = t.board();

  get_playfield_grid(board, 7, 8, 90);
  hintcheck(t.game(), 7, 8);
  EXPECT_EQ(t.state().available_matches, 0);
  NoMatches* banner = the_banner(t);
  ASSERT_NE(banner, nullptr);
  const EntityId banner_id = banner->id();
  EXPECT_EQ(banner->x, -600);
  EXPECT_EQ(banner->y, kCanvasHeight / 2);
  EXPECT_EQ(t.state().block_user_input, 1);
  EXPECT_EQ(find_hint_timer(t.game())->track_time, 0);
  EXPECT_EQ(find_hint_timer(t.game())->timer_left(0), 30);

  t.scenario().frames(30);  // the board fades out
  t.scene().each(kind_items, [](Entity& e) {
    EXPECT_EQ(static_cast<Items&>(e).fade_dir, "out");
    EXPECT_EQ(e.timer_left(9), 1);
  });
  ASSERT_TRUE(t.scenario().swipe(4, 4, "left"));  // refused while the banner is up
  EXPECT_EQ(t.state().in_processes_of_tiles_moving_or_swapping, 0);
  EXPECT_EQ(t.scene().count(kind_marker), 0);
  t.scenario().frames(28);  // frame 60: the first deal
  EXPECT_EQ(banner->x, kCanvasWidth / 2);
  EXPECT_EQ(board.timer_left(9), 3);

  std::vector<int> deals = {60};
  int frame = 60;
  while (t.state().block_user_input == 1 && frame < 60 + 4 * 500) {
    t.scenario().frames(1);
    ++frame;
    if (board.timer_left(9) == 3) deals.push_back(frame);
    // A discarded arrangement leaves no mark to clear later.
    t.scene().each(kind_items, [](Entity& e) { ASSERT_EQ(static_cast<Items&>(e).matched, 0); });
  }
  ASSERT_EQ(t.state().block_user_input, 0);
  EXPECT_GE(deals.size(), 2u) << "this seed should discard an arrangement";
  for (size_t i = 1; i < deals.size(); ++i) EXPECT_EQ(deals[i] - deals[i - 1], 4);
  EXPECT_EQ(frame, deals.back() + 3);
  EXPECT_EQ(banner->timer_left(0), 35);
  EXPECT_TRUE(t.state().ready_to_clear_blocks.empty());

  // Same blocks in the same cells; the pictures 1..18 dealt among them, the rest untouched.
  const auto after = standing_blocks(t);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(picture_counts(after), picture_counts(before));
  int moved_pictures = 0;
  for (const auto& [id, was] : before) {
    ASSERT_TRUE(after.count(id));
    const Standing& now = after.at(id);
    EXPECT_EQ(now.x, was.x);
    EXPECT_EQ(now.y, was.y);
    EXPECT_EQ(now.boxtag, was.boxtag);
    moved_pictures += now.picture != was.picture;
    if (was.picture > 18) {
      EXPECT_EQ(now.picture, was.picture);
      EXPECT_EQ(now.bomb_block, was.bomb_block);
      EXPECT_EQ(now.dropper_block, was.dropper_block);
      continue;
    }
    EXPECT_EQ(now.block_image, (now.picture - 1) % 6 + 1) << now.picture;
    EXPECT_EQ(now.block_special, (now.picture - 1) / 6) << now.picture;
  }
  EXPECT_GT(moved_pictures, 0);
  EXPECT_EQ(check_playfield(board, 7, 8, 90), 0);

  t.scenario().frames(8);  // faded back in
  t.scene().each(kind_items, [](Entity& e) {
    EXPECT_EQ(static_cast<Items&>(e).fade_dir, "in");
    EXPECT_GE(e.alpha, 1);
  });
  t.scenario().frames(27 + 60);  // slid out over a second
  EXPECT_EQ(banner->x, kCanvasWidth + 300);
  t.scenario().frames(49);
  EXPECT_NE(t.scene().find(banner_id), nullptr);
  t.scenario().frames(1);  // 110 frames after the slide out began
  EXPECT_EQ(t.scene().find(banner_id), nullptr);

  EXPECT_EQ(t.scene().count(kind_items_destroyed), 0);  // nothing was cleared meanwhile
  EXPECT_EQ(standing_blocks(t).size(), before.size());
  ASSERT_TRUE(t.scenario().swipe(4, 4, "left"));  // input is back
  EXPECT_EQ(t.state().in_processes_of_tiles_moving_or_swapping, 1);
}

TEST(Reshuffle, CollectsRowByRowAndTheDealKeepsTheCrateMark) {
  TestGame t(13, kHintLevel);
  play_painted(t, kDeadBoard);
  Items* crate = t.block(3, 0);
  crate->unswappable_block = 1;  // as a spawner's crate has
  auto& banner = spawn<NoMatches>(t.game(), -600, kCanvasHeight / 2);
  get_playfield_grid_pre_shuffle(banner, 7, 8, 90);
  ASSERT_EQ(banner.mylist_ids.size(), 56u - 4u);  // all but bomb, cherry, multiball, nine-block
  const std::vector<std::array<int, 3>> kSome = {{0, 0, 1}, {1, 0, 8}, {2, 0, 15}, {3, 0, 4}};
  for (size_t i = 0; i < kSome.size(); ++i) {
    const auto [c, r, picture] = kSome[i];
    EXPECT_EQ(banner.mylist_ids[i], t.block(c, r)->id()) << i;
    EXPECT_EQ(banner.mylist_image_index[i], picture) << i;
  }
  EXPECT_EQ(banner.mylist_ids[6], t.block(6, 0)->id());  // (2, 1) is the bomb
  EXPECT_EQ(banner.mylist_ids[7], t.block(0, 1)->id());
  mix_up_the_board(banner);
  EXPECT_EQ(crate->boxtag, 1);
  EXPECT_EQ(crate->unswappable_block, 0);  // unswipeable through its mark alone
  EXPECT_EQ(banner.timer_left(0), 35);
}

// Crates everywhere: no deal of their colours gives a move until some marks are lifted. One
// banner at a time deals until the board is playable, and input comes back.
TEST(Reshuffle, ABoardOfCratesHasMarksLiftedUntilAMoveExists) {
  TestGame t(5, kHintLevel);
  std::vector<std::string> rows;
  for (int r = 0; r < 8; ++r) {
    rows.push_back(r % 2 == 0 ? "x1 x2 x1 x2 x1 x2 x1" : "x3 x4 x3 x4 x3 x4 x3");
  }
  play_painted(t, rows);
  int most_banners = 0;
  bool played_on = false;
  for (int frame = 0; frame < 6000 && !played_on; ++frame) {
    t.scenario().frames(1);
    most_banners = std::max(most_banners, t.scene().count(kind_no_matches));
    played_on = most_banners > 0 && t.state().block_user_input == 0;
  }
  ASSERT_TRUE(played_on);
  EXPECT_EQ(most_banners, 1);
  EXPECT_TRUE(move_exists(t.board()));
  int crates = 0;
  t.scene().each(kind_items, [&](Entity& e) { crates += static_cast<Items&>(e).boxtag; });
  EXPECT_GT(crates, 0);  // only as many marks go as a move needs
  EXPECT_LT(crates, 56);
}

// A chain of line specials can hold the clearing queue longer than the idle check waits, with
// nothing moving. A reshuffle dealt then emptied the queue: its blocks were never removed, so the
// swap that started the chain stayed under way with input open, its move uncounted and the level
// unjudged until the next swipe.
TEST(Reshuffle, WaitsForTheClearingThatASpecialsChainHolds) {
  const std::vector<std::string> chain = {
      "c v3 5 x6 h6 2 h2", "v3 b2 3 x3 v1 b1 x1", "4 3 3 1 4 v1 2", "v5 2 m m b1 h2 4",
      "1 2 m 4 4 x1 v6",   "n h3 v5 x1 v6 v3 5",  "m 6 6 4 4 v1 6", "h5 3 m m 2 v4 1",
  };
  for (uint32_t seed : {1u, 5u}) {
    SCOPED_TRACE(seed);
    TestGame t(seed);
    t.play_level(1);
    ASSERT_TRUE(t.scenario().board(chain));
    ASSERT_TRUE(t.scenario().swipe(4, 2, "right"));  // v1 v1 b1 down column 4
    EXPECT_TRUE(t.scenario().until("in_processes_of_tiles_moving_or_swapping=0", 1200));
    EXPECT_EQ(t.state().moves, 1);
  }
}

}  // namespace
}  // namespace bonbonia
