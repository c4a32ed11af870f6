#include "level/moves_show.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "engine/label.h"

namespace bonbonia {
namespace {

constexpr double kPulseSize = 1.4;
constexpr int kPulseFrames = 30;
// Moves used and allowed once a swipe has gone past the last move: moves left then reads 0.
constexpr int kSettledMoves = 10;

}  // namespace

void MovesShow::on_create() {
  if (moves_left() < 0) {
    scene().remove(*this);
    return;
  }
  set_sprite(&sprites::moves_show);
  text_size = 1.1;
  shown_ = moves_left();
}

void MovesShow::on_timer(int timer) {
  if (timer == pulse) {
    text_size = kPulseSize;
    set_timer(pulse_end, kPulseFrames);
  } else if (timer == pulse_end) {
    text_size = 1;
  }
}

// A swipe taken after the last move (before the judgement came) leaves moves left at -1. That
// frame still shows it; from the next frame on moves left reads exactly 0, which the judgement
// waits for. Done here rather than in drawing, which must not change the game.
void MovesShow::on_end_step() {
  shown_ = moves_left();
  if (shown_ < 0) {
    gs().level_moves = kSettledMoves;
    gs().moves = kSettledMoves;
  }
}

void MovesShow::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  TextStyle style{font_my_font4, kWhite, HAlign::centre, VAlign::middle};
  style.scale = 0.5 * text_size;
  canvas.text(Label().add(shown_).view(), x, y - 2, style);
}

void MovesShow::report_fields(FieldReport& out) const {
  out.field("text_size", text_size);
}

void pulse_moves_left(Game& game) {
  if (Entity* shown = game.scene().first(kind_moves_show)) shown->set_timer(MovesShow::pulse, 5);
}

}  // namespace bonbonia
