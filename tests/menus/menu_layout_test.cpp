// The main menu measured with the game's own fonts and pictures: its help bubbles, its bottom
// row and its settings panel keep clear of what lies beside them.
#include <gtest/gtest.h>

#include "menu_game.h"
#include "menus/main_help.h"
#include "services/adverts.h"
#include "support/measured_layout.h"

namespace bonbonia {
namespace {

using testing::expect_apart;
using testing::expect_clear;
using testing::expect_inside;
using testing::Measured;
using testing::MenuGame;
using testing::TempDir;
using testing::TextBox;

// Each bubble opens under the Start and Levels buttons, holds its text and reaches down to the
// counter it explains.
TEST_F(Measured, TheHelpBubblesStayUnderTheButtonsAndPointAtTheirCounters) {
  TempDir dir;
  MenuGame t(dir.path());
  t.to_menu();
  const auto buttons = pictures_of(t, {kind_main_start_game, kind_goto_level_room});
  ASSERT_EQ(buttons.size(), 2u);
  const struct {
    int iam;
    KindId counter;
  } bubbles[] = {{0, kind_number_stars}, {1, kind_display_coins}};
  for (const auto& b : bubbles) {
    SCOPED_TRACE(b.iam);
    std::vector<TextBox> bubble;
    t.scene().each(kind_main_help, [&](Entity& e) {
      if (static_cast<const MainHelp&>(e).iam != b.iam) return;
      canvas().boxes.clear();
      canvas().pictures.clear();
      e.on_draw(canvas());
      bubble = canvas().pictures;
      expect_inside(canvas().boxes, bubble.at(0).box);
    });
    ASSERT_EQ(bubble.size(), 1u);
    expect_clear(bubble, buttons);
    const auto counter = pictures_of(t, {b.counter});
    ASSERT_EQ(counter.size(), 1u);
    EXPECT_FALSE(bubble[0].box.overlaps(counter[0].box));
    EXPECT_GE(bubble[0].box.bottom, counter[0].box.top - 4);  // the tail's tip over the counter
  }
}

// Coming back from a level whose banner stayed up: the banner holds the bottom strip, and the
// menu's bottom row, its game-service buttons shown, stands above it.
TEST_F(Measured, TheBottomRowStandsClearOfALevelsBanner) {
  TempDir dir;
  MenuGame t(dir.path());
  t.to_menu();
  t.state().GGS_enabled = 1;
  show_my_banner(t.game(), "bottom-middle", "banner");
  const ServiceRecord& r = t.services();
  ASSERT_TRUE(r.banner_shown);
  const std::vector<TextBox> banner{
      {"banner", Box{r.banner_x, r.banner_y, r.banner_x + t.game().services.banner_width(),
                     r.banner_y + t.game().services.banner_height()}}};
  const auto row = pictures_of(t, {kind_tweet, kind_facebook, kind_show_achievements,
                                   kind_show_high_scores, kind_show_settings});
  ASSERT_EQ(row.size(), 5u);
  expect_apart(row);
  expect_clear(row, banner);
}

// The panel's face, 20 in from its sides, holds the switch and its label.
TEST_F(Measured, TheSettingsPanelHoldsItsSwitchAndLabelOnItsFace) {
  TempDir dir;
  MenuGame t(dir.path());
  t.to_menu();
  const Entity* cog = t.scene().first(kind_show_settings);
  t.scenario().tap(cog->x, cog->y);
  ASSERT_TRUE(t.scenario().until_entities("exists", "closesettings", 200));
  const auto panel = pictures_of(t, {kind_show_settings_select});
  ASSERT_EQ(panel.size(), 1u);
  const Box& p = panel[0].box;
  const Box face{p.left + 20, p.top + 20, p.right - 20, p.bottom - 20};
  const auto drawn = drawn_by(t, {kind_achievements});
  ASSERT_EQ(drawn.size(), 1u);
  ASSERT_EQ(drawn[0].size(), 2u);  // the label and the switch
  expect_inside(drawn[0], face);
  expect_apart(drawn[0]);
}

}  // namespace
}  // namespace bonbonia
