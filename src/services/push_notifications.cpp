/*
 * Keeps one reminder pending by cancelling the old one and scheduling a new one on timers, and
 * answers the opening of it with a move to the menu and a coin bonus.
 */
#include "services/push_notifications.h"

#include <string>

#include "services/coin_bonus.h"
#include "services/game_service.h"

namespace bonbonia {
namespace {

constexpr int kCancelAfter = 1;
constexpr int kScheduleAfter = 30;
constexpr int kPayAfter = 60;
constexpr int kFireInMinutes = 1440;
constexpr int kBonus = 10;
constexpr const char* kData = "imback";

}  // namespace

void PushNotifications::on_create() {
  persistent = true;
  visible = false;
  reschedule();
}

// The cancel must fire first: old and new reminders carry the same data, so a cancel after the
// schedule would remove the new one as well.
void PushNotifications::reschedule() {
  set_timer(cancel, kCancelAfter);
  set_timer(schedule, kScheduleAfter);
}

void PushNotifications::on_timer(int timer) {
  Services& services = game().services;
  if (timer == cancel) {
    for (const NotificationRecord& n : services.scheduled_notifications()) {
      if (n.data == kData) services.cancel_notification(n.id);
    }
  } else if (timer == schedule) {
    NotificationRecord n;
    n.fire_in_minutes = kFireInMinutes;
    n.title = "Bonbonia";
    n.message =
        "Can you complete Level " + std::to_string(gs().level) + " and get a BONUS 10 Coins";
    n.data = kData;
    services.schedule_notification(n);
  } else if (timer == pay) {
    tweeted_so_give_me_a_bonus(game(), kBonus);
  }
}

void PushNotifications::on_answer(const ServiceEvent& answer) {
  if (answer.type != ServiceEvent::Type::notification || answer.status == 0) return;
  if (answer.data != kData) return;
  reschedule();
  // Payment needs a coin counter in the scene, so it waits 60 frames for the menu to take over;
  // being persistent, this object outlasts the scene change.
  set_timer(pay, kPayAfter);
  game().goto_scene("menu_room");
  send_game_event(game(), "Click_push_notification");
}

}  // namespace bonbonia
