// The advert policy against a service layer that answers a few frames later: which wins bring
// an interstitial, how long the end panel's button waits for it, and where the level-start
// rules put the banner and the level's settings button.
#include <gtest/gtest.h>

#include <string>

#include "core/kinds.h"
#include "level/lvl_over.h"
#include "menus/settings.h"
#include "scenes/game_wiring.h"
#include "scoring/score_bar.h"
#include "services/adverts.h"
#include "services/build_settings.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

using testing::TestGame;

// The cast is to a reference, so a game running on another service layer throws std::bad_cast here
// instead of giving a null.
const ServiceRecord& record(TestGame& t) {
  return dynamic_cast<const RecordingServices&>(t.game().services).record();
}

// Each listed level gets 5 moves and a target of 1000, which finish_and_tap relies on: its award
// of 1000 reaches the target and its award of 10 falls short.
std::string moves_levels(std::initializer_list<int> levels) {
  std::string text = "[9999]\ncodec=visible\n";
  for (int n : levels) {
    text += "[" + std::to_string(n) + "]\nlevel_moves=5\nlevel_target_score=1000\n";
  }
  return text;
}

// acts_after stays -1 if no new scene begins within the frames finish_and_tap waits, so a button
// that never acts fails the comparison instead of hanging the test.
struct Tapped {
  int acts_after = -1;        // frames from the release to the button's going on
  std::string status_at_tap;  // the interstitial's
};

// Plays level n to its end, won or lost, and taps the end panel's button once the results are
// in; the button acts in the frame before the next scene's first.
Tapped finish_and_tap(TestGame& t, int n, bool won) {
  t.play_level(n);
  increment_score_bar(t.game(), won ? 1000 : 10);
  // Using up the moves is what ends the level. The award comes before it with no frame between, so
  // the level is judged with the score already in.
  t.state().moves = t.state().level_moves;
  EXPECT_TRUE(t.scenario().until_entities("exists", "lvl_over", 400));
  auto* panel = static_cast<LvlOver*>(t.scene().first(kind_lvl_over));
  // The button is tapped only once the results are in and the last scored coin has gone. The limit
  // of 600 frames keeps a panel that never finishes from looping for ever.
  for (int i = 0; i < 600 && (panel->results_in == 0 || t.scene().count(kind_coin_scored) > 0);
       ++i) {
    t.scenario().frames(1);
  }
  const Entity* button = t.scene().first(kind_end_of_level_button);
  Tapped out;
  out.status_at_tap = std::string(t.game().services.interstitial_status());
  t.scenario().tap(button->x, button->y);
  // The next scene's first frame comes one after the button acts, and waited starts at 0 for the
  // first frame run here, so the two offsets cancel: a scene that starts in the second frame gives
  // 1.
  for (int waited = 0; waited <= 400; ++waited) {
    t.scenario().frames(1);
    if (t.game().scene_frame() == 1) {
      out.acts_after = waited;
      break;
    }
  }
  return out;
}

TEST(Interstitials, OnlyEvenWinsFromFourBringOneAndTheButtonWaitsForIt) {
  const struct {
    int level;
    bool won;
    int debugmode;
    int shown;
    int acts_after;  // frames from the release
  } cases[] = {
      {3, true, 0, 0, 1}, {4, true, 0, 1, 120}, {5, true, 0, 0, 1},
      {7, true, 0, 0, 1}, {4, false, 0, 0, 1},  {4, true, 1, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << (c.won ? " won" : " lost")
                                      << ", debugmode " << c.debugmode);
    TestGame t(31, moves_levels({3, 4, 5, 7}));
    // The platform is set before the level starts, because the interstitial is asked for at the
    // level's start and only on a phone.
    ASSERT_TRUE(t.scenario().platform("android"));
    t.state().debugmode = c.debugmode;
    const Tapped tapped = finish_and_tap(t, c.level, c.won);
    EXPECT_EQ(tapped.acts_after, c.acts_after);
    // The status is ready after odd wins and losses too: the request does not depend on the
    // result, and whether to show the advert is decided only after the level's end.
    EXPECT_EQ(tapped.status_at_tap, c.debugmode == 1 ? "none" : "ready");
    EXPECT_EQ(record(t).interstitials_shown, c.shown);
    // Every level start asks for one, the next one's too, except in developer mode.
    EXPECT_EQ(record(t).interstitial_requests, c.debugmode == 1 ? 0 : 2);
  }
}

TEST(Interstitials, OneNotLoadedInTimeOrFailedIsSkippedAndOffAPhoneNoneIsAsked) {
  for (const char* outcome : {"notready", "fail"}) {
    TestGame t(32, moves_levels({4}));
    ASSERT_TRUE(t.scenario().platform("ios"));
    ASSERT_TRUE(t.scenario().service("interstitial", outcome));
    const Tapped tapped = finish_and_tap(t, 4, true);
    // The same winning level 4 waits 120 frames when its advert is ready; with nothing to show,
    // the button goes on at once.
    EXPECT_EQ(tapped.acts_after, 1);
    EXPECT_EQ(tapped.status_at_tap, outcome);
    EXPECT_EQ(record(t).interstitials_shown, 0);
  }
  // No platform is set this time, so the level starts without a request and the win has no advert
  // to wait for.
  TestGame t(33, moves_levels({4}));
  EXPECT_EQ(finish_and_tap(t, 4, true).acts_after, 1);
  EXPECT_EQ(record(t).interstitial_requests, 0);
}

