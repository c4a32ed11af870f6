// What the end panel asks of the services: the interstitial rule, achievements and the
// leaderboard, sharing; and the coin counter's own count-in.
#include <gtest/gtest.h>

#include <set>

#include "level/display_coins.h"
#include "level_test_support.h"
#include "services/adverts.h"
#include "services/game_service.h"
#include "services/tweet.h"

namespace bonbonia {
namespace {

using testing::TestGame;

// The cast is to a reference, so it throws std::bad_cast if the game's services are not the
// recording kind.
const ServiceRecord& record(TestGame& t) {
  return dynamic_cast<const RecordingServices&>(t.game().services).record();
}

TEST(PanelServices, AnInterstitialIsDueAfterEvenLevelsFromFourAndOftenAfterForty) {
  TestGame t(21);
  const struct {
    int level;
    int debugmode;
    int due;
  } cases[] = {{1, 0, 0}, {3, 0, 0}, {4, 0, 1}, {5, 0, 0}, {40, 0, 1}, {4, 1, 0}};
  // Odd levels give 0 and even ones from 4 give 1, with 40 still certain. The two rows for level 4
  // differ in debugmode alone, which turns the advert off.
  for (const auto& c : cases) {
    t.state().current_level = c.level;
    t.state().debugmode = c.debugmode;
    EXPECT_EQ(okay_to_show_advert_in_level(t.game()), c.due) << c.level;
  }
  t.state().debugmode = 0;
  t.state().current_level = 42;
  std::set<int> answers;
  // Above 40 the answer varies from call to call. The set drops repeats, so 60 calls must have
  // given both 0 and 1.
  for (int i = 0; i < 60; ++i) answers.insert(okay_to_show_advert_in_level(t.game()));
  EXPECT_EQ(answers, (std::set<int>{0, 1}));
}

TEST(PanelServices, AchievementsArePostedOnceAndOnlyWhileTheServiceIsThere) {
  TestGame t(22);
  GameState& s = t.state();
  s.total_stars_attained = 12;
  check_if_got_an_achievement(t.game(), 16);
  EXPECT_TRUE(record(t).achievements_posted.empty());  // not signed in: nothing, nothing saved
  // Were 19 marked as attained here, the call after signing in would skip it and it would not be
  // posted.
  EXPECT_FALSE(achievement_attained(t.game(), 19));

  t.game().services.sign_in();
  // Signing in takes this many frames to finish; posting has to wait for it.
  t.scenario().frames(RecordingServices::kSignInFrames);
  check_if_got_an_achievement(t.game(), 16);
  EXPECT_EQ(record(t).achievements_posted, (std::vector<int>{1, 19, 11}));
  EXPECT_TRUE(achievement_attained(t.game(), 1));
  EXPECT_TRUE(achievement_attained(t.game(), 19));
  // Once saved, the star and first-win ones stay quiet; the city one is posted every time.
  check_if_got_an_achievement(t.game(), 16);
  EXPECT_EQ(record(t).achievements_posted, (std::vector<int>{1, 19, 11, 11}));

  update_achievements(t.game(), 21);  // no such achievement
  // The count stays at the 4 posts made so far.
  EXPECT_EQ(record(t).achievements_posted.size(), 4u);
  s.game_score = 4321;
  update_online_score(t.game());
  EXPECT_EQ(record(t).scores_posted, (std::vector<int64_t>{4321}));
}

TEST(PanelServices, AShareButtonSharesTheLevelWonOnce) {
  TestGame t(23);
  t.enter_level(1);
  auto& button = spawn<Tweet>(t.game(), 676, 1070);
  t.scenario().tap(676, 1070);
  // The second tap lands on the same button, which must ignore it: one share, and trigger stays at
  // 1.
  t.scenario().tap(676, 1070);
  ASSERT_EQ(record(t).shares.size(), 1u);
  EXPECT_NE(record(t).shares[0].text.find(" I just completed Level 1 of Bonbonia."),
            std::string::npos);
  EXPECT_EQ(record(t).shares[0].activity, 1);
  EXPECT_EQ(button.trigger, 1);
  EXPECT_EQ(button.frame, 1);
}

TEST(PanelServices, TheCoinCounterCountsARewardInOneCoinEveryFiveFrames) {
  TestGame t(24);
  t.enter_level(1);
  auto* counter = static_cast<DisplayCoins*>(t.scene().first(kind_display_coins));
  ASSERT_NE(counter, nullptr);
  EXPECT_LT(counter->y + counter->sprite()->height / 2.0, 215);  // in the top band
  t.state().coins = 7;
  counter->tmp_add = 3;
  // Timer 0 pays in the coins and tmp_add holds how many are still owed, so it is set first. From
  // 7 coins, frame 1 gives 8, frame 6 gives 9 and frame 11 gives 10, when tmp_add is down to 0.
  counter->set_timer(0, 1);
  counter->set_timer(5, 1);
  t.scenario().frames(1);
  EXPECT_EQ(t.state().coins, 8);
  t.scenario().frames(4);
  EXPECT_EQ(t.state().coins, 8);
  t.scenario().frames(1);
  EXPECT_EQ(t.state().coins, 9);
  // This runs on to frame 26, well past the third coin, to show that the count stops at 10.
  t.scenario().frames(20);
  EXPECT_EQ(t.state().coins, 10);
  EXPECT_EQ(counter->tmp_add, 0);
  EXPECT_GT(counter->xscale, 1);  // the pulse

  t.scenario().tap(counter->x, counter->y);
  // Calling back() on an empty vector is undefined, so the test stops here if nothing was logged.
  ASSERT_FALSE(record(t).analytics.empty());
  EXPECT_EQ(record(t).analytics.back().action, "Strange_user_clicked_coins");
}

}  // namespace
}  // namespace bonbonia
