// The level end panel: results against the saved best, saving a win, rewards, the way on and
// the paid continues.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/saved_progress.h"
#include "data/scrambler.h"
#include "engine/ini_file.h"
#include "level/display_coins.h"
#include "level/end_of_level_button.h"
#include "level/lvl_over.h"
#include "level_test_support.h"
#include "scoring/score_bar.h"
#include "services/sounds.h"

namespace bonbonia {
namespace {

using testing::RecordingCanvas;
using testing::TestGame;

// Short levels whose end the tests decide: moves only (1, 3 and the city's last, 16), time only
// (5), both limits (7), a colour goal (9).
const char* kLevels =
    "[1]\nlevel_moves=5\nlevel_target_score=1000\n"
    "[3]\nlevel_moves=5\nlevel_target_score=1000\n"
    "[5]\nlevel_time=20\nlevel_target_score=1000\n"
    "[7]\nlevel_moves=5\nlevel_time=40\nlevel_target_score=1000\n"
    "[16]\nlevel_moves=5\nlevel_target_score=1000\n";

constexpr double kPanelX = 360;
constexpr double kButtonY = 640 + 250;

// The plain text of a settings entry, "" when absent.
std::string saved(TestGame& t, std::string_view key) {
  const IniFile file(t.game().storage, kSettingsFile);
  const std::string stored = file.read_text(kSettingsSection, key, "");
  return stored.empty() ? "" : decrypt(stored);
}

LvlOver* panel(TestGame& t) {
  return static_cast<LvlOver*>(t.scene().first(kind_lvl_over));
}

// Scores the points and spends the last move; the next poll judges.
void end_on_last_move(TestGame& t, int points) {
  increment_score_bar(t.game(), points);
  t.state().moves = t.state().level_moves;
}

// Runs until the panel has compared, saved and rewarded the attempt.
void until_results(TestGame& t) {
  ASSERT_TRUE(t.scenario().until_entities("exists", "lvl_over", 400));
  for (int i = 0; i < 400 && panel(t)->results_in == 0; ++i) t.scenario().frames(1);
  ASSERT_EQ(panel(t)->results_in, 1);
}

std::vector<const Entity*> all_of(TestGame& t, KindId kind) {
  std::vector<const Entity*> out;
  t.scene().each(kind, [&](const Entity& e) { out.push_back(&e); });
  return out;
}

EndOfLevelButton* button_at(TestGame& t, double x) {
  for (const Entity* e : all_of(t, kind_end_of_level_button)) {
    if (e->x == x) return static_cast<EndOfLevelButton*>(const_cast<Entity*>(e));
  }
  return nullptr;
}

int lit_stars(TestGame& t) {
  int lit = 0;
  for (const Entity* e : all_of(t, kind_star_large)) lit += e->frame != 0;
  return lit;
}

RecordingCanvas drawn(TestGame& t) {
  RecordingCanvas canvas;
  t.game().draw(canvas);
  return canvas;
}

int times_played(TestGame& t, int sound) {
  const auto& played = dynamic_cast<const SilentAudio&>(t.game().audio).played();
  return static_cast<int>(std::count(played.begin(), played.end(), sound));
}

TEST(EndPanel, AFirstWinOfACitysLastLevelSavesRewardsAndOpensTheMap) {
  TestGame t(11, testing::level_file(kLevels));
  t.play_level(16);
  ASSERT_EQ(t.state().level, 1);  // a fresh save
  end_on_last_move(t, 2100);      // three stars
  ASSERT_TRUE(t.scenario().until_entities("exists", "lvl_over", 200));
  EXPECT_EQ(t.state().game_started, 0);
  EXPECT_EQ(t.board().timer_left(5), -1);  // the seconds stop
  ASSERT_TRUE(t.scenario().until_entities("exists", "star_large", 200));
  EXPECT_EQ(panel(t)->y, 640);
  EXPECT_EQ(lit_stars(t), 0);  // nothing was saved before: every star is new
  EXPECT_FALSE(t.scene().first(kind_score_bar)->visible);

  // A Continue before the results are saved would lose the win: it is refused.
  t.scenario().tap(kPanelX, kButtonY);
  t.scenario().frames(2);
  EXPECT_EQ(t.game().scene_name(), "level1_room");

  until_results(t);
  const GameState& s = t.state();
  EXPECT_EQ(s.game_score, 2100);
  EXPECT_EQ(s.level, 17);
  EXPECT_EQ(s.city_im_viewing, 2);
  EXPECT_EQ(t.scene().count(kind_medal_score), 1);
  EXPECT_EQ(t.scene().count(kind_medal_stars), 1);
  EXPECT_EQ(t.scene().count(kind_coin_scored), 3);
  EXPECT_TRUE(drawn(t).has_text("Great Score"));
  EXPECT_TRUE(drawn(t).has_text("New Highscore for Level"));
  EXPECT_EQ(saved(t, "level"), "17");
  EXPECT_EQ(saved(t, "level16"), "3/2100");
  EXPECT_EQ(saved(t, "score"), "2100");

  // The stars light one by one, 50 frames apart, each with its sound; the coins land 5 at a
  // time and each landing is saved at once.
  std::vector<int64_t> star_frames;
  std::vector<int> coin_steps;
  int coins = s.coins;
  const int64_t start = t.game().frame();
  for (int i = 0; i < 300; ++i) {
    const int stars_before = t.scene().count(kind_star_large);
    t.scenario().frames(1);
    if (t.scene().count(kind_star_large) > stars_before) {
      star_frames.push_back(t.game().frame() - start);
    }
    if (s.coins != coins) {
      coin_steps.push_back(s.coins - coins);
      coins = s.coins;
      EXPECT_EQ(saved(t, "coins"), std::to_string(coins));
    }
    if (i == 20) {
      EXPECT_EQ(t.scene().count(kind_city_unlock), 1);
    }
  }
  EXPECT_EQ(star_frames, (std::vector<int64_t>{1, 51, 101}));
  EXPECT_EQ(coin_steps, (std::vector<int>{5, 5, 5}));
  EXPECT_EQ(lit_stars(t), 3);
  EXPECT_EQ(times_played(t, star_sound), 3);

  EndOfLevelButton* go_on = button_at(t, kPanelX);
  ASSERT_NE(go_on, nullptr);
  EXPECT_EQ(go_on->msg_txt, "Continue");
  EXPECT_EQ(go_on->clickable_next, "level");
  t.scenario().tap(kPanelX, kButtonY);
  for (int i = 0; i < 5 && t.game().scene_name() != "levelselectroom"; ++i) t.scenario().frames(1);
  EXPECT_EQ(t.game().scene_name(), "levelselectroom");
  EXPECT_EQ(t.state().current_level, 17);
}

TEST(EndPanel, ARewardedCoinStillFlyingHoldsTheContinue) {
  TestGame t(12, testing::level_file(kLevels));
  t.play_level(1);
  end_on_last_move(t, 1400);  // one star
  until_results(t);
  ASSERT_EQ(t.scene().count(kind_coin_scored), 1);
  t.scenario().tap(kPanelX, kButtonY);
  t.scenario().frames(2);
  EXPECT_EQ(t.state().current_level, 1);
  ASSERT_TRUE(t.scenario().until_entities("gone", "coin_scored", 200));
  t.scenario().tap(kPanelX, kButtonY);
  t.scenario().frames(1);
  EXPECT_EQ(t.state().current_level, 2);  // the next level, in the level scene again
  EXPECT_EQ(t.game().scene_name(), "level1_room");
}

// Opens the settings fan by its gear, or with Escape.
void open_fan(TestGame& t) {
  const Entity* gear = t.scene().first(kind_settings);
  t.scenario().tap(gear->x, gear->y);
}

// Once the fan has popped out, taps one of its buttons.
void tap_fan_button(TestGame& t, KindId button) {
  t.scenario().frames(30);
  const Entity* b = t.scene().first(button);
  ASSERT_NE(b, nullptr);
  t.scenario().tap(b->x, b->y);
  t.scenario().frames(2);
  EXPECT_LE(t.game().scene_frame(), 2);  // the level was left, or started again
}

// Leaving a won level at any moment between its judgement and the panel's save, by any way out,
// saves what the panel would have saved: the win, the unlock and the coins of its new stars, paid
// at once. Quitting from the fan used to lose the win before the save and the coins after it.
TEST(EndPanel, EveryWayOutOfAJudgedWinKeepsTheWinAndItsCoins) {
  struct Way {
    const char* name;
    void (*leave)(TestGame&);
  };
  const Way ways[] = {
      {"the fan's quit",
       [](TestGame& t) {
         open_fan(t);
         tap_fan_button(t, kind_quit);
       }},
      {"the fan's restart",
       [](TestGame& t) {
         open_fan(t);
         tap_fan_button(t, kind_restart);
       }},
      {"Escape, then quit",
       [](TestGame& t) {
         t.scenario().key("Escape");
         tap_fan_button(t, kind_quit);
       }},
      // The window closed or a stop signal: the run ends between two frames.
      {"the end of the run", [](TestGame& t) { t.game().end_run(); }},
  };
  for (const Way& way : ways) {
    for (int after : {0, 60, 120, 160, 200, 280}) {
      SCOPED_TRACE(std::string(way.name) + ", " + std::to_string(after) + " frames after");
      TestGame t(11, testing::level_file(kLevels));
      t.play_level(1);
      end_on_last_move(t, 2100);  // three stars, three coins of 5
      ASSERT_TRUE(t.scenario().until_entities("exists", "lvl_over", 200));
      t.scenario().frames(after);
      way.leave(t);
      EXPECT_EQ(saved(t, "level"), "2");
      EXPECT_EQ(saved(t, "level1"), "3/2100");
      EXPECT_EQ(saved(t, "score"), "2100");
      EXPECT_EQ(saved(t, "coins"), "15");
    }
  }
}

// A lost attempt saves nothing, whichever way it is left.
TEST(EndPanel, LeavingALostAttemptSavesNothing) {
  TestGame t(11, testing::level_file(kLevels));
  t.play_level(1);
  end_on_last_move(t, 500);
  ASSERT_TRUE(t.scenario().until_entities("exists", "lvl_over", 200));
  t.game().end_run();
  EXPECT_EQ(saved(t, "level"), "");
  EXPECT_EQ(saved(t, "level1"), "");
}

// Coins or a score at the limit, as a repaired file may hold them, ran over on a win: the
// sanitizer build stopped before saving, and a release build saved a negative number that the
// next start read as damaged, giving 0 coins. Every sum stops at the limit, which the reader
// takes back as saved.
TEST(EndPanel, AmountsAtTheLimitStopThereAndAreReadBackAsSaved) {
  TestGame t(11, testing::level_file(kLevels));
  t.state().coins = kMostAmount;
  save_coins(t.game(), 0);
  t.state().game_score = kMostAmount - 10;
  save_game_settings(t.game());
  t.play_level(1);
  t.state().level_score = kMostAmount - 2000;
  end_on_last_move(t, 2100);
  EXPECT_EQ(t.state().level_score, kMostAmount);
  until_results(t);
  ASSERT_TRUE(t.scenario().until_entities("gone", "coin_scored", 400));
  EXPECT_EQ(saved(t, "coins"), std::to_string(kMostAmount));
  EXPECT_EQ(saved(t, "score"), std::to_string(kMostAmount));
  EXPECT_EQ(saved(t, "level1"), "3/" + std::to_string(kMostAmount));
  t.state().coins = 0;
  load_gamelevel_info(t.game());
  EXPECT_EQ(t.state().coins, kMostAmount);
  EXPECT_EQ(get_level_previous_score(t.game(), 1), kMostAmount);
}

TEST(EndPanel, AReplayBelowTheRecordKeepsTheRecordAndPaysNothing) {
  TestGame t(13, testing::level_file(kLevels));
  // Level 3 was won with 2 stars and 1900 points; level 6 is the highest unlocked.
  t.state().level = 6;
  t.state().level_score = 1900;
  t.state().game_score = 5000;
  save_gamelevel_info(t.game(), 4, 2);
  t.play_level(3);
  const int coins = t.state().coins;
  end_on_last_move(t, 1200);  // one star, 1200
  until_results(t);
  t.scenario().frames(200);
  const GameState& s = t.state();
  EXPECT_EQ(t.scene().count(kind_medal_score), 0);
  EXPECT_EQ(t.scene().count(kind_medal_stars), 0);
  EXPECT_EQ(t.scene().count(kind_coin_scored), 0);
  EXPECT_EQ(t.scene().count(kind_star_large), 3);  // no star animated
  EXPECT_EQ(lit_stars(t), 1);
  EXPECT_EQ(s.coins, coins);
  EXPECT_EQ(s.game_score, 5000);
  EXPECT_EQ(s.level, 6);
  EXPECT_EQ(saved(t, "level3"), "2/1900");
  EXPECT_EQ(panel(t)->tm_level_score, 1200);  // the panel still shows this attempt's score
}

TEST(EndPanel, AScoreExactlyAtTheTargetLightsNoStarAndSavesNoStars) {
  TestGame t(14, testing::level_file(kLevels));
  t.play_level(1);
  end_on_last_move(t, 1000);
  until_results(t);
  t.scenario().frames(200);
  EXPECT_EQ(panel(t)->failed, 0);
  EXPECT_EQ(lit_stars(t), 0);
  EXPECT_EQ(t.scene().count(kind_star_large), 3);
  EXPECT_EQ(t.scene().count(kind_medal_stars), 0);
  EXPECT_EQ(t.state().coins, 0);
  EXPECT_EQ(saved(t, "level1"), "0/1000");
  EXPECT_EQ(t.state().level, 2);
}

TEST(EndPanel, ALostAttemptOffersWhatRanOut) {
  struct Case {
    const char* what;
    int level;
    void (*lose)(TestGame&);
    const char* offer;  // the offer's kind, or null
    const char* gain;   // its caption
  };
  const Case cases[] = {
      {"last move", 1, [](TestGame& t) { end_on_last_move(t, 500); }, "Coins_for_moves",
       "+5 Moves"},
      {"time", 5, [](TestGame& t) { t.state().level_time = 0; }, "Coins_for_time", "+30 Seconds"},
      {"bomb with moves left", 1, [](TestGame& t) { t.state().bomb_exploded = 1; }, nullptr,
       nullptr},
      // The bomb fails every later judgement too: a continue would only take the coins.
      {"bomb on the last move", 1,
       [](TestGame& t) {
         t.state().bomb_exploded = 1;
         end_on_last_move(t, 0);
       },
       nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t(15, testing::level_file(kLevels));
    t.play_level(c.level);
    const int game_score = t.state().game_score;
    c.lose(t);
    until_results(t);
    EXPECT_EQ(panel(t)->failed, 1);
    const RecordingCanvas canvas = drawn(t);
    if (c.offer) {
      const Entity* offer =
          t.scene().first(c.level == 5 ? kind_coins_for_time : kind_coins_for_moves);
      ASSERT_NE(offer, nullptr);
      EXPECT_EQ(offer->x, kPanelX - 95);
      EXPECT_TRUE(canvas.has_text(c.gain));
      EXPECT_TRUE(canvas.has_text("50 coins"));
      ASSERT_NE(button_at(t, kPanelX + 95), nullptr);
      EXPECT_EQ(button_at(t, kPanelX + 95)->msg_txt, "Retry");
    } else {
      EXPECT_EQ(t.scene().count(kind_coins_for_moves) + t.scene().count(kind_coins_for_time), 0);
      ASSERT_NE(button_at(t, kPanelX), nullptr);
      EXPECT_EQ(button_at(t, kPanelX)->msg_txt, "Retry");
    }
    // A lost attempt saves nothing, rewards nothing and leaves the overall score alone.
    EXPECT_EQ(t.state().game_score, game_score);
    EXPECT_EQ(t.scene().count(kind_tweet), 0);
    EXPECT_EQ(saved(t, "level" + std::to_string(c.level)), "");
  }
}

// A loss saves nothing, so Retry needs no wait for the results: a release as soon as the button
// shows (the frame after the panel lands) restarts the level on the frame after it.
TEST(EndPanel, ALostAttemptsRetryActsOnTheFrameAfterItsRelease) {
  struct Case {
    const char* what;
    void (*lose)(TestGame&);
    double retry_x;
  };
  const Case cases[] = {
      {"last move, beside the offer", [](TestGame& t) { end_on_last_move(t, 500); }, kPanelX + 95},
      {"bomb, the single button", [](TestGame& t) { t.state().bomb_exploded = 1; }, kPanelX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t(16, testing::level_file(kLevels));
    t.play_level(1);
    c.lose(t);
    ASSERT_TRUE(t.scenario().until_entities("exists", "EndoflevelButton", 400));
    t.scenario().tap(c.retry_x, kButtonY);
    ASSERT_EQ(panel(t)->results_in, 0);
    EXPECT_EQ(button_at(t, c.retry_x)->msg_txt, "Retry");
    EXPECT_EQ(button_at(t, c.retry_x)->timer_left(0), 1);
    t.scenario().frames(1);
    EXPECT_EQ(t.scene().count(kind_lvl_over), 0);
    EXPECT_EQ(t.game().scene_name(), "level1_room");
    EXPECT_EQ(t.game().scene_frame(), 0);
    EXPECT_EQ(t.state().current_level, 1);
  }
}

TEST(EndPanel, BuyingFiveMovesResumesTheSameBoardAndSavesTheCoinsAtOnce) {
  TestGame t(16, testing::level_file(kLevels));
  t.play_level(7);  // moves and seconds
  t.state().coins = 60;
  end_on_last_move(t, 500);
  until_results(t);
  const int score = t.state().level_score;
  const EntityId corner = t.block(0, 0)->id();
  const Entity* offer = t.scene().first(kind_coins_for_moves);
  t.scenario().tap(offer->x, offer->y);
  const GameState& s = t.state();
  EXPECT_EQ(s.coins, 10);
  EXPECT_EQ(saved(t, "coins"), "10");
  EXPECT_EQ(s.level_moves - s.moves, 5);
  EXPECT_EQ(s.level_complete, 0);
  EXPECT_EQ(s.at_end_of_level, 0);
  EXPECT_EQ(s.game_started, 1);
  EXPECT_EQ(s.level_score, score);
  EXPECT_EQ(t.block(0, 0)->id(), corner);
  for (KindId gone :
       {kind_lvl_over, kind_end_of_level_button, kind_star_large, kind_coins_for_moves}) {
    EXPECT_EQ(t.scene().count(gone), 0) << kind_name(gone);
  }
  EXPECT_TRUE(t.scene().first(kind_score_bar)->visible);
  // Moves bought: the seconds stay stopped for the rest of the attempt, and so do the pulses
  // of the seconds display.
  const int seconds = s.level_time;
  EXPECT_GT(seconds, 0);
  t.scenario().frames(130);
  EXPECT_EQ(s.level_time, seconds);
  EXPECT_EQ(t.board().timer_left(5), -1);
  const Entity* display = t.scene().first(kind_time_left);
  ASSERT_NE(display, nullptr);
  for (int n : {0, 5, 6}) EXPECT_EQ(display->timer_left(n), -1) << n;
  // Play goes on and the next run-out is judged again.
  t.state().moves = t.state().level_moves;
  ASSERT_TRUE(t.scenario().until_entities("exists", "lvl_over", 60));
}

TEST(EndPanel, ThirtySecondsRestartTheClockAndTooFewCoinsOnlyWarn) {
  TestGame t(17, testing::level_file(kLevels));
  t.play_level(5);
  t.state().coins = 40;
  t.state().level_time = 0;
  until_results(t);
  const Entity* offer = t.scene().first(kind_coins_for_time);
  auto* counter = static_cast<DisplayCoins*>(t.scene().first(kind_display_coins));
  t.scenario().tap(offer->x, offer->y);
  t.scenario().frames(1);
  EXPECT_EQ(t.state().coins, 40);
  EXPECT_EQ(t.scene().count(kind_lvl_over), 1);
  EXPECT_NE(counter->mycolour.g, 255);  // red
  t.scenario().frames(44);
  EXPECT_NE(counter->mycolour.g, 255);
  t.scenario().frames(1);
  EXPECT_EQ(counter->mycolour.g, 255);  // white again

  t.state().coins = 60;
  t.scenario().tap(offer->x, offer->y);
  EXPECT_EQ(t.state().coins, 10);
  EXPECT_EQ(saved(t, "coins"), "10");
  EXPECT_EQ(t.state().level_time, 30);
  EXPECT_EQ(t.board().timer_left(5), 60);
}

// Drawn from the coins held at each frame, so coins that come in while the panel is up light
// the offer at once.
TEST(EndPanel, AnOfferThePlayerCannotPayForIsDimmedAndTellsTheCoinsMissing) {
  TestGame t(19, testing::level_file(kLevels));
  t.play_level(1);
  end_on_last_move(t, 500);
  until_results(t);
  const Entity* offer = t.scene().first(kind_coins_for_moves);
  ASSERT_NE(offer, nullptr);
  struct Case {
    int coins;
    const char* missing;  // the line under the offer, or null
  };
  const Case cases[] = {
      {0, "Need 50 more coins"}, {49, "Need 1 more coin"}, {50, nullptr}, {120, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    t.state().coins = c.coins;
    RecordingCanvas canvas;
    const_cast<Entity*>(offer)->on_draw(canvas);
    ASSERT_EQ(canvas.count_sheet("coins_offer"), 1);
    EXPECT_EQ(canvas.pictures[0].alpha < 1, c.missing != nullptr);
    EXPECT_TRUE(canvas.has_text("+5 Moves"));
    EXPECT_TRUE(canvas.has_text("50 coins"));
    EXPECT_EQ(canvas.texts.size(), c.missing ? 3u : 2u);
    if (c.missing) {
      EXPECT_TRUE(canvas.has_text(c.missing));
    }
  }
}

TEST(EndPanel, OnAPhoneAReadyAdvertIsShownAndTheButtonWaitsForIt) {
  TestGame t(18, testing::level_file(kLevels +
                                     std::string("[4]\nlevel_moves=5\nlevel_target_score=1000\n")));
  ASSERT_TRUE(t.scenario().platform("android"));
  t.game().services.sign_in();
  t.game().services.load_interstitial();
  t.play_level(4);
  end_on_last_move(t, 1000);
  until_results(t);
  t.scenario().tap(kPanelX, kButtonY);
  const auto& record = dynamic_cast<const RecordingServices&>(t.game().services).record();
  EXPECT_EQ(record.interstitials_shown, 1);
  t.scenario().frames(119);
  EXPECT_EQ(t.state().current_level, 4);
  t.scenario().frames(1);
  EXPECT_EQ(t.state().current_level, 5);
  // The won level posted the overall score and the first-win achievement.
  EXPECT_EQ(record.scores_posted, (std::vector<int64_t>{1000}));
  EXPECT_EQ(record.achievements_posted, (std::vector<int>{19}));
}

TEST(EndPanel, TheWinThatReachesAStarThresholdPostsItsAchievement) {
  TestGame t(19, testing::level_file(kLevels));
  t.state().level = 17;
  t.state().level_score = 3000;
  for (const int won : {1, 3, 16}) save_gamelevel_info(t.game(), won + 1, 3);  // 9 stars
  t.game().services.sign_in();
  t.play_level(7);
  end_on_last_move(t, 1200);  // one star: 10 in all
  until_results(t);
  const auto& record = dynamic_cast<const RecordingServices&>(t.game().services).record();
  EXPECT_EQ(record.achievements_posted, (std::vector<int>{1, 19, 11}));  // 11: level 16 won
  EXPECT_EQ(t.state().total_stars_attained, 10);
}

TEST(EndPanel, TheCityTableNamesTheNextCityOfEachLastLevel) {
  const int last_levels[] = {16, 36, 56, 76, 96, 116, 136, 156};
  for (int n = 0; n < 8; ++n) EXPECT_EQ(city_unlocked_by(last_levels[n]), n + 2);
  for (int level : {1, 15, 17, 126, 157}) EXPECT_EQ(city_unlocked_by(level), 0) << level;
}

}  // namespace
}  // namespace bonbonia
