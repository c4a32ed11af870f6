#pragma once

#include <string_view>

#include "core/game_entity.h"

namespace bonbonia {

// What the main menu's two big buttons share: a caption, growing under the pointer, a blink
// on release and, 35 frames later, leaving the menu. While the settings panel is down they
// ignore the pointer entirely.
class MenuButton : public GameEntity {
 public:
  using GameEntity::GameEntity;

  void on_create() override;
  FocusPlace focus_place() const override;
  void on_pointer_enter() override;
  void on_pointer_leave() override;
  void on_release() override;
  void on_timer(int timer) override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  int leaving = 0;  // released: a second tap does not start another departure

 protected:
  enum Timer { blink_end = 10, go_on = 11 };  // 0.. are the derived types'

  virtual std::string_view caption() const = 0;
  // Right on release, before the blink.
  virtual void released() {}
  // 35 frames after the release.
  virtual void go() = 0;
};

}  // namespace bonbonia
