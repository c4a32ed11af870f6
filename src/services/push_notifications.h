#pragma once

#include "core/game_entity.h"

namespace bonbonia {

struct ServiceEvent;

// `push_notifications`: keeps one "imback" reminder scheduled a day after the game last came to the
// front, and pays the player who opens the game from it. Lives for the whole run.
class PushNotifications : public GameEntity {
 public:
  PushNotifications() : GameEntity(kind_push_notifications) {}

  void on_create() override;
  void on_timer(int timer) override;

  enum Timer { cancel = 0, schedule = 5, pay = 10 };

  void on_answer(const ServiceEvent& answer);
  // The game came back from the background.
  void reschedule();
};

}  // namespace bonbonia
