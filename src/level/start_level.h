#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// The level start panel: drops in while the board fills, shows the level's limits and goals,
// and rises again once Start is taken. While it exists the board scores nothing and takes no
// swipe.
class StartLevel : public GameEntity {
 public:
  StartLevel() : GameEntity(kind_start_level) {}

  void on_create() override;
  void on_timer(int timer) override;
  void on_remove() override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { landed_check = 0, removal_check = 1 };

  // Sends the panel back up; it removes itself once the rise has ended.
  void rise();

  int endoftween = 0;           // the drop has finished
  int shown_extra = 0;          // the help card has been decided on
  int tween_full = 0;           // the drop
  int tween_full2 = 0;          // the rise
  EntityId button = kNoEntity;  // its start_button

 private:
  void draw_header(Canvas& canvas) const;
  void draw_closing_message(Canvas& canvas) const;
  void draw_limits(Canvas& canvas) const;
  void draw_seconds(Canvas& canvas, int seconds) const;
  void draw_best(Canvas& canvas) const;
  void draw_colour_goals(Canvas& canvas) const;
};

// Drops a new start panel in from above the canvas.
void create_start_panel(Game& game);

// The start panel is there, dropping, waiting or rising.
bool has_start_panel(const Game& game);

}  // namespace bonbonia
