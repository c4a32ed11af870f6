/*
 * Switches developer mode on and off when pressed and, while it is on, writes live counters of the
 * board over the scene. The switch is the shared debugmode value, which the other developer tools
 * check when they are created. Only creation removes this tool, so after switching the mode off it
 * remains to switch it on again.
 */
#include "devtools/debug.h"

#include <cmath>

#include "board/hint_timer.h"
#include "board/no_matches.h"
#include "core/fonts.h"
#include "core/sprites.h"
#include "devtools/developer_tools.h"
#include "engine/label.h"

namespace bonbonia {

namespace {

constexpr int kTargetFrameRate = 60;

void hide_all(Scene& scene, KindId kind) {
  scene.each(kind, [](Entity& e) { e.visible = false; });
}

// One overlay text: a caption and a number or a word.
void overlay_text(Canvas& canvas, double x, double y, std::string_view caption,
                  std::string_view value) {
  Label text;
  text.add(caption).add(value);
  canvas.text(text.view(), x, y, TextStyle{.font = font_debug, .colour = kBlack});
}

void overlay_text(Canvas& canvas, double x, double y, std::string_view caption, double value) {
  Label text;
  // Rounds to the nearest whole number, halves away from zero: 2.5 shows as 3.
  text.add(caption).add(static_cast<int>(std::lround(value)));
  canvas.text(text.view(), x, y, TextStyle{.font = font_debug, .colour = kBlack});
}

}  // namespace

void Debug::on_create() {
  if (!stays_in_developer_mode(*this)) return;
  set_sprite(&sprites::debug);
  depth = -200;  // the overlay reads over the HUD and the panels
}

void Debug::on_release() {
  GameState& s = gs();
  HintTimer* hint = find_hint_timer(game());
  if (s.debugmode == 0) {
    s.debugmode = 1;
    if (hint) hint->visible = true;
    return;
  }
  if (hint) hint->visible = false;
  s.debugmode = 0;
  // Switching off also hides these two kinds, while switching on brings back only the hint timer.
  hide_all(scene(), kind_block_top);
  hide_all(scene(), kind_block_bottom);
}

void Debug::on_right_release() {
  // Spawns the object by hand whatever state the board is in, starting left of the canvas at half
  // its height.
  spawn<NoMatches>(game(), -600, kCanvasHeight / 2);
}

void Debug::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  const GameState& s = gs();
  // The overlay needs exactly 1, though any value but 0 lets the tool stay at creation.
  if (s.debugmode != 1) return;
  Label fps;
  fps.add("FPS: ").add(static_cast<int>(std::lround(game().measured_fps)));
  fps.add("/").add(kTargetFrameRate);
  canvas.text(fps.view(), 250, 1185, TextStyle{.font = font_debug, .colour = kBlack});
  overlay_text(canvas, 250, 1135, "Items: ", scene().count(kind_items));
  overlay_text(canvas, 360, 1185, "Moving: ", s.moving);
  overlay_text(canvas, 360, 1135, "Setup: ", s.setup);
  overlay_text(canvas, 460, 1135, "MovSwap: ", s.in_processes_of_tiles_moving_or_swapping);
  overlay_text(canvas, 460, 1185, "Matches: ", s.available_matches);
  overlay_text(canvas, 460, 1160, "SWAP ", s.ready_to_swap_back);
  overlay_text(canvas, 80, 1135, "Block:", s.block_user_input);
  overlay_text(canvas, 80, 1160, "LSwipe: ", std::string_view(s.tmper));
  overlay_text(canvas, 80, 1185, "GLevel: ", s.level);
  overlay_text(canvas, 580, 1160, "CLevel: ", s.current_level);
  overlay_text(canvas, 20, 1150, "F:", s.debug_last_flash);
}

}  // namespace bonbonia
