// The level start panel: when Start can be taken, what it places, and how the level begins.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "board/block_top.h"
#include "level/start_button.h"
#include "level/start_level.h"
#include "level_test_support.h"

namespace bonbonia {
namespace {

using testing::RecordingCanvas;
using testing::TestGame;

StartButton* button_of(TestGame& t) {
  return static_cast<StartButton*>(t.scene().first(kind_start_button));
}
StartLevel* panel_of(TestGame& t) {
  return static_cast<StartLevel*>(t.scene().first(kind_start_level));
}

// Presses and releases on the button wherever it is, seen or not.
void tap(TestGame& t, const Entity& button) {
  const double x = button.x, y = button.y;
  t.scenario().press(x, y);
  t.scenario().release(x, y);
}

TEST(StartPanel, TheButtonShowsOnceThePanelHasLandedAndTheBoardSettledAndNotBefore) {
  TestGame t(5);
  t.enter_level(1);
  ASSERT_NE(panel_of(t), nullptr);
  EXPECT_EQ(t.state().at_end_of_level, 1);
  EXPECT_EQ(t.state().game_started, 0);
  StartButton* button = button_of(t);
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->box().contains(button->x, button->y));
  EXPECT_EQ(button->y, 940);

  // Still dropping: a tap does nothing.
  ASSERT_LT(t.game().scene_frame(), 100);
  tap(t, *button);
  EXPECT_FALSE(button->visible);
  EXPECT_EQ(button->timer_left(10), -1);
  EXPECT_EQ(button->pressed, 0);

  while (!button->visible && t.game().scene_frame() < 400) t.scenario().frames(1);
  ASSERT_TRUE(button->visible);
  // The drop takes 120 frames; the panel looks every 15 frames from frame 30.
  EXPECT_GE(t.game().scene_frame(), 121);
  EXPECT_EQ(panel_of(t)->endoftween, 1);
  EXPECT_EQ(panel_of(t)->y, kCanvasHeight / 2);
  EXPECT_EQ(t.state().setup, 1);

  // Only while the board is set up.
  t.state().setup = 0;
  t.scenario().frames(1);
  EXPECT_FALSE(button->visible);
}

TEST(StartPanel, StartRunsTheClockTenFramesLaterAndThePanelLeaves) {
  TestGame t(6, testing::level_file("[1]\nlevel_time=60\nlevel_target_score=500\n"));
  t.enter_level(1);
  testing::press_start(t);
  const int64_t release = t.game().frame();
  const EntityId panel = panel_of(t)->id();
  EXPECT_EQ(button_of(t)->pressed, 1);

  auto at = [&](int64_t frame) { t.scenario().frames(static_cast<int>(frame - t.game().frame())); };
  // A second tap while the button is still there takes nothing twice.
  tap(t, *button_of(t));
  EXPECT_EQ(button_of(t)->timer_left(10), 3);
  at(release + 4);
  EXPECT_NE(button_of(t), nullptr);
  at(release + 5);  // the button goes and the panel starts to rise
  EXPECT_EQ(button_of(t), nullptr);
  at(release + 9);
  EXPECT_EQ(t.state().level_time, 60);
  EXPECT_EQ(t.state().game_started, 0);
  at(release + 10);  // first tick
  EXPECT_EQ(t.state().level_time, 59);
  EXPECT_EQ(t.state().game_started, 1);
  EXPECT_EQ(t.state().at_end_of_level, 1);
  at(release + 40);
  EXPECT_LT(panel_of(t)->y, 0);

  // The rise ends at +64; the panel's next look, at +70, removes it.
  at(release + 69);
  EXPECT_NE(t.scene().find(panel), nullptr);
  at(release + 70);
  EXPECT_EQ(t.scene().find(panel), nullptr);
  EXPECT_EQ(t.state().at_end_of_level, 0);
  EXPECT_EQ(t.state().level_time, 58);  // the second tick came first in the same frame
  EXPECT_EQ(t.state().game_started, 0);
  at(release + 130);
  EXPECT_EQ(t.state().level_time, 57);
  EXPECT_EQ(t.state().game_started, 1);
}

// Cells (c, r) marked as crates right after Start, on a board with no random crates or bombs.
std::set<std::pair<int, int>> crates_after_start(int level) {
  const std::string section = std::string("[") + std::to_string(level) + "]\nlevel_moves=20\n";
  TestGame t(7, testing::level_file(section));
  t.enter_level(level);
  testing::press_start(t);
  std::set<std::pair<int, int>> cells;
  for (int c = 0; c < t.state().across; ++c) {
    for (int r = 0; r < t.state().down; ++r) {
      if (t.block(c, r) && t.block(c, r)->boxtag == 1) cells.insert({c, r});
    }
  }
  return cells;
}

TEST(StartPanel, StartPlacesTheLevelsCratePattern) {
  using Cells = std::set<std::pair<int, int>>;
  EXPECT_EQ(crates_after_start(7),
            (Cells{{1, 0}, {0, 1}, {5, 0}, {6, 1}, {0, 6}, {1, 7}, {6, 6}, {6, 7}}));
  Cells column3, rows34;
  for (int r = 0; r < 8; ++r) column3.insert({3, r});
  for (int c = 0; c < 7; ++c) rows34.insert({c, 3}), rows34.insert({c, 4});
  EXPECT_EQ(crates_after_start(26), column3);
  EXPECT_EQ(crates_after_start(10), rows34);
  EXPECT_EQ(crates_after_start(8), Cells{});
}

// A level that teaches bombs asks for them at Start; without the key Start places at most one,
// as it always has, and never more than the level allows.
TEST(StartPanel, StartPlacesTheBombsALevelAsksForWithinItsAllowance) {
  const struct {
    const char* keys;
    int fewest, most;
  } cases[] = {
      {"level_max_bomb_blocks=2\nlevel_start_bombs=2\n", 2, 2},
      {"level_max_bomb_blocks=1\nlevel_start_bombs=3\n", 1, 1},
      {"level_max_bomb_blocks=2\n", 0, 1},
      {"level_start_bombs=2\n", 0, 0},
  };
  for (const auto& c : cases) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
      TestGame t(seed, testing::level_file(std::string("[1]\nlevel_moves=20\n") + c.keys));
      t.enter_level(1);
      testing::press_start(t);
      const int bombs = count_bombs(t.scene());
      EXPECT_GE(bombs, c.fewest) << c.keys << "seed " << seed;
      EXPECT_LE(bombs, c.most) << c.keys << "seed " << seed;
    }
  }
}

