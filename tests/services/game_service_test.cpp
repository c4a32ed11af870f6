// The online game service as the game uses it: achievements posted by real wins, the main
// menu's two screen buttons with their guards, and the analytics start.
#include <gtest/gtest.h>

#include <string>

#include "data/saved_progress.h"
#include "level/lvl_over.h"
#include "menus/menu_game.h"
#include "scoring/score_bar.h"
#include "services/game_service.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

using testing::MenuGame;
using testing::TempDir;
using testing::TestGame;

// The cast goes to a reference, so a game built with other services throws std::bad_cast here. The
// result is a live view: it shows posts made after the call as well.
const ServiceRecord& record(TestGame& t) {
  return dynamic_cast<const RecordingServices&>(t.game().services).record();
}

// Levels 1 and 5 share a target of 1000 and five moves, so finish() can win or lose either one
// with the same two scores.
const char* kLevels =
    "[9999]\ncodec=visible\n"
    "[1]\nlevel_moves=5\nlevel_target_score=1000\n"
    "[5]\nlevel_moves=5\nlevel_target_score=1000\n";

// Plays level n to its end and runs until the panel has saved the results.
void finish(TestGame& t, int n, bool won) {
  // The score is set first: 1000 meets the target in kLevels and 10 misses it. Setting moves equal
  // to level_moves then uses up the level, so the panel opens on a settled result.
  t.play_level(n);
  increment_score_bar(t.game(), won ? 1000 : 10);
  t.state().moves = t.state().level_moves;
  ASSERT_TRUE(t.scenario().until_entities("exists", "lvl_over", 400));
  const auto* panel = static_cast<const LvlOver*>(t.scene().first(kind_lvl_over));
  // The panel appears before its results are in, so this polls for up to 400 more frames. A failed
  // ASSERT here leaves only this helper, and the calling test goes on.
  for (int i = 0; i < 400 && panel->results_in == 0; ++i) t.scenario().frames(1);
  ASSERT_EQ(panel->results_in, 1);
}

void sign_in(TestGame& t) {
  t.game().services.sign_in();
  // The answer to a sign-in request arrives kSignInFrames later, so signed_in() can't be checked
  // straight after the call.
  t.scenario().frames(RecordingServices::kSignInFrames);
  ASSERT_TRUE(t.game().services.signed_in());
}

TEST(Achievements, AFirstWinPostsTheFirstWinOnceAndAFailedLevelNothing) {
  TestGame t(41, kLevels);
  // Ten stars saved from levels 2 to 5, read as a launch reads them.
  for (const auto& [next, stars] : {std::pair{3, 3}, {4, 3}, {5, 3}, {6, 1}}) {
    // Each pair holds the level reached and the stars for the one before it: {3, 3} is level 2
    // with three stars, and 3 + 3 + 3 + 1 makes ten. Only the first entry names std::pair, which
    // fixes the element type for the bare braces after it.
    save_gamelevel_info(t.game(), next, stars);
  }
  load_gamelevel_info(t.game());
  sign_in(t);
  // The lost run comes after signing in, so the empty lists below are due to the loss and not to
  // an absent service.
  finish(t, 1, false);
  EXPECT_TRUE(record(t).achievements_posted.empty());
  EXPECT_TRUE(record(t).scores_posted.empty());
  finish(t, 1, true);
  // The comparison covers order too: 1 goes out before 19. The saved stars bring the 1; the replay
  // test below saves none and gets 19 without it.
  EXPECT_EQ(record(t).achievements_posted, (std::vector<int>{1, 19}));
  EXPECT_TRUE(achievement_attained(t.game(), 1));
  EXPECT_TRUE(achievement_attained(t.game(), 19));
  // This has to be compared before the next finish(), which plays the level again and changes the
  // state it reads.
  EXPECT_EQ(record(t).scores_posted, (std::vector<int64_t>{t.state().game_score}));
  finish(t, 1, true);
  // The second win adds neither number, since both are already marked as attained.
  EXPECT_EQ(record(t).achievements_posted, (std::vector<int>{1, 19}));
}

