#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bonbonia {

// The kind of device the game runs on, as the advert and game-service rules ask it.
enum class PlatformKind { ios, android, other };

std::string_view platform_kind_name(PlatformKind kind);

// One analytics call: a screen view ("screen", name) or an event ("event", category, action).
struct AnalyticsRecord {
  std::string kind;
  std::string name;
  std::string category;
  std::string action;
};

// One post to the share sheet.
struct ShareRecord {
  std::string text;
  std::string link;
  int activity = 0;  // which share button asked
};

// One local notification scheduled now.
struct NotificationRecord {
  int fire_in_minutes = 0;
  std::string title;
  std::string message;
  std::string data;
};

// The outside services the game calls: adverts, the online game service, analytics, the share
// sheet, local notifications, the platform kind and a plain message box. A phone has real ones;
// the desktop and the tests have local layers. Results come back on the frame loop, never in
// the middle of the caller's handler.
class Services {
 public:
  virtual ~Services() = default;

  // Called once a frame by the game, before the entities' timers, so that answers that have
  // come in are seen by the frame.
  virtual void update(int64_t frame) { (void)frame; }

  virtual PlatformKind platform() const = 0;

  // Online game service.
  virtual void sign_in() = 0;
  virtual void sign_out() = 0;
  virtual bool signed_in() const = 0;
  virtual bool game_service_available() const = 0;
  virtual void post_achievement(int number) = 0;
  virtual void post_score(int64_t score) = 0;

  // Analytics.
  virtual void analytics_screen(std::string_view name) = 0;
  virtual void analytics_event(std::string_view category, std::string_view action) = 0;

  // Adverts. Interstitial status: "none", "loading", "ready", "notready" or "fail".
  virtual void add_banner(double x, double y) = 0;
  virtual void remove_banner() = 0;
  virtual void load_interstitial() = 0;
  virtual std::string_view interstitial_status() const = 0;
  virtual void show_interstitial() = 0;

  // Share sheet and reminders.
  virtual void share(std::string_view text, std::string_view link, int activity) = 0;
  virtual void schedule_notification(const NotificationRecord& n) = 0;
  virtual void cancel_notifications() = 0;

  virtual void message_box(std::string_view title, std::string_view text) = 0;
};

// What a recording service layer was asked and answered since launch, in order.
struct ServiceRecord {
  PlatformKind platform = PlatformKind::other;
  bool signed_in = false;
  bool banner_shown = false;
  double banner_x = 0;
  double banner_y = 0;
  std::string interstitial_status = "none";
  int interstitials_shown = 0;
  std::vector<int> achievements_posted;
  std::vector<int64_t> scores_posted;
  std::vector<AnalyticsRecord> analytics;
  std::vector<ShareRecord> shares;
  std::vector<NotificationRecord> notifications;  // scheduled now
  std::vector<std::string> message_boxes;
};

// A service layer that answers at once and keeps a record of every call: the tests' and
// headless runs' double until the platform layers answer as a phone's would.
class RecordingServices : public Services {
 public:
  const ServiceRecord& record() const { return record_; }
  void set_platform(PlatformKind kind) { record_.platform = kind; }

  PlatformKind platform() const override { return record_.platform; }
  void sign_in() override { record_.signed_in = true; }
  void sign_out() override { record_.signed_in = false; }
  bool signed_in() const override { return record_.signed_in; }
  bool game_service_available() const override { return record_.signed_in; }
  void post_achievement(int number) override;
  void post_score(int64_t score) override;
  void analytics_screen(std::string_view name) override;
  void analytics_event(std::string_view category, std::string_view action) override;
  void add_banner(double x, double y) override;
  void remove_banner() override { record_.banner_shown = false; }
  void load_interstitial() override { record_.interstitial_status = "ready"; }
  std::string_view interstitial_status() const override { return record_.interstitial_status; }
  void show_interstitial() override;
  void share(std::string_view text, std::string_view link, int activity) override;
  void schedule_notification(const NotificationRecord& n) override;
  void cancel_notifications() override { record_.notifications.clear(); }
  void message_box(std::string_view title, std::string_view text) override;

 private:
  ServiceRecord record_;
};

}  // namespace bonbonia
