#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `set_master`: what the four buttons of a level's settings fan share: each waits its delay hidden,
// then pops out; told to fold, it waits the same delay, pops once more and goes.
class SetMaster : public GameEntity {
 public:
  // `wait`: frames before it shows, and before it goes once told to fold.
  SetMaster(KindId kind, int image, int wait) : GameEntity(kind), picture(image), delay(wait) {}

  void on_create() override;
  FocusPlace focus_place() const override;
  void on_timer(int timer) override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { appear = 0, settle = 1, go = 2 };

  void fold();

  int picture;      // frame of the settings pictures
  int delay;        // 5, 10, 15 or 20
  int folding = 0;  // told to fold

 protected:
  // The switch this button shows the off mark for, or null.
  virtual const int* switch_shown() const { return nullptr; }
  // A release on a button still waiting to show does nothing.
  bool shown() const { return visible; }

 private:
  void pop();
};

}  // namespace bonbonia
