/*
 * Drives the menu's start button. This class adds the pulse, while MenuButton handles the release
 * and calls back twice: released() at once for the music, then go() after its delay to change the
 * scene.
 */
#include "menus/main_start_game.h"

#include "data/saved_progress.h"
#include "menus/menu_motion.h"
#include "services/music.h"

namespace bonbonia {
namespace {

constexpr PulseTimers kPulse{
    .out = MainStartGame::pulse, .back = MainStartGame::pulse_end, .hold = 40};
constexpr int kPulseGap = 20;

}  // namespace

void MainStartGame::on_create() {
  MenuButton::on_create();
  set_timer(pulse, 60 + game().random().range(0, 60));
}

void MainStartGame::on_timer(int timer) {
  // Timers 0 and 1 belong to the pulse; the rest must reach MenuButton, or the blink would not end
  // and go() would not run.
  if (!pulse_beat(*this, timer, kPulse, [] { return kPulseGap; })) MenuButton::on_timer(timer);
}

std::string_view MainStartGame::caption() const {
  return gs().level == 1 ? "Start" : "Continue";
}

void MainStartGame::released() {
  start_level_music(game());
}

void MainStartGame::go() {
  start_new_game(game());
  // start_new_game has just set current_level to level, the next level to play.
  game().goto_scene("level1_room");
}

}  // namespace bonbonia