TEST(Achievements, AWinWhileTheServiceIsAwayIsMadeUpByTheNextOneAfterSigningIn) {
  TestGame t(42, kLevels);
  finish(t, 1, true);
  EXPECT_TRUE(record(t).achievements_posted.empty());
  EXPECT_TRUE(record(t).scores_posted.empty());
  // An unposted win must not be marked as attained, or the win after signing in would skip 19.
  EXPECT_FALSE(achievement_attained(t.game(), 19));
  // Stars from earlier wins the service never heard of.
  t.state().total_stars_attained = 30;
  save_game_settings(t.game());
  sign_in(t);
  finish(t, 1, true);
  const auto& posted = record(t).achievements_posted;
  // Only 19 is looked for, because the 30 stars set above can make other numbers due in the same
  // win.
  EXPECT_NE(std::find(posted.begin(), posted.end(), 19), posted.end());
  EXPECT_TRUE(achievement_attained(t.game(), 19));
}

TEST(Achievements, ReplayingALevelChecksTheHighestCompletedOne) {
  TestGame t(43, kLevels);
  sign_in(t);
  t.state().level = 17;  // level 16 is the highest completed
  save_game_settings(t.game());
  finish(t, 5, true);
  // Level 5 is the one played, yet 11 is posted for level 16, taken from the saved progress.
  EXPECT_EQ(record(t).achievements_posted, (std::vector<int>{19, 11}));
  finish(t, 5, true);
  // 19 is held back once attained, while 11 is sent again by each win, so the list grows from two
  // entries to three.
  EXPECT_EQ(record(t).achievements_posted, (std::vector<int>{19, 11, 11}));
}

TEST(Achievements, TheStarAndCityTablesPostWhatIsDueAndNeverTheUnusedNumbers) {
  TestGame t(44);
  sign_in(t);
  t.state().total_stars_attained = 500;
  // The check is called directly with a level number, so no level has to be played. With 500
  // stars, one call posts 1 to 9 together, then 19, then 17 for level 126.
  check_if_got_an_achievement(t.game(), 126);
  EXPECT_EQ(record(t).achievements_posted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 19, 17}));
  // None of these three levels has a number due, and what the first call posted isn't repeated, so
  // the size stays at 11.
  for (int level : {136, 0, 157}) check_if_got_an_achievement(t.game(), level);
  EXPECT_EQ(record(t).achievements_posted.size(), 11u);  // 10, 18 and 20 never
}

// The menu's buttons at their places in the bottom row.
constexpr double kRowY = 1175, kAchievementsX = 430, kLeaderboardX = 535, kCogX = 640;

// Counts over the whole record since launch, so the totals expected at the end of a test include
// its earlier taps.
int events_named(MenuGame& t, std::string_view action) {
  int n = 0;
  for (const AnalyticsRecord& a : t.services().analytics) n += a.action == action;
  return n;
}

