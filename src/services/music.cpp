/*
 * Controls the looping background tune that current_tune names and saves the player's music and
 * sound switches. Starting, fading, pausing and resuming all get their sound number from
 * current_tune_sound, so they act on the same tune until start_level_music draws another.
 */
#include "services/music.h"

#include "core/game.h"
#include "data/saved_progress.h"
#include "services/sounds.h"

namespace bonbonia {
namespace {

constexpr int kMusicPriority = 10;
constexpr int kFadeMilliseconds = 2000;

}  // namespace

int current_tune_sound(const Game& game) {
  return tune0 + game.state.current_tune;
}

void start_level_music(Game& game) {
  // Stopping comes before the draw: afterwards current_tune_sound would name the new tune and the
  // old one would play on.
  game.audio.stop(current_tune_sound(game));
  game.state.current_tune = game.random().range(0, kTuneCount - 1);
  // The draw above happens even with music off, so a later switch_music uses the new tune.
  if (game.state.music_enabled != 1) return;
  const int tune = current_tune_sound(game);
  game.audio.play(tune, kMusicPriority, /*loop=*/true);
  game.audio.fade(tune, 1, kFadeMilliseconds);
}

void fade_music_out(Game& game) {
  game.audio.fade(current_tune_sound(game), 0, kFadeMilliseconds);
}

void switch_music(Game& game) {
  const int tune = current_tune_sound(game);
  if (game.state.music_enabled == 0) {
    game.state.music_enabled = 1;
    if (game.audio.playing(tune)) {
      game.audio.resume(tune);
    } else {
      game.audio.play(tune, kMusicPriority, /*loop=*/true);
    }
  } else {
    game.state.music_enabled = 0;
    game.audio.pause(tune);
  }
  save_game_settings(game);
}

void switch_sound(Game& game) {
  game.state.sound_enabled = game.state.sound_enabled == 1 ? 0 : 1;
  save_game_settings(game);
}

void pause_music_while_away(Game& game) {
  game.audio.pause(current_tune_sound(game));
}

void resume_music_after_away(Game& game) {
  // A tune the player switched off stays paused.
  if (game.state.music_enabled == 1) game.audio.resume(current_tune_sound(game));
}

}  // namespace bonbonia
