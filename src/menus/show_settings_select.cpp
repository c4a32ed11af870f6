/*
 * Runs the settings panel from its drop to its removal. Creation starts the slide and spawns the
 * switches, a repeating timer adds the close button after landing, and close() reverses the slide.
 * on_step() then removes the panel once it is high enough. Sign-in changes wait for close(), which
 * compares the switch with the value saved at creation.
 */
#include "menus/show_settings_select.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "menus/achievements.h"
#include "menus/close_settings.h"
#include "menus/setting_switch.h"

namespace bonbonia {
namespace {

constexpr int kDropFrames = 60;
constexpr int kFirstLook = 30;
constexpr int kLookEvery = 15;
constexpr int kRiseFrames = 120;
constexpr double kRiseTo = -350;
constexpr double kGoneAbove = -300;
constexpr double kCloseBelow = 150;
constexpr double kSwitchRight = 260;
constexpr double kTitleAbove = 220;
constexpr double kTapSwitchAbove = 110;    // above the game-service switch
constexpr double kFocusSwitchAbove = -30;  // below it

}  // namespace

void ShowSettingsSelect::on_create() {
  set_sprite(&sprites::show_settings_select);
  depth = -200;
  drop_tween = game().tweens().start(
      TweenDef{id(), TweenProperty::y, y, kCanvasHeight / 2, kDropFrames, Easing::out_quint});
  switch_id = spawn<Achievements>(game(), x + kSwitchRight, y - kAchievmentsAbove, id()).id();
  // Offsets are measured upwards: 110 puts this switch above the panel's centre, and -30 puts the
  // next one 30 below it.
  spawn<SettingSwitch>(game(), x + kSwitchRight, y - kTapSwitchAbove, id(),
                       SettingSwitch::tap_to_swap, kTapSwitchAbove);
  // A phone pauses on its own when another app comes to the front.
  if (game().services.platform() == PlatformKind::other) {
    spawn<SettingSwitch>(game(), x + kSwitchRight, y - kFocusSwitchAbove, id(),
                         SettingSwitch::pause_on_focus_loss, kFocusSwitchAbove);
  }
  previous_GGS = gs().GGS_enabled;
  set_timer(look_for_landing, kFirstLook);
}

void ShowSettingsSelect::on_timer(int timer) {
  // A panel already on its way up must not gain a close button.
  if (timer != look_for_landing || closing == 1) return;
  // Looks at 30, 45, 60 and so on until the slide of 60 frames has ended, so the button is placed
  // from the final y.
  if (game().tweens().running(drop_tween)) {
    set_timer(look_for_landing, kLookEvery);
    return;
  }
  close_id = spawn<CloseSettings>(game(), x, y + kCloseBelow, id()).id();
}

void ShowSettingsSelect::on_step() {
  // The panel is spawned at y -200, which is below this limit on screen, so it survives its first
  // steps. The rise ends at -350, which passes it.
  if (y >= kGoneAbove) return;
  if (Entity* s = scene().find(switch_id)) scene().remove(*s);
  scene().remove(*this);
}

void ShowSettingsSelect::on_key(InputEvent::Key key) {
  if (key == InputEvent::Key::escape) close();
}

void ShowSettingsSelect::close() {
  if (closing == 1) return;
  closing = 1;
  // Both tweens drive y, so a drop still running has to stop before the rise starts.
  game().tweens().stop(drop_tween);
  game().tweens().start(
      TweenDef{id(), TweenProperty::y, y, kRiseTo, kRiseFrames, Easing::in_out_back});
  Services& services = game().services;
  const int now = gs().GGS_enabled;
  // Only the net change counts: a switch flipped twice neither signs in nor out.
  if (previous_GGS == 0 && now == 1 && !services.signed_in()) services.sign_in();
  if (previous_GGS == 1 && now == 0 && services.signed_in()) services.sign_out();
  if (Entity* c = scene().find(close_id)) scene().remove(*c);
}

void ShowSettingsSelect::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  canvas.text("Settings", x, y - kTitleAbove,
              TextStyle{font_score_up, kBlack, HAlign::centre, VAlign::middle});
}

void ShowSettingsSelect::report_fields(FieldReport& out) const {
  out.field("previous_GGS", previous_GGS);
  out.field("closing", closing);
}

bool settings_panel_up(const Game& game) {
  const Entity* panel = game.scene().first(kind_show_settings_select);
  return panel && panel->visible;
}

}  // namespace bonbonia
