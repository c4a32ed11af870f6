// Share bonuses on the main menu and the end panel, and the daily reminder with its bonus.
#include <gtest/gtest.h>

#include <string>

#include "data/saved_progress.h"
#include "data/scrambler.h"
#include "engine/ini_file.h"
#include "level/display_coins.h"
#include "level/lvl_over.h"
#include "menus/menu_game.h"
#include "scoring/score_bar.h"
#include "services/share_button.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

using testing::MenuGame;
using testing::TempDir;
using testing::TestGame;

// Returns a live view of the recorded calls, so a reference kept by a test follows later changes.
const ServiceRecord& record(Game& g) {
  return dynamic_cast<const RecordingServices&>(g.services).record();
}

// Reads the stored file anew on each call, so it gives the balance a restart would find, not the
// one in memory. The value is stored scrambled and has to be decrypted before it is parsed; a
// missing entry counts as 0.
int saved_coins(Game& g) {
  const IniFile file(g.storage, kSettingsFile);
  const std::string stored = file.read_text(kSettingsSection, "coins", "");
  return stored.empty() ? 0 : std::stoi(decrypt(stored));
}

constexpr double kTweetX = 70, kRowY = 1175;
// Frames between tapping a share button and the bonus being paid.
constexpr int kPayAfter = 30;
constexpr int kCountIn = 2 * 5;  // two coins, one every 5 frames

TEST(MenuShare, PaysTwoCoinsOnceAndAgainOnlyAfterFiftySeconds) {
  TempDir dir;
  MenuGame t(dir.path());
  t.state().coins = 100;
  // The 100 coins must be saved before launch(), which starts again from the folder and would
  // otherwise lose them.
  save_coins(t.game(), 0);
  t.launch(dir.path());
  t.to_menu();
  t.scenario().tap(kTweetX, kRowY);
  // Noted right after the tap, as the lock is timed from the first use and not from the payment.
  const int64_t used_at = t.game().frame();
  ASSERT_EQ(t.services().shares.size(), 1u);
  EXPECT_EQ(t.services().shares[0].text,
            "@BonboniaGame I am on Level 1 of Bonbonia. Can you beat me?");
  EXPECT_EQ(t.services().shares[0].link, "https://bonbonia.example/store");
  EXPECT_EQ(t.services().shares[0].activity, 1);
  // After 29 frames the saved balance must be untouched; the 30th pays.
  t.scenario().frames(kPayAfter - 1);
  EXPECT_EQ(saved_coins(t.game()), 100);
  t.scenario().frames(1);
  EXPECT_EQ(saved_coins(t.game()), 102);  // saved at once, counted in on screen after
  t.scenario().frames(kCountIn);
  EXPECT_EQ(t.state().coins, 102);
  // Locked: a second share within 50 seconds neither shares nor pays.
  t.scenario().tap(kTweetX, kRowY);
  // Long enough for a payment and its count-in, so a wrongly accepted share would show in the
  // balance.
  t.scenario().frames(kPayAfter + kCountIn);
  EXPECT_EQ(t.services().shares.size(), 1u);
  EXPECT_EQ(t.state().coins, 102);
  // 3000 frames after the first use it works again.
  t.scenario().frames(static_cast<int>(used_at + 3000 - t.game().frame()));
  // A trigger of 0 means the button is unlocked, checked before the tap that depends on it.
  EXPECT_EQ(static_cast<ShareButton*>(t.scene().first(kind_tweet))->trigger, 0);
  t.scenario().tap(kTweetX, kRowY);
  t.scenario().frames(kPayAfter + kCountIn);
  EXPECT_EQ(t.services().shares.size(), 2u);
  EXPECT_EQ(t.state().coins, 104);
  // The balance survives a restart unchanged.
  t.launch(dir.path());
  EXPECT_EQ(t.state().coins, 104);
}

