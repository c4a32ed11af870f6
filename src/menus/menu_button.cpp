/*
 * Gives the main menu's buttons their shared behaviour, from hover to departure. A release sets
 * leaving, calls the derived released(), and starts two timers: one ends the blink, the other
 * calls the derived go(). The hover and release handlers first check that the settings panel is
 * not up.
 */
#include "menus/menu_button.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "menus/menu_motion.h"
#include "menus/show_settings_select.h"

namespace bonbonia {
namespace {

constexpr int kLeaveAfter = 35;

}  // namespace

void MenuButton::on_create() {
  set_sprite(&sprites::start_button);
  hover_events = true;
  depth = -20;
}

void MenuButton::on_pointer_enter() {
  if (!settings_panel_up(game())) hover_grow(*this);
}

void MenuButton::on_pointer_leave() {
  if (!settings_panel_up(game())) hover_shrink(*this);
}

void MenuButton::on_release() {
  if (settings_panel_up(game()) || leaving == 1) return;
  leaving = 1;
  released();
  blink_dim(*this);
  // The blink turns back at frame 12 and takes 12 more, so it is over by 24, before go() at 35.
  set_timer(blink_end, kBlinkFrames);
  set_timer(go_on, kLeaveAfter);
}

void MenuButton::on_timer(int timer) {
  if (timer == blink_end) blink_back(*this);
  if (timer == go_on) go();
}

void MenuButton::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  TextStyle style{font_medium, kWhite, HAlign::centre, VAlign::middle};
  // The caption takes the button's own scale, so it grows and shrinks with it.
  style.scale = xscale;
  canvas.text(caption(), x, y, style);
}

void MenuButton::report_fields(FieldReport& out) const {
  out.field("leaving", leaving);
}

FocusPlace MenuButton::focus_place() const {
  if (!visible || leaving == 1 || settings_panel_up(game())) return {};
  return {kSceneLayer, kind() == kind_main_start_game};
}

}  // namespace bonbonia
