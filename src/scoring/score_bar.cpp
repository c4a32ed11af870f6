#include "scoring/score_bar.h"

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

// The empty part of the track, in the groove's colours: its face, and the shade under its top
// edge that sets it into the plaque.
constexpr Colour kGroove{74, 16, 56, 255};
constexpr Colour kGrooveShade{48, 8, 34, 255};
constexpr double kShadeHeight = 6;
constexpr int kTrackCover = 1;  // the frame with the track's corners and gloss

// The score over the track, in the large picture font: the number a player reads first.
constexpr double kScoreDy = -30;
constexpr double kScoreScale = 0.62;

}  // namespace

double fill_units(int points, int target) {
  if (target <= 0) return 0;
  return points * 100.0 / (2.0 * target);
}

void increment_score_bar(Game& game, int points) {
  game.state.level_score = add_amount(game.state.level_score, points);
  if (auto* bar = static_cast<ScoreBar*>(game.scene().first(kind_score_bar))) {
    bar->receive(points);
  }
}

void ScoreBar::on_create() {
  set_sprite(&sprites::score_bar);
  x = kCanvasWidth / 2;
  set_timer(markers, kMarkersAfter);
}

void ScoreBar::receive(int points) {
  add_me += fill_units(points, gs().level_target_score);
  set_timer(fill, kFillDelay);
  // Moving from now, not from the first step 3 frames on: a judgement in between would count
  // the stars before these points have lit them.
  if (step_due()) gs().score_bar_moving = 1;
}

void ScoreBar::on_timer(int timer) {
  switch (timer) {
    case markers:
      create_markers();
      break;
    case fill:
      fill_step();
      break;
    case pulse:
      text_scale = kPulseScale;
      set_timer(pulse_end, kPulseFrames);
      break;
    case pulse_end:
      text_scale = 1;
      break;
    default:
      break;
  }
}

void ScoreBar::create_markers() {
  one_star = spawn<StarScore>(game(), x + marker_dx(50), y + kMarkerDy).id();
  two_star = spawn<StarScore>(game(), x + marker_dx(75), y + kMarkerDy).id();
  three_star = spawn<StarScore>(game(), x + marker_dx(100), y + kMarkerDy).id();
}

void ScoreBar::fill_step() {
  if (step_due()) {
    ++fill_me;
    add_me -= 1;
    gs().score_bar_moving = 1;
    set_timer(fill, 1);
  } else {
    gs().score_bar_moving = 0;
  }
  light_reached_stars();
}

void ScoreBar::light_reached_stars() {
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

void ScoreBar::light(EntityId marker) {
  if (auto* star = scene().find_as<StarScore>(marker)) star->light_up();
}

void ScoreBar::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  // The groove covers the part not yet filled, from the right, so the bar's colours show from
  // the left as it fills.
  const double unfilled = (100 - std::min(fill_me, 100)) / 100.0;
  if (unfilled > 0) {
    const double left = x + kTrackRight - (kTrackRight - kTrackLeft) * unfilled;
    canvas.rect(left, y + kTrackTop, x + kTrackRight, y + kTrackBottom, kGroove, false);
    canvas.rect(left, y + kTrackTop, x + kTrackRight, y + kTrackTop + kShadeHeight, kGrooveShade,
                false);
  }
  SpriteDraw cover{x, y};
  cover.alpha = alpha;
  canvas.sprite(sprites::score_bar, kTrackCover, cover);
  TextStyle style{font_my_font4, kWhite, HAlign::centre, VAlign::middle};
  style.scale = kScoreScale * text_scale;
  canvas.text(Label().add(gs().level_score).view(), x, y + kScoreDy, style);
}

void ScoreBar::report_fields(FieldReport& out) const {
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
