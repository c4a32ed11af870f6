/*
 * Runs the button that starts a level or, once the current level has reached max_level, leads back
 * to the menu. on_step works out every frame whether it shows, and on_release takes a single
 * press, places the starting blocks, sends the help card away and arms a timer. When that timer
 * fires, leave raises the panel, has the board controller set the clock going and removes the
 * button.
 */
#include "level/start_button.h"

#include "board/items.h"
#include "board/level_control.h"
#include "board/start_placements.h"
#include "core/fonts.h"
#include "core/sprites.h"
#include "level/specials_info.h"
#include "level/start_level.h"
#include "scoring/tweening.h"

namespace bonbonia {
namespace {

constexpr int kHoverFrames = 18;  // 0.3 seconds
constexpr int kBlinkFrames = 12;  // 0.2 seconds
constexpr int kLeaveAfter = 5;
constexpr int kClockAfter = 5;

}  // namespace

void StartButton::on_create() {
  set_sprite(&sprites::start_button);
  depth = -110;  // its caption is over everything
  hover_events = true;
  visible = false;
}

void StartButton::on_step() {
  const GameState& s = gs();
  visible = s.setup == 1 && s.block_gamestart_drawn_and_ready_to_flip == 1 && showme == 1;
}

void StartButton::on_pointer_enter() {
  tween_from_current(*this, TweenProperty::scale, 1.25, kHoverFrames, Easing::in_out_back);
}

void StartButton::on_pointer_leave() {
  tween_from_current(*this, TweenProperty::scale, 1, kHoverFrames, Easing::in_out_back);
}

void StartButton::on_release() {
  if (!visible || pressed == 1) return;
  // Set before any other work, because the button stays in the scene for five more frames and a
  // second tap would place the blocks again.
  pressed = 1;
  const GameState& s = gs();
  level_start_boxtag_placement(game(), s.current_level);
  // The same test picks the caption in on_draw, so the two must change together: with a max_level
  // of 50, level 50 reads "Close" and goes to the menu.
  if (s.current_level >= s.max_level) {
    game().goto_scene("menu_room");
    return;
  }
  place_start_blocks();
  // The button is gone before a blink could brighten again: only the dimming shows.
  tween_from_current(*this, TweenProperty::alpha, 0.7, kBlinkFrames, Easing::in_out_quad);
  if (auto* card = static_cast<SpecialsInfo*>(scene().first(kind_specials_info)))
    card->slide_away();
  set_timer(leave_now, kLeaveAfter);
  hide_waiting_blocks();
}

void StartButton::place_start_blocks() {
  // A level that teaches bombs has them from the start, instead of the chance of one.
  if (gs().level_start_bombs > 0) {
    place_start_bombs(game(), gs().level_start_bombs);
    return;
  }
  // One draw decides between the two kinds, so a single press never asks for both.
  if (game().random().range(0, 1) == 0) {
    pick_a_bomb_block_start(game());
  } else {
    pick_a_crate_block_start(game());
  }
}

void StartButton::hide_waiting_blocks() {
  scene().each(kind_block_top, [this](Entity& spawner) {
    auto* waiting = static_cast<Items*>(scene().at_point(kind_items, spawner.x, spawner.y));
    // A spawner with no block at its position is passed over.
    if (!waiting) return;
    waiting->hidden = 1;
    waiting->visible = false;
  });
}

void StartButton::on_timer(int timer) {
  if (timer == leave_now) leave();
}

void StartButton::leave() {
  // The panel is looked up again at this point, and leaving goes on without it if it is no longer
  // found.
  if (auto* p = scene().find_as<StartLevel>(panel)) p->rise();
  if (LevelControl* control = board_controller(game())) {
    control->tick_clock_in(kClockAfter);
  }
  scene().remove(*this);
}

void StartButton::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  const char* caption = gs().current_level >= gs().max_level ? "Close" : "Start";
  TextStyle style{font_medium, kBlack, HAlign::centre, VAlign::middle};
  style.scale = xscale;  // grows and shrinks with the button
  canvas.text(caption, x, y, style);
}

void StartButton::report_fields(FieldReport& out) const {
  out.field("showme", showme);
  out.field("pressed", pressed);
  out.field("panel", panel);
}

FocusPlace StartButton::focus_place() const {
  if (!visible || pressed == 1) return {};
  return {kPanelLayer, true};
}

}  // namespace bonbonia
