#include "engine/services.h"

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

void RecordingServices::post_achievement(int number) {
  record_.achievements_posted.push_back(number);
}

void RecordingServices::post_score(int64_t score) {
  record_.scores_posted.push_back(score);
}

void RecordingServices::analytics_screen(std::string_view name) {
  record_.analytics.push_back({"screen", std::string(name), "", ""});
}

void RecordingServices::analytics_event(std::string_view category, std::string_view action) {
  record_.analytics.push_back({"event", "", std::string(category), std::string(action)});
}

void RecordingServices::add_banner(double x, double y) {
  record_.banner_shown = true;
  record_.banner_x = x;
  record_.banner_y = y;
}

void RecordingServices::show_interstitial() {
  if (record_.interstitial_status != "ready") return;
  ++record_.interstitials_shown;
  record_.interstitial_status = "none";
}

void RecordingServices::share(std::string_view text, std::string_view link, int activity) {
  record_.shares.push_back({std::string(text), std::string(link), activity});
}

void RecordingServices::schedule_notification(const NotificationRecord& n) {
  record_.notifications.push_back(n);
}

void RecordingServices::message_box(std::string_view title, std::string_view text) {
  record_.message_boxes.push_back(std::string(title) + ": " + std::string(text));
}

}  // namespace bonbonia
