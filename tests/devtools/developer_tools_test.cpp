// The developer tools of the level scene: who stays, what each release does, the block editor.
#include "devtools/developer_tools.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/kinds.h"
#include "devtools/debug_mapper_1_to_6.h"
#include "devtools/select_fx.h"
#include "devtools/tester.h"
#include "level/level_test_support.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

using testing::TestGame;

constexpr KindId kTools[] = {kind_debug,
                             kind_make_map,
                             kind_tester,
                             kind_pressable,
                             kind_debug_item_enable,
                             kind_debug_h_v_n_set,
                             kind_debug_mapper_1_to_6,
                             kind_debug_mapper_extra_items,
                             kind_select_fx,
                             kind_debug_skip_level,
                             kind_tween_test};

// Slot of each tool in the row, as create_developer_tools places them.
double tool_x(int slot) {
  return kToolRowX + kToolGap * slot;
}

void tap_tool(TestGame& t, int slot) {
  t.scenario().tap(tool_x(slot), kToolRowY);
}

// A level entered with developer mode on at launch.
void enter_as_developer(TestGame& t, int level = 1) {
  // This has to come before the level is entered: a level started without it keeps only the tween
  // test.
  t.state().debugmode = 1;
  t.play_level(level);
}

// Looks for a drawn text that begins with "FPS: " and takes it as the sign of the overlay.
bool overlay_drawn(TestGame& t) {
  const nlohmann::json dump = t.scenario().dump_json();
  for (const auto& text : dump["texts"]) {
    if (text["text"].get<std::string>().rfind("FPS: ", 0) == 0) return true;
  }
  return false;
}

TEST(DeveloperTools, OutsideDeveloperModeOnlyTheTweenTestStays) {
  TestGame t;
  t.play_level(1);
  for (KindId k : kTools) {
    EXPECT_EQ(t.scene().count(k), k == kind_tween_test ? 1 : 0) << kind_name(k);
  }
  EXPECT_FALSE(overlay_drawn(t));

  TestGame dev;
  enter_as_developer(dev);
  for (KindId k : kTools) EXPECT_EQ(dev.scene().count(k), 1) << kind_name(k);
  EXPECT_TRUE(overlay_drawn(dev));
  // The row stands below the board's lowest cell and above the score bar.
  const LevelControl& board = dev.board();
  dev.scene().each(kind_tester, [&](const Entity& e) {
    EXPECT_GT(e.y - 30, board.cell_y(board.down - 1) + kCellSize / 2);
  });
}

// Under each block, a white box from 42 left to 42 right and 20 to 42 down, its number centred
// in it, 32 down.
TEST(DeveloperTools, EachBlockShowsItsNumberCentredInItsBox) {
  TestGame t;
  enter_as_developer(t);
  Items* b = t.block(3, 3);
  ASSERT_NE(b, nullptr);
  testing::RecordingCanvas canvas;
  b->on_draw(canvas);
  const std::vector<double> box{b->x - 42, b->y + 20, b->x + 42, b->y + 42};
  EXPECT_EQ(std::count(canvas.rects.begin(), canvas.rects.end(), box), 2);  // filled, outlined
  ASSERT_EQ(canvas.texts.size(), 1u);
  EXPECT_EQ(canvas.texts[0].text, std::to_string(b->id()));
  EXPECT_EQ(canvas.texts[0].x, b->x);
  EXPECT_EQ(canvas.texts[0].y, b->y + 32);
}

TEST(DeveloperTools, SwitchingDeveloperModeOffKeepsTheEditorAndThePreviewWorking) {
  TestGame t;
  enter_as_developer(t);
  tap_tool(t, 0);  // debug: off
  EXPECT_EQ(t.state().debugmode, 0);
  EXPECT_FALSE(overlay_drawn(t));
  for (KindId k : kTools) EXPECT_EQ(t.scene().count(k), 1) << kind_name(k);
  t.scene().each(kind_block_top, [](const Entity& e) { EXPECT_FALSE(e.visible); });

  tap_tool(t, 4);                              // the editor paints colours
  for (int i = 0; i < 5; ++i) tap_tool(t, 8);  // effect 5, the star
  t.scenario().frames(1);
  ASSERT_EQ(t.state().debug_items_enabled, 1);
  ASSERT_EQ(t.state().debug_items_next, 1);
  Items* b = t.block(3, 3);
  ASSERT_TRUE(b);
  ASSERT_TRUE(t.scenario().board(
      testing::painted_board([](int c, int r) { return (c + 2 * r) % 6 + 1; }, {{3, 3, "4"}})));
  const int bursts = t.scene().count(kind_particle_burst);
  t.scenario().right_release(b->x, b->y);
  EXPECT_EQ(b->picture(), 1);
  EXPECT_EQ(b->block_image, 1);
  EXPECT_EQ(t.scene().count(kind_particle_burst), bursts + 1);

  tap_tool(t, 0);  // and back on
  EXPECT_EQ(t.state().debugmode, 1);
  EXPECT_TRUE(overlay_drawn(t));
}

