/*
 * Runs one on/off switch of the settings panel. setting() picks the game state field that belongs
 * to this switch, and the release handler flips it, updates the picture and saves. At each end
 * step the switch looks up its panel by id and moves with it.
 */
#include "menus/setting_switch.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "data/saved_progress.h"

namespace bonbonia {
namespace {

constexpr double kLabelLeft = 370;  // as the game-service switch's label
constexpr double kLabelWrap = 420;  // the long label takes two lines
constexpr double kLabelLines = 30;

}  // namespace

// Returns a reference into the game state, so assigning to setting() changes the real value.
int& SettingSwitch::setting() const {
  return which == tap_to_swap ? gs().tap_to_swap : gs().pause_on_focus_loss;
}

void SettingSwitch::on_create() {
  set_sprite(&sprites::achievements);
  depth = -220;
  frame = setting() == 1 ? 1 : 0;
}

FocusPlace SettingSwitch::focus_place() const {
  return {kPanelLayer, false};
}

void SettingSwitch::on_release() {
  // Anything other than 1 counts as off and becomes 1, so the result is 0 or 1 and can serve as
  // the frame.
  setting() = setting() == 1 ? 0 : 1;
  frame = setting();
  save_game_settings(game());
}

void SettingSwitch::on_end_step() {
  const Entity* p = scene().find(panel);
  // Once the panel is gone the switch removes itself, and it must return before p is read.
  if (!p) {
    scene().remove(*this);
    return;
  }
  y = p->y - above;
}

void SettingSwitch::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  canvas.text(which == tap_to_swap ? "Tap to swap" : "Pause when the window loses focus",
              x - kLabelLeft, y,
              TextStyle{.font = font_medium,
                        .colour = kBlack,
                        .halign = HAlign::centre,
                        .valign = VAlign::middle,
                        .wrap_width = kLabelWrap,
                        .line_spacing = kLabelLines});
}

void SettingSwitch::report_fields(FieldReport& out) const {
  out.field("panel", panel);
  out.field("which", static_cast<double>(which));
}

}  // namespace bonbonia
