// The HUD, the panels and the help cards measured with the game's own fonts and pictures: every
// number a player reads in play stands tall enough, every text stays in its band or on its card,
// and nothing runs into anything else; the HUD's top band stays clear of the end panel's large
// stars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_test_support.h"
#include "scoring/score_bar.h"
#include "support/measured_layout.h"

namespace bonbonia {
namespace {

using testing::digit_height;
using testing::expect_apart;
using testing::expect_clear;
using testing::expect_inside;
using testing::Measured;
using testing::swollen;
using testing::TestGame;
using testing::TextBox;

// The widest HUD a player meets: both limits, two colour goals and cherries, and the largest
// totals.
const char* kWidestLevel =
    "[75]\nlevel_moves=99\nlevel_time=999\nlevel_target_score=99999\n"
    "level_block_matches=\"99,99\"\nlevel_magic_blocks=99\n";

void widest_totals(GameState& s) {
  s.total_stars_attained = 225;
  s.game_score = 9999999;
  s.level_score = 199998;
  s.coins = 99999;
  for (int k = 1; k <= 6; ++k) s.level_blocks_matched[k] = 88;
  s.level_collected_magic_blocks = 88;
}

bool is_number(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789/-") == std::string::npos;
}

std::vector<TextBox> pictures_in(const std::vector<TextBox>& drawn) {
  std::vector<TextBox> out;
  for (const TextBox& d : drawn) {
    if (d.font < 0) out.push_back(d);
  }
  return out;
}

TEST_F(Measured, TheHudsTextsStayInTheirBandsAndApart) {
  TestGame t(31, testing::level_file(kWidestLevel));
  t.enter_level(75);
  widest_totals(t.state());

  const auto top = texts_of(t, {kind_moves_show, kind_level_show, kind_time_left, kind_target_score,
                                kind_main_score_total, kind_number_stars, kind_display_coins});
  EXPECT_EQ(top.size(), 8u);
  expect_inside(top, Box{0, 0, kCanvasWidth, 215});
  expect_apart(top);

  const auto goals =
      texts_of(t, {kind_score_bar, kind_match_these_icons, kind_match_this_special_icons});
  EXPECT_EQ(goals.size(), 4u);
  expect_inside(goals, Box{0, 1045, kCanvasWidth, 1180});
  expect_apart(goals);

  // Each number sits on its own plaque, the widest one too.
  for (const auto& entity : drawn_by(
           t, {kind_moves_show, kind_level_show, kind_time_left, kind_target_score,
               kind_main_score_total, kind_number_stars, kind_display_coins, kind_score_bar})) {
    const auto plaques = pictures_in(entity);
    ASSERT_FALSE(plaques.empty());
    for (const TextBox& text : entity) {
      if (text.font < 0 || !is_number(text.text)) continue;
      bool on_one = false;
      for (const TextBox& plaque : plaques) on_one |= testing::inside(text.box, plaque.box);
      EXPECT_TRUE(on_one) << testing::where(text) << " off its plaque";
    }
  }
}

// Measured as a player reads them: the digits' ink, not the line around them. The level's own
// score is the largest, larger than the overall "SCORE" heading too.
TEST_F(Measured, EveryNumberAPlayerReadsInPlayIsAtLeast18UnitsTall) {
  TestGame t(34, testing::level_file(kWidestLevel));
  t.play_level(75);
  widest_totals(t.state());
  double level_score = 0;
  for (const TextBox& text : texts_of(t, {kind_score_bar})) {
    level_score = digit_height(text.font, text.scale);
  }
  size_t numbers = 0;
  for (const TextBox& text :
       texts_of(t, {kind_moves_show, kind_level_show, kind_time_left, kind_target_score,
                    kind_main_score_total, kind_number_stars, kind_display_coins,
                    kind_match_these_icons, kind_match_this_special_icons})) {
    const double tall = digit_height(text.font, text.scale);
    if (is_number(text.text)) {
      ++numbers;
      EXPECT_GE(tall, 18) << '"' << text.text << '"';
    }
    EXPECT_GT(level_score, tall) << '"' << text.text << '"';
  }
  EXPECT_EQ(numbers, 10u);
}

// The bar's star markers stand at the 50, 75 and 100 percent marks of its track, apart from
// each other, and the bar and its markers keep clear of the goal trays beside them.
TEST_F(Measured, TheScoreBarsMarkersStandAtTheirMarksApartAndClearOfTheGoals) {
  const char* levels[] = {kWidestLevel, "[75]\nlevel_moves=20\n"};
  for (const char* level : levels) {
    SCOPED_TRACE(level);
    TestGame t(35, testing::level_file(level));
    t.play_level(75);
    const auto& bar = *static_cast<const ScoreBar*>(t.scene().first(kind_score_bar));
    const int percents[] = {50, 75, 100};
    const EntityId markers[] = {bar.one_star, bar.two_star, bar.three_star};
    for (int n = 0; n < 3; ++n) {
      const Entity* marker = t.scene().find(markers[n]);
      ASSERT_NE(marker, nullptr);
      EXPECT_EQ(marker->x, bar.x + ScoreBar::marker_dx(percents[n]));
      EXPECT_EQ(marker->y, bar.y + ScoreBar::kMarkerDy);
    }
    const auto stars = pictures_of(t, {kind_star_score});
    ASSERT_EQ(stars.size(), 3u);
    expect_apart(stars);
    const auto goals = pictures_of(t, {kind_match_these, kind_match_special});
    expect_clear(stars, goals);
    expect_clear(pictures_of(t, {kind_score_bar}), goals);
  }
}

// The end panel's large stars stand over the HUD's top band while its coins fly to the
// counter: no plaque or text of the HUD, nor the settings button in either of its corners, may
// lie under them or run into each other, and the counter stays clear even while a star swells
// as it lights.
TEST_F(Measured, TheTopBandClearsTheEndPanelsLargeStars) {
  struct Case {
    const char* limits;
    size_t drawn;  // entities in the top band
  };
  const Case cases[] = {
      {"level_moves=99\nlevel_time=999\n", 7},  // the settings button stays in the bottom strip
      {"level_moves=99\n", 7},                  // it takes the top-left corner
      {"level_time=999\n", 7},                  // it takes the top-right corner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limits);
    TestGame t(33, testing::level_file(std::string("[75]\nlevel_target_score=99999\n") + c.limits));
    t.play_level(75);
    GameState& s = t.state();
    widest_totals(s);
    if (s.level_moves > 0) {
      s.moves = s.level_moves;
    } else {
      s.level_time = 0;
    }
    ASSERT_TRUE(t.scenario().until_entities("exists", "star_large", 400));
    if (s.level_time >= 0) s.level_time = 999;  // the clock stopped with the panel; the widest

    std::vector<TextBox> stars, lighting;
    t.scene().each(kind_star_large, [&](const Entity& e) {
      stars.push_back({"large star", e.box()});
      lighting.push_back({"large star lighting", swollen(e.box(), 1.3)});
    });
    ASSERT_EQ(stars.size(), 3u);
    auto top = drawn_by(t, {kind_moves_show, kind_level_show, kind_time_left, kind_target_score,
                            kind_main_score_total, kind_number_stars, kind_display_coins});
    for (auto& button : drawn_by(t, {kind_settings})) {
      if (!button.empty() && button.front().box.top < 215) top.push_back(button);
    }
    EXPECT_EQ(top.size(), c.drawn);
    for (size_t i = 0; i < top.size(); ++i) {
      expect_inside(top[i], Box{0, 0, kCanvasWidth, 215});
      expect_clear(top[i], stars);
      for (size_t j = i + 1; j < top.size(); ++j) expect_clear(top[i], top[j]);
    }
    const auto coins = drawn_by(t, {kind_display_coins});
    ASSERT_EQ(coins.size(), 1u);
    expect_clear(coins[0], lighting);
  }
}

// A won level with both goals and new stars: the share buttons stand where the hidden bar was,
// clear of the goal icons either side, and the score medal swells clear of the heading, the
// score and the coins waiting to fly.
TEST_F(Measured, TheEndPanelsRewardsKeepClearOfEachOtherAndOfTheGoals) {
  TestGame t(36, testing::level_file("[75]\nlevel_moves=20\nlevel_target_score=1000\n"
                                     "level_block_matches=\"3,3\"\nlevel_magic_blocks=1\n"));
  t.play_level(75);
  GameState& s = t.state();
  for (int k = 1; k <= 6; ++k) s.level_blocks_matched[k] = 3;
  s.level_collected_magic_blocks = 1;
  increment_score_bar(t.game(), 2100);  // three stars
  s.moves = s.level_moves;
  // The coins wait where they were made until they fly, the first 60 frames on.
  ASSERT_TRUE(t.scenario().until_entities("exists", "facebook", 400));
  ASSERT_EQ(t.scene().count(kind_coin_scored), 3);
  ASSERT_EQ(t.scene().count(kind_medal_score), 1);

  const auto share = pictures_of(t, {kind_tweet, kind_facebook});
  ASSERT_EQ(share.size(), 2u);
  expect_apart(share);
  expect_clear(share, pictures_of(t, {kind_match_these, kind_match_special, kind_match_these_icons,
                                      kind_match_this_special_icons}));

  std::vector<TextBox> medal, coins;
  for (const TextBox& m : pictures_of(t, {kind_medal_score})) {
    medal.push_back({m.text, swollen(m.box, 1.4)});
  }
  for (const TextBox& c : pictures_of(t, {kind_coin_scored})) {
    coins.push_back({c.text, swollen(c.box, 1.4)});
  }
  expect_clear(medal, coins);
  const auto drawn = drawn_by(t, {kind_lvl_over});
  ASSERT_EQ(drawn.size(), 1u);
  std::vector<TextBox> panel;
  for (const TextBox& p : drawn[0]) {
    if (p.text != "lvl_over") panel.push_back(p);  // the heading, the score and its tick
  }
  expect_clear(medal, panel);
  expect_clear(coins, panel);
}

// "Time", the seconds and "secs" stay apart on the start panel's face, however many digits.
TEST_F(Measured, TheStartPanelsSecondsNeverRunIntoTheirWords) {
  for (int seconds : {5, 60, 120, 999}) {
    SCOPED_TRACE(seconds);
    TestGame t(37, testing::level_file("[20]\nlevel_moves=20\nlevel_target_score=1234\n"
                                       "level_time=" +
                                       std::to_string(seconds) + "\n"));
    t.enter_level(20);
    const auto drawn = drawn_by(t, {kind_start_level});
    ASSERT_EQ(drawn.size(), 1u);
    const Entity& panel = *t.scene().first(kind_start_level);
    std::vector<TextBox> row;
    for (const TextBox& d : drawn[0]) {
      if (d.text == "time" || d.text == "seconds" || d.text == std::to_string(seconds)) {
        row.push_back(d);
      }
    }
    ASSERT_EQ(row.size(), 3u);
    expect_apart(row);
    expect_inside(row, Box{panel.x - 306, 0, panel.x + 306, kCanvasHeight});
  }
}

TEST_F(Measured, EveryHelpCardsTextsStayOnTheCardAndApart) {
  struct Case {
    int level;
    const char* keys;
  };
  const Case cases[] = {
      {1, ""},
      {2, ""},
      {3, ""},
      {4, "level_block_matches=\"12,10\"\n"},
      {5, ""},
      {6, ""},
      {7, ""},
      {9, "level_max_bomb_blocks=3\n"},
      {11, ""},
      {12, "level_magic_blocks=3\n"},
      {20, "level_max_bomb_blocks=3\n"},
      {20, "level_max_bomb_blocks=3\nlevel_max_crates=12\n"},
      {20, "level_max_bomb_blocks=3\nlevel_magic_blocks=4\n"},
      {20, "level_max_crates=12\nlevel_magic_blocks=4\n"},
      {20, "level_max_bomb_blocks=3\nlevel_max_crates=12\nlevel_magic_blocks=4\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.keys);
    TestGame t(32, testing::level_file("[" + std::to_string(c.level) +
                                       "]\nlevel_moves=20\nlevel_time=60\n" + c.keys));
    t.enter_level(c.level);
    while (t.game().scene_frame() < 31) t.scenario().frames(1);
    const Entity* card = t.scene().first(kind_specials_info);
    ASSERT_NE(card, nullptr);
    const auto texts = texts_of(t, {kind_specials_info});
    EXPECT_GE(texts.size(), 4u);
    // The card's face, inside its rim.
    expect_inside(texts, Box{card->x - 330, card->y - 133, card->x + 330, card->y + 120});
    // The bomb row under the cherry row sets its lines 20 apart, closer than the small font's
    // line box.
    expect_letters_apart(texts);
  }
}

}  // namespace
}  // namespace bonbonia
