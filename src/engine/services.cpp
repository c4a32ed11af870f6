/*
 * Stands in for the platform's services by writing each request into a record and answering some
 * of them later. Sign-in, interstitial and banner requests set a frame at which their answer is
 * due, with -1 for none; update must be called with the current frame for those answers to come.
 * Advert results and opened notifications are queued as events, which next_event hands out, while
 * a finished sign-in shows only in the record.
 */
#include "engine/services.h"

#include <algorithm>

namespace bonbonia {

std::string_view platform_kind_name(PlatformKind kind) {
  switch (kind) {
    case PlatformKind::ios:
      return "ios";
    case PlatformKind::android:
      return "android";
    case PlatformKind::other:
      break;
  }
  return "other";
}

// Compares with the names the function above gives, so the two cannot drift apart. The match is
// exact, and an unknown name gives nullopt rather than other.
std::optional<PlatformKind> platform_kind_named(std::string_view name) {
  for (PlatformKind kind : {PlatformKind::ios, PlatformKind::android, PlatformKind::other}) {
    if (platform_kind_name(kind) == name) return kind;
  }
  return std::nullopt;
}

void RecordingServices::open_notification(std::string_view data) {
  ServiceEvent e;
  e.type = ServiceEvent::Type::notification;
  e.data = std::string(data);
  events_.push_back(std::move(e));
}

void RecordingServices::update(int64_t frame) {
  // Stored first because requests count their wait from the last frame seen here.
  frame_ = frame;
  // A due frame that was jumped over still counts as reached, and clearing it makes the answer
  // come once.
  if (sign_in_due_ >= 0 && frame >= sign_in_due_) {
    sign_in_due_ = -1;
    if (sign_in_will_succeed_) record_.signed_in = true;
  }
  if (interstitial_due_ >= 0 && frame >= interstitial_due_) {
    interstitial_due_ = -1;
    // The outcome is read when the load ends, whereas sign_in takes its answer at the request.
    record_.interstitial_status = interstitial_outcome_;
    ServiceEvent e;
    e.type = ServiceEvent::Type::interstitial_load;
    e.ok = interstitial_outcome_ == "ready";
    events_.push_back(std::move(e));
  }
  if (banner_due_ >= 0 && frame >= banner_due_) {
    banner_due_ = -1;
    record_.banner_loaded = banner_loads_;
    ServiceEvent e;
    e.type = ServiceEvent::Type::banner_load;
    e.ok = banner_loads_;
    // The size is sent even when the load failed, so ok has to be checked first.
    e.width = kBannerWidth;
    e.height = kBannerHeight;
    events_.push_back(std::move(e));
  }
}

// Gives one event per call, oldest first, and nullopt once the queue is empty.
std::optional<ServiceEvent> RecordingServices::next_event() {
  if (events_.empty()) return std::nullopt;
  ServiceEvent e = std::move(events_.front());
  events_.pop_front();
  return e;
}

// A request made while one is under way joins it.
void RecordingServices::sign_in() {
  // Counts joined requests too, though they neither restart the wait nor change the answer.
  ++record_.sign_in_requests;
  if (sign_in_due_ >= 0) return;
  sign_in_due_ = frame_ + kSignInFrames;
  sign_in_will_succeed_ = accept_sign_in_;
}

void RecordingServices::sign_out() {
  ++record_.sign_outs;
  record_.signed_in = false;
  // Drops a sign-in still under way, which would otherwise sign the player in again after this.
  sign_in_due_ = -1;
}

bool RecordingServices::game_service_available() const {
  // A forced value wins either way, even false over a signed-in player.
  return forced_available_.value_or(record_.signed_in);
}

void RecordingServices::post_achievement(int number, std::string_view id) {
  (void)id;
  record_.achievements_posted.push_back(number);
}

void RecordingServices::post_score(std::string_view leaderboard, int64_t score) {
  (void)leaderboard;
  record_.scores_posted.push_back(score);
}

void RecordingServices::show_achievements_screen() {
  record_.screens_opened.push_back("achievements");
}

void RecordingServices::show_leaderboard_screen() {
  record_.screens_opened.push_back("leaderboard");
}

void RecordingServices::analytics_start(std::string_view tracking_id, bool dry_run) {
  (void)dry_run;
  record_.analytics_tracking_id = std::string(tracking_id);
}

void RecordingServices::analytics_screen(std::string_view name) {
  record_.analytics.push_back({"screen", std::string(name), "", ""});
}

void RecordingServices::analytics_event(std::string_view category, std::string_view action) {
  record_.analytics.push_back({"event", "", std::string(category), std::string(action)});
}

void RecordingServices::adverts_start(const std::vector<std::string>& identifiers) {
  record_.advert_identifiers = identifiers;
}

// Adding again replaces the banner: it loads anew.
void RecordingServices::add_banner(std::string_view unit, int size) {
  (void)unit;
  (void)size;
  ++record_.banners_added;
  record_.banner_shown = true;
  record_.banner_loaded = false;
  // Restarts the wait: a banner added again before it has loaded gives a single load event,
  // counted from the later call.
  banner_due_ = frame_ + kBannerLoadFrames;
}

void RecordingServices::move_banner(double x, double y) {
  record_.banner_x = x;
  record_.banner_y = y;
}

void RecordingServices::remove_banner() {
  record_.banner_shown = false;
  record_.banner_loaded = false;
  // Without this a removed banner would still be marked as loaded and send its event.
  banner_due_ = -1;
}

// Unlike sign_in, a second request starts the wait over, and it also gives up an interstitial that
// was ready.
void RecordingServices::load_interstitial() {
  ++record_.interstitial_requests;
  record_.interstitial_status = "loading";
  interstitial_due_ = frame_ + kInterstitialLoadFrames;
}

void RecordingServices::show_interstitial() {
  // Showing uses up the loaded advert, so a second call does nothing until another load has
  // succeeded.
  if (record_.interstitial_status != "ready") return;
  ++record_.interstitials_shown;
  record_.interstitial_status = "none";
}

void RecordingServices::share(std::string_view text, std::string_view link, int activity) {
  record_.shares.push_back({std::string(text), std::string(link), activity});
}

void RecordingServices::schedule_notification(const NotificationRecord& n) {
  NotificationRecord kept = n;
  // The caller's id is replaced by a running number, which is not handed out again after a cancel.
  kept.id = next_notification_id_++;
  record_.notifications.push_back(std::move(kept));
}

// Returns a copy, so a caller can cancel entries while walking it.
std::vector<NotificationRecord> RecordingServices::scheduled_notifications() const {
  return record_.notifications;
}

void RecordingServices::cancel_notification(int id) {
  std::erase_if(record_.notifications, [id](const NotificationRecord& n) { return n.id == id; });
}

void RecordingServices::message_box(std::string_view title, std::string_view text) {
  record_.message_boxes.push_back({std::string(title), std::string(text)});
}

}  // namespace bonbonia