TEST(StartPanel, StartHidesTheBlocksWaitingAtTheSpawners) {
  TestGame t(8);
  t.enter_level(1);
  ASSERT_TRUE(t.scenario().until("setup=1", 1200));
  std::vector<Items*> waiting;
  t.scene().each(kind_block_top, [&](Entity& top) {
    waiting.push_back(static_cast<Items*>(t.scene().at_point(kind_items, top.x, top.y)));
  });
  ASSERT_EQ(waiting.size(), 7u);
  for (Items* b : waiting) {
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->visible);
  }
  ASSERT_TRUE(t.scenario().start());
  for (Items* b : waiting) {
    EXPECT_FALSE(b->visible);
    EXPECT_EQ(b->hidden, 1);
  }
}

TEST(StartPanel, OnTheLastLevelThePanelSaysGoodbyeAndCloseLeadsToTheMenu) {
  TestGame t(9);
  t.enter_level(76);
  ASSERT_TRUE(t.scenario().until("setup=1", 1200));
  t.scenario().frames(150);
  RecordingCanvas canvas;
  t.game().draw(canvas);
  EXPECT_TRUE(canvas.has_text("Congrats, you have reached the current Max Level"));
  EXPECT_TRUE(canvas.has_text("We are working on more levels, but please do leave"));
  EXPECT_TRUE(canvas.has_text("feedback, what do you want us to add?"));
  EXPECT_TRUE(canvas.has_text("76"));
  EXPECT_TRUE(canvas.has_text("Close"));
  EXPECT_EQ(canvas.count_sheet("score"), 0);
  EXPECT_EQ(canvas.count_sheet("moves"), 0);

  ASSERT_TRUE(t.scenario().start());
  EXPECT_EQ(t.game().scene_name(), "menu_room");
}

TEST(StartPanel, ThePanelShowsTheLimitsGoalsAndBestStarsOfTheLevel) {
  TestGame t(10, testing::level_file("[3]\nlevel_moves=18\nlevel_time=45\nlevel_target_score=1500\n"
                                     "level_block_matches=\"12,7\"\n"));
  t.enter_level(3);
  t.state().level_status[3] = 2;
  RecordingCanvas dropping;
  t.game().draw(dropping);
  EXPECT_EQ(dropping.count_sheet("three_stars"), 0);  // not before the panel has landed
  EXPECT_FALSE(dropping.has_text("Start"));           // nor the button

  ASSERT_TRUE(t.scenario().until("setup=1", 1200));
  t.scenario().frames(150);
  RecordingCanvas landed;
  t.game().draw(landed);
  for (const char* text : {"3", "1500", "18", "45", "Best", "12 x", "7 x", "Start"}) {
    EXPECT_TRUE(landed.has_text(text)) << text;
  }
  for (const char* sheet : {"score", "moves", "time", "seconds", "levelinfo"}) {
    EXPECT_EQ(landed.count_sheet(sheet), 1) << sheet;
  }
  bool two_stars = false;
  for (const auto& p : landed.pictures)
    two_stars = two_stars || (p.sheet == "three_stars" && p.frame == 4);
  EXPECT_TRUE(two_stars);
}

}  // namespace
}  // namespace bonbonia
