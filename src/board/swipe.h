#pragma once

#include <string>

#include "core/game_entity.h"

namespace bonbonia {

class Items;

// `swipe`: turns a press on a block and the release that follows, anywhere, into a swap with the
// neighbour in the drag's direction. One per level scene.
class Swipe : public GameEntity {
 public:
  Swipe() : GameEntity(kind_swipe) {}

  void on_create() override;
  void on_release_anywhere() override;
  void on_timer(int timer) override;
  void report_fields(FieldReport& out) const override;

  enum Timer { send_back = 5 };  // the undo of a swap that made no line

  // Records where a drag began, unless one is already under way.
  void begin_drag(double pointer_x, double pointer_y);

  double drag_start_x = 0;  // pointer position at the press that began the drag
  double drag_start_y = 0;
  int dragging = 0;          // a drag is under way
  std::string my_direction;  // direction of the last release

 private:
  bool release_ignored();
  void undo();
};

// The swap: a forward swap from `block` toward `my_direction`, or with "back" the undo, run by
// the `to` block. `runner` is the entity running it.
void swaptiles(Game& game, Items* block, const Entity& runner);

// A sparkle at both blocks of the swap.
void show_icon_selected_special_fx(Game& game);

// Arms the undo of the swap that has just arrived.
void start_undo(Game& game);

// True while a block falls or glides. `moving` is polled only every 5 frames, and the swap
// flags are released by any block's removal, so neither tells whether a swap may start: one
// started from a block still on its way would end between cells.
bool blocks_in_motion(const Game& game);

}  // namespace bonbonia
