#pragma once

#include "core/game_entity.h"

namespace bonbonia {

struct ServiceEvent;

// Keeps one "imback" reminder scheduled a day after the game last came to the front, and pays
// the player who opens the game from it. Lives for the whole run.
class push_notifications : public GameEntity {
 public:
  push_notifications() : GameEntity(kind_push_notifications) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_answer(const ServiceEvent& answer);
  // The game came back from the background.
  void reschedule();
};

}  // namespace bonbonia