TEST(Interstitials, TheLoadEndsSixtyFramesAfterTheStartPanelAsks) {
  TestGame t(34, moves_levels({4}));
  ASSERT_TRUE(t.scenario().platform("android"));
  ASSERT_TRUE(t.scenario().level(4));
  // The request has already gone out when level() returns, so the load is counted from here; the
  // two checks below pin its end to a single frame.
  EXPECT_EQ(record(t).interstitial_status, "loading");
  t.scenario().frames(RecordingServices::kInterstitialLoadFrames - 1);
  EXPECT_EQ(record(t).interstitial_status, "loading");
  t.scenario().frames(1);
  EXPECT_EQ(record(t).interstitial_status, "ready");
}

// One level per rule of the start table, plus a limit of exactly 0 that no rule takes.
TEST(LevelStartAdverts, EachRulePlacesTheSettingsButtonAndDecidesTheBanner) {
  // A limit of -1 means the level has none of that kind. pos is 0 with moves only, 1 with time
  // only and 2 with both, where the button stays put; -99 is the value left when no rule applies.
  // Crates keep the banner away, and so do two limits above 0. The rule number only labels the
  // trace, and x and y are read only when moved is true.
  const struct {
    int rule;
    int time, moves;
    bool crates;
    bool moved;
    double x, y;
    int pos;
    bool banner;  // up after the start decision
  } cases[] = {
      {1, 60, 20, true, false, 0, 0, 2, false},   {2, 60, -1, true, true, 670, 50, 1, false},
      {3, 60, 20, false, false, 0, 0, 2, false},  {4, -1, 20, true, true, 50, 50, 0, false},
      {5, 60, -1, false, true, 670, 50, 1, true}, {6, -1, 20, false, true, 50, 50, 0, true},
      {7, -1, 0, false, true, 50, 50, 0, true},   {7, -1, 0, true, true, 50, 50, 0, false},
      {8, 0, -1, true, true, 670, 50, 1, false},  {0, 0, 0, false, false, 0, 0, -99, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rule " << c.rule << ", time " << c.time << ", moves "
                                      << c.moves << (c.crates ? ", crates" : ""));
    std::string level = "[9999]\ncodec=visible\n[20]\nlevel_target_score=1000\n";
    level +=
        "level_time=" + std::to_string(c.time) + "\nlevel_moves=" + std::to_string(c.moves) + "\n";
    if (c.crates) level += "level_max_crates=3\n";
    TestGame t(35, level);
    ASSERT_TRUE(t.scenario().level(20));
    const Entity* button = t.scene().first(kind_settings);
    // Taken before the start decision moves the button, as the rows with moved false compare
    // against the place it had on arrival.
    const double x0 = button->x, y0 = button->y;
    // The start decision falls in the second frame of the level.
    t.scenario().frames(2);
    const auto* s = static_cast<const Settings*>(button);
    EXPECT_EQ(s->pos, c.pos);
    EXPECT_EQ(s->x, c.moved ? c.x : x0);
    EXPECT_EQ(s->y, c.moved ? c.y : y0);
    EXPECT_EQ(record(t).banner_shown, c.banner);
    if (c.banner) {
      // This is the place given when the banner is added; the load result places it anew later.
      EXPECT_EQ(record(t).banner_x, 200);
      EXPECT_EQ(record(t).banner_y, 1230);
    }
  }
}

TEST(LevelStartAdverts, BothLimitsWithoutObstaclesAddAndRemoveTheBannerInOneFrame) {
  TestGame t(36, "[9999]\ncodec=visible\n[20]\nlevel_time=60\nlevel_moves=20\n");
  ASSERT_TRUE(t.scenario().level(20));
  t.scenario().frames(1);
  EXPECT_EQ(record(t).banners_added, 0);
  t.scenario().frames(1);  // the start decision's frame
  // The count has gone up while the banner is already down, so both the add and the removal
  // happened in this one frame.
  EXPECT_EQ(record(t).banners_added, 1);
  EXPECT_FALSE(record(t).banner_shown);
  // Its load never ends, so nothing is ever placed on screen.
  t.scenario().frames(RecordingServices::kBannerLoadFrames + 5);
  EXPECT_FALSE(record(t).banner_loaded);
  EXPECT_FALSE(record(t).banner_shown);
}

