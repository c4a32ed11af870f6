// The whole game from the keyboard: launch, the menu, a level won, the end panel's Continue.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "support/test_game.h"

namespace bonbonia {
namespace {

using testing::TestGame;

struct Swap {
  int c, r;
  const char* arrow;
};

// What the block in (c, r) lines up as, 0 for nothing that swaps.
int colour_at(TestGame& t, int c, int r) {
  const Items* b = t.block(c, r);
  if (!b || b->hidden == 1 || b->refuses_swaps()) return 0;
  return b->block_image;
}

bool makes_a_line(TestGame& t, int c, int r, int dc, int dr) {
  const int across = t.state().across, down = t.state().down;
  auto at = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= across || y >= down) return -1;
    if (x == c && y == r) return colour_at(t, c + dc, r + dr);
    if (x == c + dc && y == r + dr) return colour_at(t, c, r);
    return colour_at(t, x, y);
  };
  for (const auto& [x, y] : {std::pair{c, r}, std::pair{c + dc, r + dr}}) {
    const int k = at(x, y);
    if (k <= 0) continue;
    int run = 1;
    for (int i = x - 1; at(i, y) == k; --i) ++run;
    for (int i = x + 1; at(i, y) == k; ++i) ++run;
    if (run >= 3) return true;
    run = 1;
    for (int i = y - 1; at(x, i) == k; --i) ++run;
    for (int i = y + 1; at(x, i) == k; ++i) ++run;
    if (run >= 3) return true;
  }
  return false;
}

std::optional<Swap> a_line_making_swap(TestGame& t) {
  for (int r = 0; r < t.state().down; ++r) {
    for (int c = 0; c < t.state().across; ++c) {
      if (colour_at(t, c, r) == 0) continue;
      if (colour_at(t, c + 1, r) > 0 && makes_a_line(t, c, r, 1, 0)) return Swap{c, r, "Right"};
      if (colour_at(t, c, r + 1) > 0 && makes_a_line(t, c, r, 0, 1)) return Swap{c, r, "Down"};
    }
  }
  return std::nullopt;
}

nlohmann::json input_of(TestGame& t) {
  return t.scenario().dump_json()["input"];
}

std::string_view focused_kind(TestGame& t) {
  const Entity* e = focus_target(t.game());
  return e ? kind_name(e->kind()) : "";
}

// Runs frames until the focus is on a button of this kind.
void wait_for_focus(TestGame& t, const char* kind) {
  for (int i = 0; i < 1500 && focused_kind(t) != kind; ++i) t.scenario().frames(1);
  ASSERT_EQ(input_of(t)["focus_button"], kind);
}

// The arrows that bring the board's focus to (c, r), Space and the swap's arrow.
void swap_by_keys(TestGame& t, const Swap& m) {
  Scenario& s = t.scenario();
  const nlohmann::json focus = input_of(t)["focus"];
  ASSERT_TRUE(focus.is_array());
  for (int c = focus[0]; c != m.c; c += c < m.c ? 1 : -1) s.key(c < m.c ? "Right" : "Left");
  for (int r = focus[1]; r != m.r; r += r < m.r ? 1 : -1) s.key(r < m.r ? "Down" : "Up");
  ASSERT_TRUE(s.key("Space"));
  ASSERT_EQ(input_of(t)["selected"], nlohmann::json::array({m.c, m.r}));
  ASSERT_TRUE(s.key(m.arrow));
}

TEST(KeyboardPlay, ALevelIsWonAndContinuedWithTheKeyboardAlone) {
  // A seed on which this plain first-line-found play reaches level 1's target within its moves.
  TestGame t(1);
  Scenario& s = t.scenario();
  ASSERT_TRUE(s.until_entities("scene", "menu_room"));
  wait_for_focus(t, "MainStartGame");
  ASSERT_TRUE(s.key("Return"));
  ASSERT_TRUE(s.until_entities("scene", "level1_room"));
  wait_for_focus(t, "start_button");
  ASSERT_TRUE(s.key("Return"));
  int swaps = 0;
  for (int i = 0; i < 40000 && t.state().level_complete == 0; ++i) {
    if (!s.until("settled", 0) || !s.until("playing", 0)) {
      s.frames(1);
      continue;
    }
    const std::optional<Swap> m = a_line_making_swap(t);
    if (!m) {
      s.frames(1);  // a dead board is reshuffled
      continue;
    }
    swap_by_keys(t, *m);
    ++swaps;
  }
  ASSERT_EQ(t.state().level_complete, 1);
  EXPECT_GT(swaps, 0);
  EXPECT_EQ(t.game().judgement, 1) << "score " << t.state().level_score << " after " << swaps;
  wait_for_focus(t, "EndoflevelButton");
  ASSERT_TRUE(s.until("level=2"));                       // the win is saved
  ASSERT_TRUE(s.until_entities("gone", "coin_scored"));  // Continue waits for the coins to land
  ASSERT_TRUE(s.key("Return"));                          // Continue
  s.frames(2);
  EXPECT_EQ(t.state().current_level, 2);
  EXPECT_EQ(t.game().scene_name(), "level1_room");
  EXPECT_LT(t.game().scene_frame(), 3);
}

}  // namespace
}  // namespace bonbonia
