// The city map: which city shows, its buttons, path, texts and arrows.
#include <gtest/gtest.h>

#include <map>

#include "menus/level_button.h"
#include "menus/line_up_down.h"
#include "menus/menu_game.h"
#include "menus/unlock_header_text.h"

namespace bonbonia {
namespace {

using testing::MenuGame;
using testing::TempDir;

constexpr double kNextX = 630, kPrevX = 90, kArrowY = 1205;

// Level number -> (picture, x, y) of every button on screen.
struct Button {
  int frame;
  double x;
  double y;
};
std::map<int, Button> buttons(MenuGame& t) {
  std::map<int, Button> out;
  t.scene().each(kind_level_button, [&](Entity& e) {
    out[static_cast<LevelButton&>(e).objindex] = {static_cast<int>(e.frame), e.x, e.y};
  });
  return out;
}

std::string unlock_text(MenuGame& t) {
  return t.first<UnlockHeaderText>(kind_unlock_header_text)->my_text;
}

TEST(CityMap, TheFirstEntryWithLevel1ShowsCandyTownWithOnlyLevel1Open) {
  TempDir dir;
  MenuGame t(dir.path());
  t.to_map();
  t.scenario().frames(2);
  EXPECT_EQ(t.state().city_im_viewing, 1);
  const auto b = buttons(t);
  ASSERT_EQ(b.size(), 16u);
  EXPECT_EQ(b.at(1).frame, 1);
  for (int n = 2; n <= 16; ++n) EXPECT_EQ(b.at(n).frame, 0) << n;
  EXPECT_FALSE(t.scene().first(kind_last_city)->visible);
  EXPECT_EQ(t.scene().first(kind_level_next_city)->frame, 1);
  EXPECT_EQ(unlock_text(t), "Complete Level 16 to unlock#Little Candyville");
  EXPECT_TRUE(t.shows("0/48"));
  EXPECT_TRUE(t.shows("Candy Town"));
  // Level 1 pulses from 45 frames after its look-up.
  const Entity* one = t.scene().at_point(kind_level_button, b.at(1).x, b.at(1).y);
  t.scenario().frames(55);
  EXPECT_GT(one->xscale, 1.02);
  const Entity* two = t.scene().at_point(kind_level_button, b.at(2).x, b.at(2).y);
  EXPECT_DOUBLE_EQ(two->xscale, 1);
  // The winding path: city 1 ends on level 16, whose trail leads on toward the text.
  EXPECT_EQ(t.scene().count(kind_line_left_right), 12);
  int stretchy = 0;
  t.scene().each(kind_line_up_down,
                 [&](Entity& e) { stretchy += static_cast<LineUpDown&>(e).stretchy; });
  EXPECT_EQ(t.scene().count(kind_line_up_down), 4);
  EXPECT_EQ(stretchy, 1);
  // Locked levels and the inactive arrow ignore taps.
  t.scenario().tap(b.at(2).x, b.at(2).y);
  t.scenario().tap(kNextX, kArrowY);
  t.scenario().frames(2);
  EXPECT_EQ(t.game().scene_name(), "levelselectroom");
  EXPECT_EQ(t.state().city_im_viewing, 1);
  // An open level plays.
  t.scenario().tap(b.at(1).x, b.at(1).y);
  t.reach("level1_room");
  EXPECT_EQ(t.state().current_level, 1);
}

TEST(CityMap, WithLevel17ItOpensOnCity2WindingBackOnItsSecondRow) {
  TempDir dir;
  MenuGame t(dir.path());
  for (int n = 1; n <= 16; ++n) t.win(n, n % 3 + 1);
  t.launch(dir.path());
  t.to_map();
  t.scenario().frames(2);
  EXPECT_EQ(t.state().city_im_viewing, 2);
  const auto b = buttons(t);
  ASSERT_EQ(b.size(), 20u);
  EXPECT_EQ(b.at(17).frame, 1);
  // Second row, left to right.
  const double row_y = b.at(21).y;
  int k = 0;
  for (int n : {24, 23, 22, 21}) {
    EXPECT_DOUBLE_EQ(b.at(n).y, row_y) << n;
    EXPECT_DOUBLE_EQ(b.at(n).x, 132 + 152 * k++) << n;
  }
  EXPECT_DOUBLE_EQ(b.at(17).y, 330);  // only city 1 starts lower
  EXPECT_TRUE(t.scene().first(kind_last_city)->visible);
  EXPECT_TRUE(t.shows("0/60"));
  // Back to city 1: every won level shows its stars.
  t.scenario().tap(kPrevX, kArrowY);
  t.reach("levelselectroom");
  t.scenario().frames(2);
  EXPECT_EQ(t.state().city_im_viewing, 1);
  const auto one = buttons(t);
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(one.at(n).frame, n % 3 + 2) << n;
  EXPECT_EQ(unlock_text(t), "Candytown complete");
  EXPECT_EQ(t.scene().first(kind_level_next_city)->frame, 0);
  int stars = 0;
  for (int n = 1; n <= 16; ++n) stars += n % 3 + 1;
  EXPECT_TRUE(t.shows(std::to_string(stars) + "/48"));
}

TEST(CityMap, ItReopensOnTheCityLastShown) {
  TempDir dir;
  MenuGame t(dir.path());
  for (int n = 1; n <= 36; ++n) t.win(n, 1);
  t.launch(dir.path());
  t.to_map();
  EXPECT_EQ(t.state().city_im_viewing, 3);
  t.scenario().tap(kPrevX, kArrowY);
  t.reach("levelselectroom");
  EXPECT_EQ(t.state().city_im_viewing, 2);
  t.scenario().tap(55, 55);  // back to the menu
  t.reach("menu_room");
  t.scenario().tap(360, 780);
  t.reach("levelselectroom");
  // Level 37 lies in city 3, but the map shows the city it was left on.
  EXPECT_EQ(t.state().city_im_viewing, 2);
  EXPECT_TRUE(t.shows("Little Candyville"));
  EXPECT_EQ(unlock_text(t), "Little Candyville complete");
}

TEST(CityMap, ACityPastTheLastShowsTheLastCity) {
  TempDir dir;
  MenuGame t(dir.path());
  t.to_menu();
  t.state().city_im_viewing = 9;
  t.scenario().tap(360, 780);
  t.reach("levelselectroom");
  EXPECT_EQ(t.state().city_im_viewing, 8);
  EXPECT_EQ(buttons(t).begin()->first, 137);
}

// A win exactly at the target stores no stars; such a level must stay playable.
TEST(CityMap, AButtonsPictureFollowsItsStarsAndTheHighestUnlockedLevel) {
  struct Case {
    int n, stars, level, picture;
  };
  for (const Case c : {Case{5, 0, 5, 1}, Case{5, 0, 4, 0}, Case{5, 2, 9, 3}, Case{5, 3, 5, 4},
                       Case{5, 0, 9, 1}, Case{5, 1, 6, 2}}) {
    EXPECT_EQ(level_button_picture(c.n, c.stars, c.level), c.picture)
        << "level " << c.n << ", " << c.stars << " stars, level " << c.level;
  }
}

TEST(CityMap, ACompletedLevelWithNoStarsOpensAndPlays) {
  TempDir dir;
  MenuGame t(dir.path());
  t.win(1, 0);
  t.win(2, 2);
  t.launch(dir.path());
  t.to_map();
  t.scenario().frames(2);
  const auto b = buttons(t);
  EXPECT_EQ(b.at(1).frame, 1);
  EXPECT_EQ(b.at(2).frame, 3);
  EXPECT_EQ(b.at(3).frame, 1);
  t.scenario().tap(b.at(1).x, b.at(1).y);
  t.reach("level1_room");
  EXPECT_EQ(t.state().current_level, 1);
}

TEST(CityMap, TheHeaderShowsLevel1sStarsAndTheStarCountIsReported) {
  TempDir dir;
  MenuGame t(dir.path());
  t.win(1, 2);
  t.launch(dir.path());
  t.to_map();
  t.scenario().frames(100);  // the banner has dropped
  t.scenario().tap(360, 90);
  t.scenario().tap(360, 230);
  ASSERT_EQ(t.services().message_boxes.size(), 2u);
  EXPECT_EQ(t.services().message_boxes[0].title, "Stars");
  EXPECT_EQ(t.services().message_boxes[0].text, "2");
  // The dump lists them, in order.
  const nlohmann::json boxes = t.scenario().dump_json()["services"]["message_boxes"];
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1], (nlohmann::json{{"title", "Stars"}, {"text", "2"}}));
  t.scenario().tap(360, 1205);
  EXPECT_EQ(t.services().analytics.back().action, "Strange_user_clicked_stars");
}

}  // namespace
}  // namespace bonbonia
