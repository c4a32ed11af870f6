// The desktop's local services: what they keep in the data folder, what reaches the clipboard,
// when the adverts show, and how the overlay takes the pointer.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/random.h"
#include "platform/desktop_overlay.h"
#include "platform/desktop_services.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

using testing::TempDir;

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
    EXPECT_EQ(scheduled[0].fire_in_minutes, 1380);
    EXPECT_EQ(scheduled[0].message, "Can you complete");
  }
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
    s.show_interstitial();
    EXPECT_EQ(s.interstitial_up(), c.visible);
  }
}

TEST(DesktopOverlay, ACardTakesThePointerUntilItsCloseButtonIsReleased) {
  TempDir dir;
  DesktopServices s(options(dir));
  DesktopOverlay overlay(s, OverlayFonts{});
  const InputEvent in_close{InputEvent::Type::release, 360, 1100};
  EXPECT_FALSE(overlay.take(in_close));  // nothing up: the game has it
  s.show_achievements_screen();
  EXPECT_TRUE(overlay.take(InputEvent{InputEvent::Type::release, 360, 640}));
  EXPECT_EQ(s.screen(), DesktopServices::Screen::achievements);
  EXPECT_FALSE(overlay.take(InputEvent{InputEvent::Type::suspend, 0, 0}));
  EXPECT_TRUE(overlay.take(in_close));
  EXPECT_EQ(s.screen(), DesktopServices::Screen::none);
  EXPECT_FALSE(overlay.take(in_close));
}

}  // namespace
}  // namespace bonbonia
