// Bonus pop-ups: their life, the chain count they feed and end, what they show, and how they
// push each other apart. The flying coin.
#include <gtest/gtest.h>

#include "level/coin_scored.h"
#include "level_test_support.h"
#include "scoring/item_score_up.h"
#include "scoring/plus50.h"
#include "scoring/score_bar.h"
#include "scoring/super_bonus.h"

namespace bonbonia {
namespace {

using testing::RecordingCanvas;
using testing::TestGame;

TEST(Popups, ScoreupsCountTheChainRiseUnseenFor25FramesAndGoAt80) {
  TestGame t(1);
  t.enter_level(1);
  // Cleared so that the 2 below comes from these two spawns; a badge adds itself to the chain as
  // it is created.
  t.state().i_just_scored_some_points = 0;
  auto& first = spawn<ItemScoreUp>(t.game(), 100, 600, 0);
  spawn<ItemScoreUp>(t.game(), 600, 600, 7);
  EXPECT_EQ(t.state().i_just_scored_some_points, 2);
  // The badge is destroyed at the end of its life and the reference dies with it, so later lookups
  // go by id.
  const EntityId id = first.id();

  t.scenario().frames(24);
  EXPECT_FALSE(first.visible);
  // It rises 4 a frame from the start, even while hidden: 600 - 96 = 504.
  EXPECT_DOUBLE_EQ(first.y, 600 - 4 * 24);
  t.scenario().frames(1);
  EXPECT_TRUE(first.visible);
  EXPECT_DOUBLE_EQ(first.vspeed, -3.8);
  // 24 + 1 + 54 makes 79 frames, the last one on which the badge exists.
  t.scenario().frames(54);
  ASSERT_NE(t.scene().find(id), nullptr);
  t.scenario().frames(1);
  EXPECT_EQ(t.scene().find(id), nullptr);
}

TEST(Popups, ASuperbonusPulsesTheScoreTextAndEndsTheChainWhenItGoes) {
  TestGame t(2);
  t.enter_level(1);
  const ScoreBar& bar = *static_cast<ScoreBar*>(t.scene().first(kind_score_bar));
  spawn<ItemScoreUp>(t.game(), 100, 600, 0);
  spawn<ItemScoreUp>(t.game(), 400, 600, 0);
  const EntityId bonus = spawn<SuperBonus>(t.game(), 360, 640, 2).id();
  // The two badges count; the bonus adds nothing itself.
  EXPECT_EQ(t.state().i_just_scored_some_points, 2);
  t.scenario().frames(1);
  EXPECT_DOUBLE_EQ(bar.text_scale, 1.2);
  t.scenario().frames(40);
  EXPECT_DOUBLE_EQ(bar.text_scale, 1);
  // A badge that comes while the bonus is up carries the chain on, from 2 to 3.
  spawn<ItemScoreUp>(t.game(), 100, 900, 0);
  EXPECT_EQ(t.state().i_just_scored_some_points, 3);
  // 1 + 40 + 39 makes 80 frames, the bonus's whole life. The third badge is only 39 frames old
  // then, so it is the bonus leaving that resets the count.
  t.scenario().frames(39);
  EXPECT_EQ(t.scene().find(bonus), nullptr);
  EXPECT_EQ(t.state().i_just_scored_some_points, 0);
}

TEST(Popups, TheBonusCodeChoosesTheBannerAndThePointsShown) {
  struct Case {
    int soup;
    const char* picture;  // null: none
    const char* points;   // null: none
    // How far below the bonus's own y the banner is drawn; the points go 120 below the banner.
    double banner_dy;
  };
  // The rows sit at the edges of the code ranges: 7 and 89 share one result, 90 to 92 have their
  // own points, 93 and 98 show nothing, and 99 and 140 share another.
  const Case cases[] = {
      {2, nullptr, nullptr, 0},         {3, "niceone", nullptr, 0},
      {4, "sweetscore", "+200", 0},     {5, "scrumpy", "+300", 0},
      {6, "scrumpy", "+400", 0},        {7, "scrumpy", "+500", 0},
      {89, "scrumpy", "+500", 0},       {90, "linetastic", "+450", 200},
      {91, "linetastic", "+5000", 200}, {92, "linetastic", "+1000", 200},
      {93, nullptr, nullptr, 0},        {98, nullptr, nullptr, 0},
      {99, "linetastic", "+350", 200},  {140, "linetastic", "+350", 200},
  };
  TestGame t(3);
  t.enter_level(1);
  for (const Case& c : cases) {
    auto& bonus = spawn<SuperBonus>(t.game(), 360, 640, c.soup);
    RecordingCanvas canvas;
    // Drawn before any frame runs, so the bonus is still at y 640. Code 90 puts its banner at 840
    // and its points at 960; code 4 puts its points at 760.
    bonus.on_draw(canvas);
    // The sizes are asserted because the checks below index the first element.
    ASSERT_EQ(canvas.pictures.size(), c.picture ? 1u : 0u) << c.soup;
    ASSERT_EQ(canvas.texts.size(), c.points ? 1u : 0u) << c.soup;
    if (c.picture) {
      EXPECT_EQ(canvas.pictures[0].sheet, c.picture) << c.soup;
      EXPECT_EQ(canvas.pictures[0].y, 640 + c.banner_dy) << c.soup;
    }
    if (c.points) {
      EXPECT_EQ(canvas.texts[0].text, c.points) << c.soup;
      EXPECT_EQ(canvas.texts[0].x, 380) << c.soup;
      EXPECT_EQ(canvas.texts[0].y, 640 + c.banner_dy + 120) << c.soup;
    }
    t.scene().remove(bonus);
  }
}

// A badge is worth no points, so it shows none: the special's picture sits in its pill.
TEST(Popups, ABadgeShowsTheSpecialsPictureAndNoPoints) {
  TestGame t(7);
  t.enter_level(1);
  for (int picture : {7, 24, 0}) {
    auto& badge = spawn<ItemScoreUp>(t.game(), 300, 600, picture);
    RecordingCanvas canvas;
    badge.on_draw(canvas);
    EXPECT_TRUE(canvas.texts.empty()) << picture;
    // The pill is drawn in each case and comes first, so the special's picture lies on top of it;
    // picture 0 leaves the pill alone.
    ASSERT_EQ(canvas.pictures.size(), picture ? 2u : 1u) << picture;
    EXPECT_EQ(canvas.pictures[0].sheet, "plusplus");
    if (picture) {
      EXPECT_EQ(canvas.pictures[1].sheet, "match_items");
      EXPECT_EQ(canvas.pictures[1].frame, picture);
      EXPECT_EQ(canvas.pictures[1].x, 300);
      EXPECT_EQ(canvas.pictures[1].y, 600);
    }
    t.scene().remove(badge);
  }
}

TEST(Popups, OverlappingPopupsPartInsteadOfSlidingAlongTogether) {
  TestGame t(4);
  t.enter_level(1);
  // Banners span the scene's width: the badges rise well below them.
  auto& older = spawn<ItemScoreUp>(t.game(), 300, 1100, 0);
  // Both start at the same spot with the same speed, so without a push they would overlap all the
  // way up.
  auto& newer = spawn<ItemScoreUp>(t.game(), 300, 1100, 0);
  auto& low_banner = spawn<SuperBonus>(t.game(), 360, 460, 4);
  auto& high_banner = spawn<SuperBonus>(t.game(), 360, 400, 5);
  t.scenario().frames(12);
  EXPECT_FALSE(older.box().overlaps(newer.box()));
  EXPECT_DOUBLE_EQ(older.y, 1100 - 4 * 12);  // the older kept its course; the newer gave way
  EXPECT_GT(newer.y, older.y);
  EXPECT_FALSE(low_banner.box().overlaps(high_banner.box()));
  // Banners part by height: the lower ends at 412 on its normal course, and the higher is pushed
  // above the 352 it would have reached.
  EXPECT_DOUBLE_EQ(low_banner.y, 460 - 4 * 12);  // the lower kept its course
  EXPECT_LT(high_banner.y, 400 - 4 * 12);

  // A badge under a banner rises through it.
  auto& badge = spawn<ItemScoreUp>(t.game(), 300, high_banner.y + 40, 0);
  const double start = badge.y;
  t.scenario().frames(1);
  // The normal rise of 4 plus a push of 20 lifts the badge 24 in one frame.
  EXPECT_DOUBLE_EQ(badge.y, start - 4 - 20);
}

TEST(Popups, APlus50ShowsFaintlyFor20Frames) {
  TestGame t(5);
  t.enter_level(1);
  const EntityId id = spawn<Plus50>(t.game(), 200, 500).id();
  RecordingCanvas canvas;
  t.scene().find(id)->on_draw(canvas);
  ASSERT_EQ(canvas.texts.size(), 1u);
  EXPECT_EQ(canvas.texts[0].text, "+50");
  // Still there after 19 frames, gone on the 20th.
  t.scenario().frames(19);
  EXPECT_NE(t.scene().find(id), nullptr);
  t.scenario().frames(1);
  EXPECT_EQ(t.scene().find(id), nullptr);
}

TEST(Popups, AWonCoinShowsGrowsAndFliesToTheCoinCounter) {
  TestGame t(6);
  t.enter_level(1);
  const Entity* counter = t.scene().first(kind_display_coins);
  ASSERT_NE(counter, nullptr);
  const double start_y = 700;
  // Placed straight below the counter, so the flight is upwards and y alone shows it.
  auto& coin = spawn<CoinScored>(t.game(), counter->x, start_y);
  const EntityId id = coin.id();
  const int coins = t.state().coins;
  EXPECT_FALSE(coin.visible);
  // Timer 5 makes the coin visible when it fires, here on the next frame.
  coin.set_timer(5, 1);
  t.scenario().frames(1);
  EXPECT_TRUE(coin.visible);
  t.scenario().frames(24);  // timer 0 at 25 frames by default
  // Frame 26, one past the wait of 25: the coin is 12 above its start, at 688.
  t.scenario().frames(1);
  EXPECT_DOUBLE_EQ(coin.y, start_y - 12);
  // It is credited (and removed) once it touches the counter, before the path's end.
  ASSERT_TRUE(t.scenario().until_entities("gone", "coin_scored", 60));
  EXPECT_EQ(t.scene().find(id), nullptr);
  // One flying coin is worth 5 on the counter.
  EXPECT_EQ(t.state().coins, coins + 5);
}

}  // namespace
}  // namespace bonbonia
