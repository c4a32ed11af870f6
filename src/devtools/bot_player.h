#pragma once

#include <cstdint>
#include <string>

#include "core/game.h"
#include "devtools/bot_view.h"
#include "devtools/replay.h"
#include "engine/audio.h"

namespace bonbonia {

struct GameHooks;
struct LevelControl;

namespace bot {

// A game driven like a player's, every input noted so that it can be played again.
class Player {
 public:
  Player(const GameHooks& hooks, const std::string& asset_dir, uint32_t seed, Recording& log,
         bool checkpoints)
      : game_(hooks, GameConfig{.seed = seed, .asset_dir = asset_dir, .data_dir = ""}, audio_),
        recorder_(game_, log),
        checkpoints_(checkpoints) {
    log.seed = seed;
    log.writable = false;
  }

  Game& game() { return game_; }
  int64_t frames() const { return game_.frame(); }

  void step() {
    game_.run_frame(nullptr);
    if (checkpoints_) recorder_.after_frame();
  }
  void enter(int level);
  void send(InputEvent::Type type, double x, double y) {
    const InputEvent e{type, x, y};
    recorder_.input(e);
    game_.push_input(e);
    step();
  }
  void tap(double x, double y) {
    send(InputEvent::Type::press, x, y);
    send(InputEvent::Type::release, x, y);
  }
  // The same swap as two taps, the sweet's and its neighbour's, each pressed and released in one
  // frame: the second release comes on the frame a swipe's release would.
  void tap_swap(const LevelControl& board, const Move& m);
  void swipe(const LevelControl& board, const Move& m);
  // Taps Start once it shows; false when it never does.
  bool start();
  void finish() { recorder_.finish(); }

 private:
  void quick_tap(double x, double y) {
    for (const InputEvent::Type type : {InputEvent::Type::press, InputEvent::Type::release}) {
      const InputEvent e{type, x, y};
      recorder_.input(e);
      game_.push_input(e);
    }
    step();
  }

  SilentAudio audio_;
  Game game_;
  Recorder recorder_;
  bool checkpoints_;
};

// The level was judged and its end panel is up.
bool judged(const Game& game);

// The board waits for a swipe: at rest under a running clock, nothing judged.
bool takes_a_swipe(Game& game);

// What a move brought, measured in a copy of the game.
struct Trial {
  double value = 0;
  int64_t frames = 0;
};

// Plays the move in a forked copy of this process, which shares the whole game copy-on-write,
// and reads back what it brought; the game here is left as it was.
Trial try_in_a_copy(Game& game, const LevelControl& board, const Move& m);

}  // namespace bot
}  // namespace bonbonia
