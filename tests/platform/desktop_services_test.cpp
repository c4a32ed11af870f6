// The desktop's local services: what they keep in the data folder, what reaches the clipboard,
// when the adverts show, and how the overlay takes the pointer.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/sprites.h"
#include "engine/random.h"
#include "level/level_test_support.h"
#include "platform/desktop_overlay.h"
#include "platform/desktop_services.h"
#include "support/measured_layout.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

using testing::Measured;
using testing::TempDir;

// A fixed time in seconds that stands in for the real clock, so a test can move a launch by an
// exact number of hours.
constexpr int64_t kNow = 1'800'000'000;

DesktopServices::Options options_for(const std::string& folder,
                                     std::vector<std::string>* copied = nullptr,
                                     int64_t now = kNow) {
  DesktopServices::Options o;
  o.data_dir = folder;
  if (copied) o.copy = [copied](const std::string& text) { copied->push_back(text); };
  o.now = [now] { return now; };
  return o;
}

DesktopServices::Options options(const TempDir& dir, std::vector<std::string>* copied = nullptr,
                                 int64_t now = kNow) {
  return options_for(dir.path(), copied, now);
}

// Gives an empty list when the file cannot be opened, so a missing file shows up as a wrong line
// count.
std::vector<std::string> lines_of(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(DesktopServices, AchievementsAndTheBestScoreOutliveTheRun) {
  TempDir dir;
  {
    DesktopServices s(options(dir));
    s.post_achievement(19, "id");
    s.post_achievement(21, "id");  // none such: ignored
    s.post_score("board", 1500);
    s.post_score("board", 900);  // lower: the best stays
  }
  // The first service is destroyed by now, so whatever this one knows comes from the folder.
  DesktopServices again(options(dir));
  EXPECT_TRUE(again.attained(19));
  EXPECT_FALSE(again.attained(1));
  EXPECT_EQ(again.best_score(), 1500);
}

TEST(DesktopServices, AnalyticsAreAppendedAsJsonLines) {
  TempDir dir;
  for (int run = 0; run < 2; ++run) {
    DesktopServices s(options(dir));
    s.analytics_screen("GameStart");
    s.analytics_event("GameEvent", "Quit \"level\"");
  }
  // Two runs write two lines each, so four lines prove the second run appended. Index 3 is the
  // second run's event, and its inner quotes must survive the JSON escaping.
  const auto lines = lines_of(dir.path() + "/analytics.jsonl");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(nlohmann::json::parse(lines[0]),
            (nlohmann::json{{"kind", "screen"}, {"name", "GameStart"}}));
  EXPECT_EQ(nlohmann::json::parse(lines[3])["action"], "Quit \"level\"");
}

// A line cut short by an earlier build's kill stays a line of its own: the next one starts anew.
TEST(DesktopServices, AnAnalyticsLineCutShortIsNotJoinedToTheNext) {
  TempDir dir;
  dir.write("analytics.jsonl", "{\"kind\":\"scr");
  DesktopServices(options(dir)).analytics_screen("GameStart");
  const auto lines = lines_of(dir.path() + "/analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[1])["name"], "GameStart");
}

// Saves whatever it can for ever: a new best score, a reminder scheduled and cancelled, an
// analytics event. Says on `ready` when the first of each is whole.
[[noreturn]] void keep_services_busy(const std::string& folder, int ready) {
  DesktopServices s(options_for(folder));
  for (int64_t i = 1;; ++i) {
    s.post_score("board", i);
    NotificationRecord n;
    n.fire_in_minutes = 1440;
    n.title = "Bonbonia";
    n.message = "reminder " + std::to_string(i);
    n.data = "imback";
    s.schedule_notification(n);
    if (i % 2 == 0) s.cancel_notification(s.scheduled_notifications().front().id);
    s.analytics_event("GameEvent", "Event " + std::to_string(i));
    if (i == 1) {
      const char byte = 1;
      (void)!write(ready, &byte, 1);
    }
  }
}

// The service files were written in place: a kill in the middle left game_service.txt empty
// (its achievements and best score lost for good) and reminders.txt empty.
TEST(DesktopServices, AKillAtAnyMomentLeavesEveryServiceFileWhole) {
  TempDir dir;
  Random random(5);
  for (int run = 0; run < 100; ++run) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) keep_services_busy(dir.path(), ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, 5000)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    SCOPED_TRACE(run);
    const auto best = lines_of(dir.path() + "/game_service.txt");
    ASSERT_FALSE(best.empty());
    EXPECT_TRUE(best.back().starts_with("best ")) << best.back();
    const auto reminders = lines_of(dir.path() + "/reminders.txt");
    ASSERT_FALSE(reminders.empty());
    for (const std::string& r : reminders) {
      EXPECT_EQ(std::count(r.begin(), r.end(), '\t'), 3) << r;
    }
    for (const std::string& line : lines_of(dir.path() + "/analytics.jsonl")) {
      EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
    if (::testing::Test::HasFailure()) return;
  }
}

// A service file that is there but cannot be read (no regular file, or far larger than any the
// game writes) may hold what this run never saw: it is left as it is, and a FIFO is never
// waited on.
TEST(DesktopServices, AServiceFileThatCannotBeReadIsNeverWrittenOver) {
  for (const char* name : {"game_service.txt", "reminders.txt"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    const std::string path = dir.path() + "/" + name;
    const std::string large(Storage::kMostBytes + 1, '#');
    dir.write(name, large);
    {
      DesktopServices s(options(dir));
      s.post_achievement(5, "id");
      s.post_score("board", 7654321);
      NotificationRecord n;
      n.fire_in_minutes = 60;
      s.schedule_notification(n);
    }
    EXPECT_EQ(std::filesystem::file_size(path), large.size());
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    {
      DesktopServices s(options(dir));
      s.post_score("board", 7654321);
      NotificationRecord n;
      s.schedule_notification(n);
      s.analytics_event("GameEvent", "Quit_level");
    }
    EXPECT_TRUE(std::filesystem::is_fifo(path));
  }
  TempDir dir;
  ASSERT_EQ(mkfifo((dir.path() + "/analytics.jsonl").c_str(), 0600), 0);
  DesktopServices(options(dir)).analytics_event("GameEvent", "Quit_level");  // returns at once
}

TEST(DesktopServices, AShareCopiesTextAndLinkAndShowsTheToastForAWhile) {
  TempDir dir;
  std::vector<std::string> copied;
  DesktopServices s(options(dir, &copied));
  // Sets the current frame to 10, from which the toast's life is counted; it is already gone at
  // exactly 10 + kToastFrames.
  s.update(10);
  s.share("I won", "https://x.example", 1);
  EXPECT_EQ(copied, (std::vector<std::string>{"I won https://x.example"}));
  EXPECT_TRUE(s.toast_visible());
  s.update(10 + DesktopServices::kToastFrames);
  EXPECT_FALSE(s.toast_visible());
}

TEST(DesktopServices, ALaunchAfterADueReminderCountsAsOpeningIt) {
  TempDir dir;
  {
    DesktopServices s(options(dir));
    NotificationRecord n;
    // 1440 minutes are 24 hours, so the reminder falls due at kNow + 86400 seconds.
    n.fire_in_minutes = 1440;
    n.title = "Bonbonia";
    n.message = "Can you\tcomplete";
    n.data = "imback";
    s.schedule_notification(n);
  }
  // Before it is due it is still scheduled, and nothing was opened.
  {
    DesktopServices early(options(dir, nullptr, kNow + 3600));
    EXPECT_FALSE(early.next_event());
    const auto scheduled = early.scheduled_notifications();
    ASSERT_EQ(scheduled.size(), 1u);
    // One hour has passed, so 1440 - 60 = 1380 minutes remain: the time left is worked out from
    // the due time at each launch.
    EXPECT_EQ(scheduled[0].fire_in_minutes, 1380);
    // The tab in the message comes back as a space.
    EXPECT_EQ(scheduled[0].message, "Can you complete");
  }
  // Launched at the very second the reminder is due, which already counts as due.
  DesktopServices late(options(dir, nullptr, kNow + 24 * 3600));
  const auto opened = late.next_event();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->type, ServiceEvent::Type::notification);
  EXPECT_EQ(opened->data, "imback");
  EXPECT_TRUE(late.scheduled_notifications().empty());
  // It was used up: the next launch opens nothing.
  DesktopServices next(options(dir, nullptr, kNow + 25 * 3600));
  EXPECT_FALSE(next.next_event());
}

TEST(DesktopServices, AdvertsShowInAWindowUnlessSwitchedOffAndHeadlessOnlyOnAPhone) {
  TempDir dir;
  const struct {
    bool ads, headless;
    PlatformKind platform;
    bool visible;
  } cases[] = {
      {true, false, PlatformKind::other, true},    {false, false, PlatformKind::other, false},
      {true, true, PlatformKind::other, false},    {true, true, PlatformKind::android, true},
      {false, true, PlatformKind::android, false},
  };
  for (const auto& c : cases) {
    DesktopServices::Options o = options(dir);
    o.ads = c.ads;
    o.headless = c.headless;
    DesktopServices s(o);
    s.set_platform(c.platform);
    s.add_banner("unit", 6);
    s.update(RecordingServices::kBannerLoadFrames);
    EXPECT_EQ(s.banner_visible(), c.visible) << c.ads << c.headless;
    s.load_interstitial();
    s.update(RecordingServices::kBannerLoadFrames + RecordingServices::kInterstitialLoadFrames);
    EXPECT_EQ(s.interstitial_status(), c.visible ? "ready" : "none");
    s.show_interstitial();
    EXPECT_EQ(s.interstitial_up(), c.visible);
    EXPECT_EQ(s.record().interstitials_shown, c.visible ? 1 : 0);
  }
}

// The achievements and leaderboard screens close on their Close at the card's foot, a
// message box on its OK; until then they take every press and release.
TEST(DesktopOverlay, AScreenOrAMessageBoxTakesThePointerUntilItsButtonIsReleased) {
  struct Case {
    const char* what;
    void (*open)(DesktopServices&);
    InputEvent close;
  };
  const Case cases[] = {
      {"achievements",
       [](DesktopServices& s) { s.show_achievements_screen(); },
       {InputEvent::Type::release, 360, 1160}},
      {"leaderboard",
       [](DesktopServices& s) { s.show_leaderboard_screen(); },
       {InputEvent::Type::release, 360, 1160}},
      {"message box",
       [](DesktopServices& s) { s.message_box("Stars", "2"); },
       {InputEvent::Type::release, 360, 715}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    DesktopServices s(options(dir));
    DesktopOverlay overlay(s, OverlayFonts{});
    EXPECT_FALSE(overlay.take(c.close));  // nothing up: the game has it
    c.open(s);
    EXPECT_NE(s.screen(), DesktopServices::Screen::none);
    EXPECT_TRUE(overlay.take(InputEvent{InputEvent::Type::press, 360, 640}));
    EXPECT_TRUE(overlay.take(InputEvent{InputEvent::Type::release, 360, 640}));
    EXPECT_NE(s.screen(), DesktopServices::Screen::none);
    EXPECT_FALSE(overlay.take(InputEvent{InputEvent::Type::suspend, 0, 0}));
    EXPECT_TRUE(overlay.take(c.close));
    EXPECT_EQ(s.screen(), DesktopServices::Screen::none);
    EXPECT_FALSE(overlay.take(c.close));
  }
}

// Return, Space or Escape (a controller's A or B) press the card's one button; other keys and
// the window losing the focus are not its: the game's pause still hears the latter.
TEST(DesktopOverlay, TheKeysAndAControllerCloseAScreenOrAMessageBox) {
  const InputEvent closers[] = {
      {.type = InputEvent::Type::key, .key = InputEvent::Key::enter},
      {.type = InputEvent::Type::key, .key = InputEvent::Key::escape},
      {.type = InputEvent::Type::pad, .pad = InputEvent::Pad::a},
      {.type = InputEvent::Type::pad, .pad = InputEvent::Pad::b},
  };
  for (const InputEvent& close : closers) {
    TempDir dir;
    DesktopServices s(options(dir));
    DesktopOverlay overlay(s, OverlayFonts{});
    s.message_box("Stars", "2");
    EXPECT_TRUE(overlay.take({.type = InputEvent::Type::key, .key = InputEvent::Key::left}));
    EXPECT_FALSE(overlay.take({.type = InputEvent::Type::focus_lost}));
    EXPECT_NE(s.screen(), DesktopServices::Screen::none);
    EXPECT_TRUE(overlay.take(close));
    EXPECT_EQ(s.screen(), DesktopServices::Screen::none);
  }
}

// A message box is still recorded as the services' record lists them, and the box shows the
// last one asked for.
TEST(DesktopOverlay, AMessageBoxShowsItsTitleTextAndOk) {
  TempDir dir;
  DesktopServices s(options(dir));
  s.message_box("Stars", "1");
  s.message_box("Stars", "3");
  ASSERT_EQ(s.record().message_boxes.size(), 2u);
  EXPECT_EQ(s.message().text, "3");
  DesktopOverlay overlay(s, OverlayFonts{});
  testing::RecordingCanvas canvas;
  overlay.draw(canvas);
  EXPECT_TRUE(canvas.has_text("Stars"));
  EXPECT_TRUE(canvas.has_text("3"));
  EXPECT_TRUE(canvas.has_text("OK"));
}

// Every achievement has its title, what earns it and its state, in rows that stay apart on
// the card's face, under the title on its ribbon.
TEST_F(Measured, TheAchievementsScreenDescribesEveryEntryInRowsOnItsCard) {
  TempDir dir;
  DesktopServices s(options(dir));
  s.post_achievement(19, "first win");
  s.show_achievements_screen();
  const DesktopOverlay overlay(
      s, OverlayFonts{font_small, font_medium, font_large, font_my_font},
      OverlayPictures{&sprites::service_panel, &sprites::message_box,
                      &sprites::message_end_level_header, &sprites::end_of_level_button,
                      &sprites::star_score});
  overlay.draw(canvas());
  const std::vector<testing::TextBox> texts = canvas().boxes;
  ASSERT_EQ(texts.size(), 1 + 20 * 3 + 1u);  // the title, three texts a row, Close
  for (const auto& t : texts) EXPECT_FALSE(t.text.empty());
  testing::expect_apart(texts);
  Box card, ribbon;
  for (const auto& p : canvas().pictures) {
    if (p.text == "service_panel") card = p.box;
    if (p.text == "messageendlevel_header") ribbon = p.box;
  }
  EXPECT_EQ(texts.front().text, "ACHIEVEMENTS");
  EXPECT_TRUE(testing::inside(texts.front().box, ribbon));
  const Box face{card.left + 34, card.top + 34, card.right - 34, card.bottom - 34};
  testing::expect_inside(std::vector(texts.begin() + 1, texts.end()), face);
  EXPECT_EQ(
      std::count_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "Attained"; }),
      1);
}

}  // namespace
}  // namespace bonbonia
