#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `start_button`: the start panel's Start button ("Close" on the last level). It shows once the
// panel has landed and the board has settled; releasing it places the start crates and bombs and
// starts the level's clock.
class StartButton : public GameEntity {
 public:
  explicit StartButton(EntityId owner) : GameEntity(kind_start_button), panel(owner) {}

  void on_create() override;
  FocusPlace focus_place() const override;
  void on_step() override;
  void on_pointer_enter() override;
  void on_pointer_leave() override;
  void on_release() override;
  void on_timer(int timer) override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { leave_now = 10 };

  int showme = 0;   // the panel has landed
  int pressed = 0;  // Start was taken: a second tap before the button goes does nothing
  EntityId panel;   // its StartLevel

 private:
  void place_start_blocks();
  void hide_waiting_blocks();
  void leave();
};

}  // namespace bonbonia
