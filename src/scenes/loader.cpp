#include "scenes/loader.h"

#include <chrono>

#include "core/fonts.h"
#include "core/sprites.h"
#include "data/level_settings.h"
#include "data/saved_progress.h"

namespace bonbonia {
namespace {

constexpr int kDropFrames = 60;
constexpr Colour kLogoBlue{0, 0, 255, 255};
// The badge's face is centred this far above the logo text's bottom edge, round its letters.
constexpr double kFaceAboveText = 80;
// The drop starts with the whole badge above the top edge.
double drop_from() {
  return -(sprites::loader.height - sprites::loader.origin_y - kFaceAboveText);
}

// The only place the wall clock reaches the game: a player's launch differs from the last.
uint32_t clock_seed() {
  return static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

void Loader::on_create() {
  Game& g = game();
  GameState& s = gs();
  s.myFont = font_my_font;
  s.myFont2 = font_my_font2;
  s.myFont4 = font_my_font4;
  s.set_launch_values();
  s.debugmode = g.config().developer;
  load_gamelevel_info(g);
  if (!g.config().seed) g.random().seed(clock_seed());
  x = kCanvasWidth / 2;
  y = drop_from();
  g.tweens().start(
      TweenDef{id(), TweenProperty::y, y, kCanvasHeight / 2, kDropFrames, Easing::out_bounce});
  tick = 0;
  s.setup = 0;
  s.level_score = 0;
  s.level = 1;
  s.item_max = 5;
  s.item_min = 0;
  load_game_settings(g);
  select_level_setup(g);
  // The sign-in that ends the launch sequence is the scene builder's (the services sit above).
}

void Loader::on_step() {
  ++tick;
  if (tick == kSplashFrames) game().goto_scene("menu_room");
}

// Over the menu's backdrop, which the splash shares so that the menu follows without a jump;
// the splash's only entity draws it, which keeps the ids of every later entity as they were.
void Loader::on_draw(Canvas& canvas) {
  canvas.still(true);
  canvas.sprite(sprites::room_background, 0, SpriteDraw{});
  canvas.still(false);
  canvas.sprite(sprites::loader, 0, SpriteDraw{x, y - kFaceAboveText});
  // Two pieces that abut, the whole centred on x: the first letter and the rest.
  const std::string_view first = kMakerLogoText.substr(0, 1);
  const std::string_view rest = kMakerLogoText.substr(1);
  const double a = canvas.text_width(font_logo, first) / 2;
  const double b = canvas.text_width(font_logo, rest) / 2;
  const TextStyle style{font_logo, kLogoBlue, HAlign::centre, VAlign::bottom};
  canvas.text(first, x - b, y, style);
  canvas.text(rest, x + a, y, style);
}

void Loader::report_fields(FieldReport& out) const {
  out.field("tick", tick);
}

}  // namespace bonbonia
