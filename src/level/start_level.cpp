/*
 * Carries the panel through its life: drop, wait, rise, removal. on_create starts the drop tween
 * and spawns the button; landed_check watches for that tween's end and then lets the button show;
 * rise() starts the way back up, and removal_check takes the panel out once the second tween is
 * over. at_end_of_level in the shared GameState is raised in on_create and lowered in on_remove,
 * so the rise is covered too. The drawing methods place their parts relative to the panel's y, so
 * the contents travel with it.
 */
#include "level/start_level.h"

#include <algorithm>

#include "core/fonts.h"
#include "core/sprites.h"
#include "engine/label.h"
#include "level/colour_goal_rows.h"
#include "level/panel_face.h"
#include "level/specials_info.h"
#include "level/start_button.h"
#include "scoring/item_score_up.h"
#include "scoring/tweening.h"
#include "services/adverts.h"

namespace bonbonia {
namespace {

constexpr int kDropFrames = 120;  // 2 seconds
constexpr int kRiseFrames = 60;   // 1 second
constexpr double kRiseTo = -450;
constexpr int kLandedCheckFirst = 30;
constexpr int kLandedCheckEvery = 15;
constexpr int kRemoveCheckFirst = 5;
constexpr int kRemoveCheckEvery = 15;
constexpr double kButtonBelowCentre = 300;
constexpr double kGoalRowStep = 55;
constexpr double kHelpCardY = 1150;
constexpr double kSecondsGap = 8;    // between the seconds and the words either side
constexpr double kSecondsRoom = 50;  // half the room the row leaves a count, gap included

constexpr double kCentreX = kCanvasWidth / 2;
constexpr double kCentreY = kCanvasHeight / 2;

constexpr const char* kClosingMessage[] = {
    "Congrats, you have reached the current Max Level",
    "We are working on more levels, but please do leave",
    "feedback, what do you want us to add?",
};

TextStyle white(int font, HAlign h, VAlign v) {
  return TextStyle{font, kWhite, h, v};
}

// The closing message is white on the panel's light face: a soft shadow keeps it readable.
void shadowed_caption(Canvas& canvas, std::string_view text, double x, double y) {
  constexpr Colour kShadow{90, 20, 60, 200};
  // The shadow goes down first, 2 pixels right and down, so the white text lies over it.
  canvas.text(text, x + 2, y + 2, TextStyle{font_small, kShadow, HAlign::centre, VAlign::middle});
  canvas.text(text, x, y, white(font_small, HAlign::centre, VAlign::middle));
}

void caption(Canvas& canvas, std::string_view text, double x, double y) {
  canvas.text(text, x, y, TextStyle{font_small, kOnPanelFace, HAlign::left, VAlign::top});
}

}  // namespace

void StartLevel::on_create() {
  set_sprite(&sprites::start_level);
  depth = -100;
  // The drop starts from the y given at spawn. The handle is kept because landed_check learns of
  // the landing by asking whether this tween still runs.
  tween_full = game().tweens().start(
      TweenDef{id(), TweenProperty::y, y, kCentreY, kDropFrames, Easing::out_elastic});
  set_timer(landed_check, kLandedCheckFirst);
  endoftween = 0;
  shown_extra = 0;
  GameState& s = gs();
  s.setup = 0;
  scene().remove_all(kind_item_score_up);
  s.at_end_of_level = 1;
  s.game_started = 0;
  x = kCentreX;
  // The button is placed where it belongs on the landed panel, 300 below the centre, not relative
  // to the y the panel has now; until showme is set it must not show.
  button = spawn<StartButton>(game(), kCentreX, kCentreY + kButtonBelowCentre, id()).id();
  prepare_interstitial(game());
}

void StartLevel::on_timer(int timer) {
  if (timer == landed_check) {
    // Looks come at frame 30 and then every 15, so a drop of 120 frames is noticed at about frame
    // 120 or 135. They go on after the landing and just set the same values again. The button is
    // found by id each time, so one that is already gone is skipped.
    if (!game().tweens().running(tween_full)) {
      endoftween = 1;
      if (auto* b = scene().find_as<StartButton>(button)) b->showme = 1;
    }
    // Decided once, at the first look, while the panel is still dropping.
    if (shown_extra == 0) {
      shown_extra = 1;
      if (level_has_help_card(gs())) spawn<SpecialsInfo>(game(), kCentreX, kHelpCardY);
    }
    set_timer(landed_check, kLandedCheckEvery);
  } else if (timer == removal_check) {
    // With a rise of 60 frames the looks fall at 5, 20, 35, 50 and 65, so the panel goes about 5
    // frames after it has left.
    if (game().tweens().running(tween_full2)) {
      set_timer(removal_check, kRemoveCheckEvery);
    } else {
      scene().remove(*this);
    }
  }
}

// The rise is given kCentreY as its start, not the current y, so it expects a landed panel: called
// during the drop, it would make the panel jump to the centre.
void StartLevel::rise() {
  tween_full2 = game().tweens().start(
      TweenDef{id(), TweenProperty::y, kCentreY, kRiseTo, kRiseFrames, Easing::in_out_back});
  set_timer(removal_check, kRemoveCheckFirst);
}

// The flags are cleared on removal rather than in rise(), so the board stays held until the panel
// is gone, not just until Start is taken.
void StartLevel::on_remove() {
  GameState& s = gs();
  s.at_end_of_level = 0;
  s.in_processes_of_tiles_moving_or_swapping = 0;
  s.game_started = 0;
  s.block_user_input = 0;
}

void StartLevel::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  draw_header(canvas);
  // The highest level has no limits or goals to show: only the header and the closing message are
  // drawn.
  if (gs().current_level == gs().max_level) {
    draw_closing_message(canvas);
    return;
  }
  draw_limits(canvas);
  draw_best(canvas);
  draw_colour_goals(canvas);
}

