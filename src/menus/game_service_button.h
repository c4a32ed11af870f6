#pragma once

#include <string_view>

#include "core/game_entity.h"

namespace bonbonia {

// What the main menu's two game-service buttons share: shown only while the service is
// switched on, growing under the pointer, and on release an analytics event, a blink and, 35
// frames later, the service's screen. The settings panel holds off everything but the event.
class GameServiceButton : public GameEntity {
 public:
  using GameEntity::GameEntity;

  void on_create() override;
  FocusPlace focus_place() const override;
  void on_step() override;
  void on_pointer_enter() override;
  void on_pointer_leave() override;
  void on_release() override;
  void on_timer(int timer) override;

 protected:
  virtual std::string_view event_name() const = 0;
  // 35 frames after the release.
  virtual void open() = 0;

 private:
  enum Timer { blink_end = 0, open_now = 1 };
};

}  // namespace bonbonia
