/*
 * Shows a help bubble for one of the two counters and hides it again by timer. A release anywhere
 * is checked against the counter's position, since the tap lands on the counter and not on the
 * bubble. show() makes the bubble visible and starts a chain of two timers, the second of which
 * hides it.
 */
#include "menus/main_help.h"

#include "core/fonts.h"
#include "core/sprites.h"

namespace bonbonia {
namespace {

constexpr int kShowFrames = 180;
constexpr Colour kTextColour{70, 30, 60, 255};

}  // namespace

void MainHelp::on_create() {
  set_sprite(&sprites::main_help);
  depth = -60;
  visible = false;
}

void MainHelp::show() {
  visible = true;
  set_timer(start_showing, 1);
}

void MainHelp::on_release_anywhere() {
  // The counters are the HUD's and count the tap themselves; the bubble is the menu's answer.
  const KindId counter = iam == 0 ? kind_number_stars : kind_display_coins;
  if (scene().at_point(counter, world().pointer_x(), world().pointer_y())) show();
}

void MainHelp::on_timer(int timer) {
  // The hide timer is set from here, one frame after show(), so a repeat tap sets the 180 frames
  // afresh.
  if (timer == start_showing) set_timer(hide, kShowFrames);
  if (timer == hide) visible = false;
}

void MainHelp::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  const char* text = iam == 0
                         ? "Collect Stars by completing each level. Bonuses can be unlocked too."
                         : "Earn Coins by scoring well in each level. You can use Coins to unlock "
                           "abilities.";
  TextStyle style{font_small, kTextColour, HAlign::centre, VAlign::middle};
  style.wrap_width = 170;
  style.line_spacing = 30;
  canvas.text(text, x, y, style);
}

void MainHelp::report_fields(FieldReport& out) const {
  out.field("iam", iam);
}

}  // namespace bonbonia
