/*
 * Gives the service buttons their shared behaviour; a derived button supplies the event name and
 * open(). A release starts a blink and two timers, one to end the blink and one to open the
 * screen.
 */
#include "menus/game_service_button.h"

#include "menus/menu_motion.h"
#include "menus/show_settings_select.h"
#include "services/game_service.h"

namespace bonbonia {
namespace {

constexpr int kOpenAfter = 35;

}  // namespace

void GameServiceButton::on_create() {
  hover_events = true;
  depth = -20;
  visible = gs().GGS_enabled == 1;
}

void GameServiceButton::on_step() {
  // Read again at each step, so flipping the switch on the settings panel shows or hides the
  // button without reloading the menu.
  visible = gs().GGS_enabled == 1;
}

void GameServiceButton::on_pointer_enter() {
  if (visible && !settings_panel_up(game())) hover_grow(*this);
}

void GameServiceButton::on_pointer_leave() {
  if (visible && !settings_panel_up(game())) hover_shrink(*this);
}

void GameServiceButton::on_release() {
  if (!visible) return;
  // Sent before the panel test, so a tap under the open settings panel is still counted though it
  // opens nothing.
  send_game_event(game(), event_name());
  if (settings_panel_up(game())) return;
  blink_dim(*this);
  set_timer(blink_end, kBlinkFrames);
  set_timer(open_now, kOpenAfter);
}

void GameServiceButton::on_timer(int timer) {
  if (timer == blink_end) blink_back(*this);
  if (timer == open_now) open();
}

FocusPlace GameServiceButton::focus_place() const {
  if (!visible || settings_panel_up(game())) return {};
  return {kSceneLayer, false};
}

}  // namespace bonbonia