TEST(DeveloperTools, TheEditorPaintsPicturesAndKindsByItsMode) {
  const struct {
    int mode, next, next_special;
    int picture, image, special, boxtag, dropper, bomb;
  } cases[] = {
      {1, 3, 19, 3, 3, 1, 0, 0, -1},    // colour 3 on a horizontal line: a line, plain picture
      {1, 9, 19, 9, 3, 1, 0, 0, -1},    // 7..12: horizontal line specials
      {1, 16, 19, 16, 4, 2, 0, 0, -1},  // 13..18: vertical ones
      {2, 1, 21, 8, 2, 1, 1, 0, -1},    // crate mark only
      {2, 1, 23, 23, 23, 1, 0, 1, -1},  // magic cherry
      {2, 1, 24, 24, 24, 3, 0, 0, -1},  // multiball
      {2, 1, 25, 25, 25, 4, 0, 0, -1},  // nine-block
      {0, 5, 24, 8, 2, 1, 0, 0, -1},    // editor off: unchanged
  };
  for (const auto& c : cases) {
    TestGame t;
    t.play_level(1);
    ASSERT_TRUE(t.scenario().board(testing::painted_board(
        [](int col, int row) { return (col + 2 * row) % 6 + 1; }, {{2, 2, "h2"}})));
    t.state().debug_items_enabled = c.mode;
    t.state().debug_items_next = c.next;
    t.state().debug_items_next_special = c.next_special;
    Items* b = t.block(2, 2);
    ASSERT_TRUE(b);
    t.scenario().right_release(b->x, b->y);
    EXPECT_EQ(b->picture(), c.picture) << c.mode << " " << c.next << " " << c.next_special;
    EXPECT_EQ(b->block_image, c.image) << c.next << " " << c.next_special;
    EXPECT_EQ(b->block_special, c.special) << c.next << " " << c.next_special;
    EXPECT_EQ(b->boxtag, c.boxtag) << c.next_special;
    EXPECT_EQ(b->dropper_block, c.dropper) << c.next_special;
  }
  TestGame bomb;
  bomb.play_level(1);
  bomb.state().debug_items_enabled = 2;
  bomb.state().debug_items_next_special = 19;
  Items* b = bomb.block(1, 1);
  bomb.scenario().right_release(b->x, b->y);
  EXPECT_EQ(b->bomb_block, 10);
  EXPECT_EQ(b->unswappable_block, 1);
}

TEST(DeveloperTools, EachToolStepsThroughItsValues) {
  TestGame t;
  enter_as_developer(t);
  GameState& s = t.state();
  EXPECT_EQ(s.debug_items_set, 0);
  const int sets[] = {1, 2, 0};
  for (int want : sets) {
    tap_tool(t, 5);
    EXPECT_EQ(s.debug_items_set, want);
  }
  const int kinds[] = {21, 23, 24, 25, 19};
  for (int want : kinds) {
    tap_tool(t, 7);
    EXPECT_EQ(s.debug_items_next_special, want);
  }
  const int modes[] = {1, 2, 0};
  for (int want : modes) {
    tap_tool(t, 4);
    EXPECT_EQ(s.debug_items_enabled, want);
  }
  // The colour chooser feeds the editor only in mode 1, as the picture of the set it shows.
  auto* mapper = static_cast<DebugMapper1To6*>(t.scene().first(kind_debug_mapper_1_to_6));
  for (int i = 0; i < 6; ++i) tap_tool(t, 6);
  EXPECT_EQ(mapper->item, 1);  // 6 wraps to 1
  tap_tool(t, 6);
  tap_tool(t, 5);  // horizontal set
  t.scenario().frames(1);
  EXPECT_EQ(s.debug_items_next, 1);  // mode 0: untouched
  tap_tool(t, 4);
  t.scenario().frames(1);
  EXPECT_EQ(s.debug_items_next, 2 + 6);
  auto* fx = static_cast<SelectFx*>(t.scene().first(kind_select_fx));
  for (int i = 0; i < 9; ++i) tap_tool(t, 8);
  EXPECT_EQ(fx->current_fx, 0);  // 8 wraps to 0
}

TEST(DeveloperTools, PainterFillsTheBoardRowByRowAndSkipMovesOn) {
  TestGame t;
  enter_as_developer(t);
  tap_tool(t, 1);
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 7; ++c) {
      const Items* b = t.block(c, r);
      ASSERT_TRUE(b);
      EXPECT_EQ(b->picture(), (7 * r + c) % 6 + 1) << c << " " << r;
      EXPECT_EQ(b->block_image, (7 * r + c) % 6 + 1);
    }
  }
  t.scenario().right_release(tool_x(0), kToolRowY);  // debug: a reshuffle
  EXPECT_EQ(t.scene().count(kind_no_matches), 1);

  tap_tool(t, 9);
  EXPECT_EQ(t.state().current_level, 2);
  EXPECT_EQ(t.state().level, 2);
  ASSERT_TRUE(t.scenario().until_entities("scene", "level1_room"));
  EXPECT_EQ(t.scene().count(kind_start_level), 1);  // the level scene started again
}

TEST(DeveloperTools, TheAutomaticSwiperSwipesTheSnapshotCellsRightEvery80Frames) {
  TestGame t;
  enter_as_developer(t);
  auto* swiper = static_cast<Tester*>(t.scene().first(kind_tester));
  t.state().mygrid_ids.clear();  // no snapshot: the first turn makes no swap
  tap_tool(t, 2);
  t.scenario().frames(1);
  EXPECT_EQ(swiper->gox, 1);
  EXPECT_EQ(t.state().turnplayed, 0);
  t.scenario().until("rest");
  // A fresh snapshot; the next turn swipes cell (1, 0) right after 80 frames.
  swiper->set_timer(0, 80);
  t.state().mygrid_ids.assign(7, ReusedVector<int>(8, -1));
  const Items* b = t.block(1, 0);
  t.state().mygrid_ids[1][0] = b->id();
  t.scenario().frames(79);
  EXPECT_EQ(t.state().turnplayed, 0);
  t.scenario().frames(1);
  EXPECT_EQ(t.state().from, b->id());
  EXPECT_EQ(swiper->gox, 2);
  swiper->gox = 5;
  swiper->goy = 7;
  swiper->set_timer(0, 1);
  t.scenario().frames(1);
  EXPECT_EQ(swiper->gox, 0);
  EXPECT_EQ(swiper->goy, 0);
}

}  // namespace
}  // namespace bonbonia
