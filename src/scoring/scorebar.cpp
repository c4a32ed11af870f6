#include "scoring/scorebar.h"

#include <algorithm>

#include "core/fonts.h"
#include "core/sprites.h"
#include "engine/label.h"
#include "scoring/star_score.h"

namespace bonbonia {
namespace {

constexpr int kMarkersAfter = 2;  // frames from the bar's creation to its markers'
constexpr int kFillDelay = 3;     // frames from the latest award to the first fill step
constexpr int kPulseFrames = 40;  // frames the score text stays large
constexpr double kPulseScale = 1.2;

// The fill area, from the bar's origin.
constexpr double kFillLeft = -88;
constexpr double kFillRight = 90;
constexpr double kFillTop = -6;
constexpr double kFillBottom = 30;

}  // namespace

double fill_units(int points, int target) {
  if (target <= 0) return 0;
  return points * 100.0 / (2.0 * target);
}

void increment_score_bar(Game& game, int points) {
  game.state.level_score = add_amount(game.state.level_score, points);
  if (auto* bar = static_cast<scorebar*>(game.scene().first(kind_scorebar))) {
    bar->receive(points);
  }
}

void scorebar::on_create() {
  set_sprite(&sprites::scorebar);
  x = kCanvasWidth / 2;
  set_timer(0, kMarkersAfter);
}

void scorebar::receive(int points) {
  add_me += fill_units(points, gs().level_target_score);
  set_timer(5, kFillDelay);
  // Moving from now, not from the first step 3 frames on: a judgement in between would count
  // the stars before these points have lit them.
  if (step_due()) gs().score_bar_moving = 1;
}

void scorebar::on_timer(int timer) {
  switch (timer) {
    case 0:
      create_markers();
      break;
    case 5:
      fill_step();
      break;
    case 8:
      text_scale = kPulseScale;
      set_timer(9, kPulseFrames);
      break;
    case 9:
      text_scale = 1;
      break;
    default:
      break;
  }
}

void scorebar::create_markers() {
  one_star = spawn<star_score>(game(), x, y + 40).id();
  two_star = spawn<star_score>(game(), x + 50, y + 40).id();
  three_star = spawn<star_score>(game(), x + 80, y + 40).id();
}

void scorebar::fill_step() {
  if (step_due()) {
    ++fill_me;
    add_me -= 1;
    gs().score_bar_moving = 1;
    set_timer(5, 1);
  } else {
    gs().score_bar_moving = 0;
  }
  light_reached_stars();
}

void scorebar::light_reached_stars() {
  if (one == 0 && fill_me >= 50) {
    one = 1;
    light(one_star);
  }
  if (two == 0 && fill_me > 74) {
    two = 1;
    light(two_star);
  }
  if (three == 0 && fill_me > 98) {
    three = 1;
    light(three_star);
  }
}

void scorebar::light(EntityId marker) {
  if (Entity* star = scene().find(marker)) star->set_timer(10, 1);
}

void scorebar::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  // Black covers the part not yet filled, from the right, so the bar's colours show from the
  // left as it fills.
  const double unfilled = (100 - std::min(fill_me, 100)) / 100.0;
  if (unfilled > 0) {
    const double left = x + kFillRight - (kFillRight - kFillLeft) * unfilled;
    canvas.rect(left, y + kFillTop, x + kFillRight, y + kFillBottom, kBlack, false);
  }
  TextStyle style{font_myFont2, kWhite, HAlign::centre, VAlign::middle};
  style.scale = 0.7 * text_scale;
  canvas.text(Label().add(gs().level_score).view(), x + 20, y - 20, style);
}

void scorebar::report_fields(FieldReport& out) const {
  out.field("fill_me", fill_me);
  out.field("add_me", add_me);
  out.field("one", one);
  out.field("two", two);
  out.field("three", three);
  out.field("text_scale", text_scale);
  out.field("one_star", one_star);
  out.field("two_star", two_star);
  out.field("three_star", three_star);
}

}  // namespace bonbonia
