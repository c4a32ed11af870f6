#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `settings`: the level's settings button: fans out restart, quit, music and sound, and folds them
// away again. Its corner and fan direction come from the level's limits, 2 frames after it is made.
class Settings : public GameEntity {
 public:
  Settings() : GameEntity(kind_settings) {}

  void on_create() override;
  FocusPlace focus_place() const override;
  void on_timer(int timer) override;
  void on_release() override;
  void on_key(InputEvent::Key key) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { place = 0 };

  int pos = -99;     // fan direction: 0 right, 1 left, 2 up; -99 until placed
  int is_shown = 0;  // the fan is open

 private:
  void open_fan();
  void close_fan();
};

}  // namespace bonbonia
