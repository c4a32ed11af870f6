#pragma once

#include <string>

#include "core/game_entity.h"

namespace bonbonia {

class Items;

// `swipe`: turns a press on a block and the release that follows, anywhere, into a swap with the
// neighbour in the drag's direction. One per level scene.
//
// It also takes the other ways of making the same swap. With `tap_to_swap` on, a tap (a release
// close to its press) on a sweet picks it up, and a tap on a neighbour then swaps the two as the
// swipe toward that neighbour would, from the tap's release on. The keyboard and a controller
// move a focus over the cells (the board is where the focus is while a level plays); Return,
// Space or A picks up the sweet there, an arrow then swaps it that way, Escape or B puts it
// down. The picked-up sweet is `Game::focus.picked`; it is put down as soon as the board no
// longer takes a press.
class Swipe : public GameEntity {
 public:
  Swipe() : GameEntity(kind_swipe) {}

  void on_create() override;
  void on_step() override;
  void on_release_anywhere() override;
  void on_timer(int timer) override;
  void on_draw(Canvas& canvas) override;
  void report_fields(FieldReport& out) const override;
  FocusPlace focus_place() const override;
  bool take_focus_key(InputEvent::Key key) override;
  Box focus_box() const override;
  bool draws_own_focus() const override { return true; }

  enum Timer { send_back = 5 };  // the undo of a swap that made no line

  // Records where a drag began, unless one is already under way.
  void begin_drag(double pointer_x, double pointer_y);
  // A press on a block, before its refusals are tested.
  void note_press();

  double drag_start_x = 0;  // pointer position at the press that began the drag
  double drag_start_y = 0;
  int dragging = 0;          // a drag is under way
  std::string my_direction;  // direction of the last release

 private:
  bool release_ignored();
  // An accepted release that picked `direction` ("" for none) for the block in `clicked`.
  void release_toward(const std::string& direction);
  void tap();
  // The swipe of the picked-up sweet toward `direction`: its press, then its release.
  void swap_picked(Items& picked, const std::string& direction);
  // The board cell the focus is on, kept on the board.
  void focus_cell(int& c, int& r) const;
  void move_focus(InputEvent::Key arrow);
  void pick_or_put_down();
  void undo();

  int invalid_before_press_ = 0;  // `invalid_box_swiped` before the last press on a block
};

// The swap: a forward swap from `block` toward `my_direction`, or with "back" the undo, run by
// the `to` block. `runner` is the entity running it.
void swaptiles(Game& game, Items* block, const Entity& runner);

// A sparkle at both blocks of the swap.
void show_icon_selected_special_fx(Game& game);

// Arms the undo of the swap that has just arrived.
void start_undo(Game& game);

// Whether the board takes a press now: the level clock runs, no swap, fall or panel is under
// way and input is not blocked.
bool board_takes_input(const Game& game);

// True while a block falls or glides. `moving` is polled only every 5 frames, and the swap
// flags are released by any block's removal, so neither tells whether a swap may start: one
// started from a block still on its way would end between cells.
bool blocks_in_motion(const Game& game);

}  // namespace bonbonia