TEST(PanelShare, TheTwoButtonsPayFourInAllAndTheSavedBalanceMatchesTheShownOne) {
  TestGame t(51, "[9999]\ncodec=visible\n[1]\nlevel_moves=5\nlevel_target_score=1000\n");
  t.play_level(1);
  increment_score_bar(t.game(), 1000);
  t.state().moves = t.state().level_moves;
  ASSERT_TRUE(t.scenario().until_entities("exists", "tweet", 400));
  const auto* panel = static_cast<const LvlOver*>(t.scene().first(kind_lvl_over));
  const auto* counter = static_cast<const DisplayCoins*>(t.scene().first(kind_display_coins));
  // Winning pays coins too, so this waits until the results are in, no coin is in flight and the
  // counter has nothing left to add. Otherwise the level's own coins would be mixed into the share
  // bonus.
  for (int i = 0; i < 600 && (panel->results_in == 0 || t.scene().count(kind_coin_scored) > 0 ||
                              counter->tmp_add > 0);
       ++i) {
    t.scenario().frames(1);
  }
  const int before = t.state().coins;
  // The saved and shown balances must agree before the shares, or the comparison at the end would
  // prove nothing.
  ASSERT_EQ(saved_coins(t.game()), before);
  const Entity* tw = t.scene().first(kind_tweet);
  const Entity* fb = t.scene().first(kind_facebook);
  // The second bonus comes while the first is still counting in.
  t.scenario().tap(tw->x, tw->y);
  t.scenario().tap(fb->x, fb->y);
  // The second tap on each button falls within its lock, so four taps make two shares and pay 2 +
  // 2 coins.
  t.scenario().tap(tw->x, tw->y);
  t.scenario().tap(fb->x, fb->y);
  // Thirty frames until payment and 2 * 10 for both bonuses to count in, 50 in all.
  t.scenario().frames(kPayAfter + 2 * kCountIn);
  ASSERT_EQ(record(t.game()).shares.size(), 2u);
  EXPECT_EQ(record(t.game()).shares[0].text, "@BonboniaGame I just completed Level 1 of Bonbonia.");
  EXPECT_EQ(record(t.game()).shares[1].activity, 0);
  EXPECT_EQ(t.state().coins, before + 4);
  EXPECT_EQ(saved_coins(t.game()), before + 4);
}

TEST(Reminder, ComingBackFromTheBackgroundMovesTheOneReminderADayAhead) {
  TestGame t(52);
  t.scenario().frames(30);
  // Kept as a reference on purpose: the checks below see reminders being cancelled and added
  // without fetching the list again.
  const auto& scheduled = record(t.game()).notifications;
  ASSERT_EQ(scheduled.size(), 1u);
  // 24 * 60 minutes, one day.
  EXPECT_EQ(scheduled[0].fire_in_minutes, 1440);
  EXPECT_EQ(scheduled[0].title, "Bonbonia");
  EXPECT_EQ(scheduled[0].message, "Can you complete Level 1 and get a BONUS 10 Coins");
  EXPECT_EQ(scheduled[0].data, "imback");
  // Copied, because the entry itself is removed when the reminder is cancelled.
  const int first_id = scheduled[0].id;
  // Twice in a row: still one reminder, the newest.
  ASSERT_TRUE(t.scenario().service("background", ""));
  // Five frames are fewer than the 30 a new reminder takes, so the second return arrives while the
  // first one's reminder is still pending.
  t.scenario().frames(5);
  ASSERT_TRUE(t.scenario().service("background", ""));
  t.scenario().frames(1);
  EXPECT_TRUE(scheduled.empty());  // cancelled
  // With the single frame above this makes 30 since the second return, when the new reminder is
  // due.
  t.scenario().frames(29);
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_GT(scheduled[0].id, first_id);
  // If the first return had left its own pending reminder behind, it would turn up here as a
  // second entry.
  t.scenario().frames(100);
  EXPECT_EQ(scheduled.size(), 1u);
}

TEST(Reminder, OpeningTheGameFromItPaysTenCoinsOnTheMenu) {
  TestGame t(53);
  t.state().coins = 20;
  save_coins(t.game(), 0);
  t.enter_level(1);
  // A notification with other data must leave the player in the level; only "imback" leads to the
  // menu and the bonus.
  ASSERT_TRUE(t.scenario().service("open-notification", "someone-elses"));
  t.scenario().frames(2);
  EXPECT_EQ(t.game().scene_name(), "level1_room");

  ASSERT_TRUE(t.scenario().service("open-notification", "imback"));
  t.scenario().frames(1);
  const auto& analytics = record(t.game()).analytics;
  EXPECT_EQ(analytics.back().action, "Click_push_notification");
  EXPECT_EQ(analytics.back().category, "GameEvent");
  ASSERT_TRUE(t.scenario().until_entities("scene", "menu_room", 5));
  // Ten coins count in at one every 5 frames, which takes 50; the other 60 leave time for the
  // count to begin.
  t.scenario().frames(60 + 10 * 5);
  EXPECT_EQ(t.state().coins, 30);
  EXPECT_EQ(saved_coins(t.game()), 30);
  // Opening the game from the reminder must not leave a second one scheduled.
  EXPECT_EQ(record(t.game()).notifications.size(), 1u);
}

TEST(ServiceScript, BadServiceCommandsAreScriptErrors) {
  TestGame t(54);
  std::ostringstream errors;
  // Each line runs as a script of its own, so each has to fail by itself. They include a missing
  // argument, a surplus one, an unknown command and a value out of range.
  for (const char* line :
       {"service interstitial maybe", "service signin", "service banner", "service background now",
        "service teleport", "service available 2", "service open-notification"}) {
    EXPECT_EQ(t.scenario().run_script(line, "s.txt", errors), 2) << line;
  }
  // Valid words for two of the same commands return 0, so the failures above come from the
  // arguments and not from the commands.
  EXPECT_EQ(t.scenario().run_script("service signin refuse\nservice interstitial fail\n", "s.txt",
                                    errors),
            0);
}

}  // namespace
}  // namespace bonbonia
