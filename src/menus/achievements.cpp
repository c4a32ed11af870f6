/*
 * Switches the online game service on and off. The picture frame (1 on, 0 off) mirrors
 * GGS_enabled: on_create sets it from the saved state, and a release flips both together.
 */
#include "menus/achievements.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "data/saved_progress.h"
#include "services/game_service.h"

namespace bonbonia {
namespace {

constexpr double kLabelLeft = 370;

}  // namespace

void Achievements::on_create() {
  set_sprite(&sprites::achievements);
  depth = -220;
  frame = gs().GGS_enabled == 1 ? 1 : 0;
}

void Achievements::on_release() {
  const bool on = frame < 1;
  frame = on ? 1 : 0;
  gs().GGS_enabled = on ? 1 : 0;
  send_game_event(game(), on ? "GGS_enabled" : "GGS_disabled");
  // Saving comes last, after GGS_enabled has its new value.
  save_game_settings(game());
}

void Achievements::on_end_step() {
  // Only y follows the panel; if the panel is gone, the switch stays where it was.
  if (const Entity* p = scene().find(panel)) y = p->y - kAchievmentsAbove;
}

void Achievements::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  canvas.text("Online scores/Achiements", x - kLabelLeft, y,
              TextStyle{font_medium, kBlack, HAlign::centre, VAlign::middle});
}

void Achievements::report_fields(FieldReport& out) const {
  out.field("panel", panel);
}

FocusPlace Achievements::focus_place() const {
  if (!visible) return {};
  return {kPanelLayer, false};
}

}  // namespace bonbonia