TEST(LevelStartAdverts, TheHelpCardTakesTheBannerAwayAndBringsItBackUnlessBothLimits) {
  for (const bool both : {false, true}) {
    SCOPED_TRACE(both ? "time and moves" : "moves only");
    // The crates are what bring up the help card this test waits for.
    std::string level = "[9999]\ncodec=visible\n[20]\nlevel_moves=20\nlevel_max_crates=3\n";
    if (both) level += "level_time=60\n";
    TestGame t(37, level);
    ASSERT_TRUE(t.scenario().level(20));
    ASSERT_TRUE(t.scenario().until_entities("exists", "specials_info", 200));
    EXPECT_FALSE(record(t).banner_shown);
    ASSERT_TRUE(t.scenario().start());
    ASSERT_TRUE(t.scenario().until_entities("gone", "specials_info", 600));
    EXPECT_EQ(record(t).banner_shown, !both);
    // With both limits the banner stays away after the card has gone, so there is no load to wait
    // for.
    if (both) continue;
    // The load result puts it at the bottom centre of the display.
    t.scenario().frames(RecordingServices::kBannerLoadFrames);
    EXPECT_TRUE(record(t).banner_loaded);
    EXPECT_EQ(record(t).banner_x, (720 - RecordingServices::kBannerWidth) / 2);
    EXPECT_EQ(record(t).banner_y, 1280 - RecordingServices::kBannerHeight);
  }
}

TEST(LevelStartAdverts, DeveloperModeAddsNoBannerButStillRemovesOne) {
  TestGame t(38, "[9999]\ncodec=visible\n[20]\nlevel_moves=20\n");
  show_my_banner(t.game(), "top-middle", "banner");
  EXPECT_EQ(record(t).banner_x, 200);
  EXPECT_EQ(record(t).banner_y, 0);
  show_my_banner(t.game(), "top-left", "banner");
  EXPECT_EQ(record(t).banner_x, 0);
  t.state().debugmode = 1;
  show_my_banner(t.game(), "bottom-middle", "banner");
  show_end_level_ads(t.game());
  // Only the two calls made before debugmode was set have added a banner; the call for
  // bottom-middle and the end-of-level adverts added none.
  EXPECT_EQ(record(t).banners_added, 2);
  remove_my_banner(t.game());
  EXPECT_FALSE(record(t).banner_shown);
  t.scenario().level(20);
  t.scenario().frames(3);
  EXPECT_EQ(record(t).banners_added, 2);
  // A level with moves only would give pos 0, so the start rules as a whole are passed over in
  // developer mode, the button's placing included.
  EXPECT_EQ(static_cast<const Settings*>(t.scene().first(kind_settings))->pos, -99);
}

TEST(LevelStartAdverts, ABannerThatFailsToLoadStaysUnplacedUntilTheNextAdd) {
  TestGame t(39, "[9999]\ncodec=visible\n[20]\nlevel_moves=20\n");
  ASSERT_TRUE(t.scenario().service("banner", "fail"));
  ASSERT_TRUE(t.scenario().level(20));
  t.scenario().frames(2 + RecordingServices::kBannerLoadFrames);
  // banner_shown tells that a banner was added and not removed, not that it can be seen: it stays
  // true although the load failed.
  EXPECT_TRUE(record(t).banner_shown);
  EXPECT_FALSE(record(t).banner_loaded);
  EXPECT_EQ(record(t).banners_added, 1);  // no retry
}

TEST(ControlAdverts, StartsTheServiceWithThePlatformsUnitsAndLivesThroughTheRun) {
  for (const PlatformKind platform : {PlatformKind::ios, PlatformKind::android}) {
    testing::TempDir dir;
    SilentAudio audio;
    RecordingServices services;
    services.set_platform(platform);
    GameConfig config;
    config.seed = 1;
    config.asset_dir = BONBONIA_ASSET_DIR;
    config.data_dir = dir.path();
    // The game is built by hand because the platform has to be set on the services before the
    // constructor runs; the identifiers are checked below without a single frame played. The
    // folder, audio and services are declared first so that they outlive the game using them.
    Game game(game_wiring(), config, audio, &services);
    const bool ios = platform == PlatformKind::ios;
    // The comparison includes the order: Android passes the publisher before the interstitial,
    // while iOS passes the interstitial alone. The banner's unit goes into the game's state
    // instead.
    const std::vector<std::string> ids =
        ios ? std::vector<std::string>{std::string(build_settings::kIosInterstitial)}
            : std::vector<std::string>{std::string(build_settings::kAdsPublisher),
                                       std::string(build_settings::kAndroidInterstitial)};
    EXPECT_EQ(services.record().advert_identifiers, ids);
    EXPECT_EQ(game.state.bannerId,
              ios ? build_settings::kIosBanner : build_settings::kAndroidBanner);
    const EntityId controller = game.scene().first(kind_control_adverts)->id();
    Scenario scenario(game);
    ASSERT_TRUE(scenario.level(1));
    game.goto_scene("menu_room");
    ASSERT_TRUE(scenario.until_entities("scene", "menu_room", 5));
    ASSERT_NE(game.scene().first(kind_control_adverts), nullptr);
    // An equal id shows that the controller itself came through the level and back, and was not
    // made again by the menu.
    EXPECT_EQ(game.scene().first(kind_control_adverts)->id(), controller);
    EXPECT_EQ(game.scene().count(kind_push_notifications), 1);
  }
}

}  // namespace
}  // namespace bonbonia
