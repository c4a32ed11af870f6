#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bonbonia {

// The kind of device the game runs on, as the advert and game-service rules ask it.
enum class PlatformKind { ios, android, other };

std::string_view platform_kind_name(PlatformKind kind);
// The kind named "ios", "android" or "other"; nullopt for any other name.
std::optional<PlatformKind> platform_kind_named(std::string_view name);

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
  int id = 0;  // the service's handle, for cancelling it
};

// One plain message box the game asked for.
struct MessageBoxRecord {
  std::string title;
  std::string text;
};

// An answer that came in from a service, handed to the game on the frame loop.
struct ServiceEvent {
  enum class Type { banner_load, interstitial_load, notification, registration };
  Type type = Type::banner_load;
  bool ok = false;   // a load that worked
  double width = 0;  // a loaded banner's size
  double height = 0;
  int status = 1;    // a notification's: 0 is an error
  std::string data;  // a notification's data text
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
  // The next answer that came in, if any.
  virtual std::optional<ServiceEvent> next_event() = 0;

  virtual PlatformKind platform() const = 0;
  // The display the banner is placed on, in its own pixels.
  virtual double display_width() const = 0;
  virtual double display_height() const = 0;

  // Online game service.
  virtual void sign_in() = 0;
  virtual void sign_out() = 0;
  virtual bool signed_in() const = 0;
  virtual bool game_service_available() const = 0;
  // `id` is the service's identifier of achievement `number` (1..20), or of the leaderboard.
  virtual void post_achievement(int number, std::string_view id) = 0;
  virtual void post_score(std::string_view leaderboard, int64_t score) = 0;
  virtual void show_achievements_screen() = 0;
  virtual void show_leaderboard_screen() = 0;

  // Analytics.
  virtual void analytics_start(std::string_view tracking_id, bool dry_run) = 0;
  virtual void analytics_screen(std::string_view name) = 0;
  virtual void analytics_event(std::string_view category, std::string_view action) = 0;

  // Adverts. Interstitial status: "none", "loading", "ready", "notready" or "fail".
  virtual void adverts_start(const std::vector<std::string>& identifiers) = 0;
  virtual void add_banner(std::string_view unit, int size) = 0;
  virtual double banner_width() const = 0;
  virtual double banner_height() const = 0;
  virtual void move_banner(double x, double y) = 0;
  virtual void remove_banner() = 0;
  virtual void load_interstitial() = 0;
  virtual std::string_view interstitial_status() const = 0;
  virtual void show_interstitial() = 0;

  // Share sheet and reminders.
  virtual void share(std::string_view text, std::string_view link, int activity) = 0;
  virtual void schedule_notification(const NotificationRecord& n) = 0;
  virtual std::vector<NotificationRecord> scheduled_notifications() const = 0;
  virtual void cancel_notification(int id) = 0;

  virtual void message_box(std::string_view title, std::string_view text) = 0;
};

// What a recording service layer was asked and answered since launch, in order.
struct ServiceRecord {
  PlatformKind platform = PlatformKind::other;
  bool signed_in = false;
  int sign_in_requests = 0;
  int sign_outs = 0;
  bool banner_shown = false;   // added and not removed since
  bool banner_loaded = false;  // its load has ended well
  double banner_x = 0;
  double banner_y = 0;
  int banners_added = 0;
  std::string interstitial_status = "none";
  int interstitial_requests = 0;
  int interstitials_shown = 0;
  std::vector<std::string> advert_identifiers;
  std::vector<int> achievements_posted;
  std::vector<int64_t> scores_posted;
  std::vector<std::string> screens_opened;  // "achievements", "leaderboard"
  std::string analytics_tracking_id;
  std::vector<AnalyticsRecord> analytics;
  std::vector<ShareRecord> shares;
  std::vector<NotificationRecord> notifications;  // scheduled now
  std::vector<MessageBoxRecord> message_boxes;
};

// A service layer that keeps a record of every call and answers as a phone's would, a few
// frames later: the tests' and headless runs' double. Scripts tell it how to answer.
class RecordingServices : public Services {
 public:
  static constexpr int kSignInFrames = 30;
  static constexpr int kInterstitialLoadFrames = 60;
  static constexpr int kBannerLoadFrames = 30;
  static constexpr double kBannerWidth = 320;  // the banner size the game asks for
  static constexpr double kBannerHeight = 50;

  const ServiceRecord& record() const { return record_; }
  void set_platform(PlatformKind kind) { record_.platform = kind; }

  // How the answers end from now on.
  void set_sign_in_accepted(bool accept) { accept_sign_in_ = accept; }
  void force_available(std::optional<bool> available) { forced_available_ = available; }
  void set_interstitial_outcome(std::string status) { interstitial_outcome_ = std::move(status); }
  void set_banner_loads(bool ok) { banner_loads_ = ok; }
  // The player opens the game from a notification carrying `data`.
  void open_notification(std::string_view data);

  void update(int64_t frame) override;
  std::optional<ServiceEvent> next_event() override;

  PlatformKind platform() const override { return record_.platform; }
  double display_width() const override { return 720; }
  double display_height() const override { return 1280; }
  void sign_in() override;
  void sign_out() override;
  bool signed_in() const override { return record_.signed_in; }
  bool game_service_available() const override;
  void post_achievement(int number, std::string_view id) override;
  void post_score(std::string_view leaderboard, int64_t score) override;
  void show_achievements_screen() override;
  void show_leaderboard_screen() override;
  void analytics_start(std::string_view tracking_id, bool dry_run) override;
  void analytics_screen(std::string_view name) override;
  void analytics_event(std::string_view category, std::string_view action) override;
  void adverts_start(const std::vector<std::string>& identifiers) override;
  void add_banner(std::string_view unit, int size) override;
  double banner_width() const override { return kBannerWidth; }
  double banner_height() const override { return kBannerHeight; }
  void move_banner(double x, double y) override;
  void remove_banner() override;
  void load_interstitial() override;
  std::string_view interstitial_status() const override { return record_.interstitial_status; }
  void show_interstitial() override;
  void share(std::string_view text, std::string_view link, int activity) override;
  void schedule_notification(const NotificationRecord& n) override;
  std::vector<NotificationRecord> scheduled_notifications() const override;
  void cancel_notification(int id) override;
  void message_box(std::string_view title, std::string_view text) override;

 private:
  ServiceRecord record_;
  std::deque<ServiceEvent> events_;
  int64_t frame_ = 0;
  int64_t sign_in_due_ = -1;
  int64_t interstitial_due_ = -1;
  int64_t banner_due_ = -1;
  bool accept_sign_in_ = true;
  bool sign_in_will_succeed_ = true;
  std::optional<bool> forced_available_;
  std::string interstitial_outcome_ = "ready";
  bool banner_loads_ = true;
  int next_notification_id_ = 1;
};

}  // namespace bonbonia
