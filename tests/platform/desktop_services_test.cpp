// The desktop's local services: what they keep in the data folder, what reaches the clipboard,
// when the adverts show, and how the overlay takes the pointer.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/desktop_overlay.h"
#include "platform/desktop_services.h"
#include "support/test_game.h"

namespace bonbonia {
namespace {

using testing::TempDir;

constexpr int64_t kNow = 1'800'000'000;

DesktopServices::Options options(const TempDir& dir, std::vector<std::string>* copied = nullptr,
                                 int64_t now = kNow) {
  DesktopServices::Options o;
  o.data_dir = dir.path();
  if (copied) o.copy = [copied](const std::string& text) { copied->push_back(text); };
  o.now = [now] { return now; };
  return o;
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
    EXPECT_EQ(s.interstitial_status(), c.visible ? "ready" : "none");
    s.show_interstitial();
    EXPECT_EQ(s.interstitial_up(), c.visible);
    EXPECT_EQ(s.record().interstitials_shown, c.visible ? 1 : 0);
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
