#include "menus/level_button.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "data/saved_progress.h"
#include "engine/label.h"
#include "menus/menu_motion.h"

namespace bonbonia {
namespace {

constexpr int kLookUpAfter = 2;
constexpr int kFirstPulse = 45;
constexpr PulseTimers kPulse{.out = LevelButton::pulse, .back = LevelButton::pulse_end, .hold = 25};
constexpr double kNumberAbove = 12;
constexpr double kNumberScale = 0.8;

}  // namespace

int level_button_picture(int n, int stars, int level) {
  // Two stars give picture 3 whatever `level` is. Without stars, button 5 is open when `level` is
  // 5 and locked when it is 4.
  if (stars > 0) return stars + 1;
  // A win exactly at the target stores 0 stars: the level is still won and replayable, so it
  // shows open (the stored stars alone would lock it for good).
  return n <= level ? 1 : 0;
}

void LevelButton::on_create() {
  set_sprite(&sprites::level_button);
  frame = 0;
  depth = -20;
  set_timer(look_up, kLookUpAfter);
}

void LevelButton::on_timer(int timer) {
  switch (timer) {
    case look_up: {
      const GameState& s = gs();
      const int stars = objindex > 0 && objindex < kLevelSlots ? s.level_status[objindex] : 0;
      frame = level_button_picture(objindex, stars, s.level);
      if (objindex == s.level) set_timer(pulse, kFirstPulse);
      break;
    }
    default:
      pulse_beat(*this, timer, kPulse, [this] { return 160 + game().random().range(0, 100); });
  }
}

void LevelButton::on_release() {
  if (frame < 1) return;
  start_new_game(game());
  gs().current_level = objindex;
  game().goto_scene("level1_room");
}

void LevelButton::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  if (frame < 1) return;
  TextStyle style{gs().myFont, kWhite, HAlign::centre, VAlign::middle};
  style.scale = kNumberScale * xscale;
  canvas.text(Label().add(objindex).view(), x, y - kNumberAbove, style);
}

void LevelButton::report_fields(FieldReport& out) const {
  out.field("objindex", objindex);
}

FocusPlace LevelButton::focus_place() const {
  // A locked level cannot be chosen; the next one to play comes first.
  if (frame < 1) return {};
  return {kSceneLayer, objindex == gs().level};
}

}  // namespace bonbonia