TEST(GameServiceButtons, TheyShowOnlyWhileSwitchedOnAndSignInBeforeOpening) {
  TempDir dir;
  MenuGame t(dir.path());
  t.to_menu();
  EXPECT_FALSE(t.scene().first(kind_show_achievements)->visible);
  t.scenario().tap(kAchievementsX, kRowY);
  EXPECT_EQ(events_named(t, "User_clicked_show_achievements"), 0);

  t.state().GGS_enabled = 1;
  // The buttons take up the switch during a frame, so one has to run before visible is read.
  t.scenario().frames(1);
  ASSERT_TRUE(t.scene().first(kind_show_high_scores)->visible);
  // Not signed in, and the sign-ins refused: each button asks to sign in 35 frames after the
  // release, and opens nothing.
  ASSERT_TRUE(t.scenario().service("signin", "refuse"));
  for (const double x : {kAchievementsX, kLeaderboardX}) {
    const int before = t.services().sign_in_requests;
    t.scenario().tap(x, kRowY);
    // Frame 34 must still show the old count and frame 35 the new one, which pins the delay
    // exactly.
    t.scenario().frames(34);
    EXPECT_EQ(t.services().sign_in_requests, before);
    t.scenario().frames(1);
    EXPECT_EQ(t.services().sign_in_requests, before + 1);
    // Lets the refusal arrive before the next button is tried, so the two requests don't overlap.
    t.scenario().frames(RecordingServices::kSignInFrames);
    EXPECT_FALSE(t.services().signed_in);
  }
  EXPECT_TRUE(t.services().screens_opened.empty());
  ASSERT_TRUE(t.scenario().service("signin", "accept"));
  t.scenario().tap(kLeaderboardX, kRowY);
  // Covers the button's delay and then the service's answer. The successful sign-in doesn't open
  // the screen by itself; that takes another tap.
  t.scenario().frames(35 + RecordingServices::kSignInFrames);
  ASSERT_TRUE(t.services().signed_in);
  EXPECT_TRUE(t.services().screens_opened.empty());
  t.scenario().tap(kAchievementsX, kRowY);
  // Both taps come before the wait, so the two delays run side by side and the screens open in tap
  // order.
  t.scenario().tap(kLeaderboardX, kRowY);
  t.scenario().frames(35);
  EXPECT_EQ(t.services().screens_opened, (std::vector<std::string>{"achievements", "leaderboard"}));
  // Achievements was tapped once while refused and once signed in, making 2. The leaderboard had
  // one more tap for the accepted sign-in, making 3. The tap on the hidden button counts for
  // neither.
  EXPECT_EQ(events_named(t, "User_clicked_show_achievements"), 2);
  EXPECT_EQ(events_named(t, "User_clicked_show_highscores"), 3);
}

TEST(GameServiceButtons, UnderTheSettingsPanelOnlyTheEventIsSent) {
  TempDir dir;
  MenuGame t(dir.path());
  t.state().GGS_enabled = 1;
  // The switch is saved because launch() starts the game again from the same folder.
  save_game_settings(t.game());
  t.launch(dir.path());
  t.to_menu();
  t.scenario().tap(kCogX, kRowY);
  ASSERT_TRUE(t.scenario().until_entities("exists", "closesettings", 200));
  const int requests = t.services().sign_in_requests;
  t.scenario().tap(kLeaderboardX, kRowY);
  // Sixty frames outlast the 35-frame delay, so a request that was merely late would still be
  // caught.
  t.scenario().frames(60);
  EXPECT_EQ(events_named(t, "User_clicked_show_highscores"), 1);
  EXPECT_EQ(t.services().sign_in_requests, requests);
  EXPECT_TRUE(t.services().screens_opened.empty());
  EXPECT_EQ(t.scene().first(kind_show_high_scores)->alpha, 1);
}

TEST(GameServiceButtons, SignedInButUnavailableOpensNothing) {
  TempDir dir;
  MenuGame t(dir.path());
  t.to_menu();
  t.state().GGS_enabled = 1;
  t.game().services.sign_in();
  ASSERT_TRUE(t.scenario().service("available", "0"));
  t.scenario().frames(RecordingServices::kSignInFrames);
  // Taken after the direct sign_in() above, so that request isn't mistaken for one made by a
  // button.
  const int requests = t.services().sign_in_requests;
  t.scenario().tap(kAchievementsX, kRowY);
  t.scenario().tap(kLeaderboardX, kRowY);
  t.scenario().frames(40);
  EXPECT_TRUE(t.services().screens_opened.empty());
  // Being unavailable must not send the buttons back to asking for a sign-in either.
  EXPECT_EQ(t.services().sign_in_requests, requests);
}

TEST(Analytics, TheLaunchStartsItWithTheTrackingIdAndOneScreenView) {
  TempDir dir;
  MenuGame t(dir.path());
  ASSERT_FALSE(t.services().analytics.empty());
  EXPECT_EQ(t.services().analytics[0].kind, "screen");
  EXPECT_EQ(t.services().analytics[0].name, "GameStart");
  EXPECT_FALSE(t.services().analytics_tracking_id.empty());
  ASSERT_TRUE(t.scenario().platform("ios"));
  // Setup already ran at launch for the earlier platform, so it is run again to act on the new
  // one.
  setup_analytics(t.game());
  EXPECT_EQ(t.services().analytics_tracking_id, "");
}

}  // namespace
}  // namespace bonbonia