void StartLevel::draw_header(Canvas& canvas) const {
  canvas.sprite(sprites::message_end_level_header, 0, SpriteDraw{x, y - 320});
  canvas.sprite(sprites::level_info, 0, SpriteDraw{kCentreX - 30, y - 320});
  canvas.text(Label().add(gs().current_level).view(), kCentreX + 90, y - 320,
              white(font_my_font, HAlign::left, VAlign::middle));
}

void StartLevel::draw_closing_message(Canvas& canvas) const {
  double line_y = y - 90;
  for (const char* line : kClosingMessage) {
    shadowed_caption(canvas, line, x, line_y);
    line_y += 30;
  }
}

void StartLevel::draw_limits(Canvas& canvas) const {
  const GameState& s = gs();
  canvas.sprite(sprites::score, 0, SpriteDraw{x, y - 150});
  canvas.text(Label().add(s.level_target_score).view(), x, y - 70,
              white(font_my_font4, HAlign::centre, VAlign::middle));
  // -1 means the level has no such limit, here for moves and below for time; a 0 would be drawn.
  if (s.level_moves != -1) {
    canvas.sprite(sprites::moves, 0, SpriteDraw{x + 85, y + 140});
    canvas.text(Label().add(s.level_moves).view(), x + 95, y + 140,
                white(font_my_font4, HAlign::left, VAlign::middle));
  }
  if (s.level_time != -1) draw_seconds(canvas, s.level_time);
}

// "Time", the seconds and "secs" in a row. A count wider than two digits takes its room from
// the left: "secs" keeps its place and the count and "Time" move over, so the row stays on the
// panel's face rather than running into its words.
void StartLevel::draw_seconds(Canvas& canvas, int seconds) const {
  const Label count = Label().add(seconds);
  const double half = canvas.text_width(font_my_font4, count.view()) / 2 + kSecondsGap;
  // The count's right edge plus its gap never passes x + 150. A count 84 wide gives half = 50 and
  // stays centred on x + 100; one 124 wide gives half = 70, so it moves to x + 80 and "Time" goes
  // from x + 50 to x + 10.
  const double number_x = x + 100 - std::max(0.0, half - kSecondsRoom);
  canvas.sprite(sprites::time, 0, SpriteDraw{std::min(x + 50, number_x - half), y + 40});
  canvas.text(count.view(), number_x, y + 40, white(font_my_font4, HAlign::centre, VAlign::middle));
  canvas.sprite(sprites::seconds, 0, SpriteDraw{x + 150, y + 23});
}

void StartLevel::draw_best(Canvas& canvas) const {
  const GameState& s = gs();
  // A level number outside the table counts as never won, which keeps the read within
  // level_status.
  const int best =
      s.current_level >= 0 && s.current_level < kLevelSlots ? s.level_status[s.current_level] : 0;
  if (best <= 0 || endoftween == 0) return;
  // One star picks frame 3 and three stars frame 5. Nothing is drawn before the landing or without
  // a stored star.
  canvas.sprite(sprites::three_stars, best + 2, SpriteDraw{x - 250, y + 250});
  caption(canvas, "Best", x - 280, y + 190);
}

void StartLevel::draw_colour_goals(Canvas& canvas) const {
  draw_colour_goal_rows(canvas, gs(), x + 250, y + 200, kGoalRowStep,
                        [&](int, int required, double tx, double ty) {
                          caption(canvas, Label().add(required).add(" x").view(), tx, ty);
                        });
}

// The -250 is also the start of the drop, since on_create reads y when it sets up the tween.
void create_start_panel(Game& game) {
  spawn<StartLevel>(game, kCanvasWidth / 2, -250);
}

bool has_start_panel(const Game& game) {
  return game.scene().count(kind_start_level) > 0;
}

void StartLevel::report_fields(FieldReport& out) const {
  out.field("endoftween", endoftween);
  out.field("shown_extra", shown_extra);
  out.field("tween_full", tween_full);
  out.field("button", button);
}

}  // namespace bonbonia
