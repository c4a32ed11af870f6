#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/game_data.h"
#include "core/game_hooks.h"
#include "core/key_focus.h"
#include "engine/audio.h"
#include "engine/services.h"
#include "engine/world.h"

namespace bonbonia {

// How one run of the game is set up.
struct GameConfig {
  std::optional<uint32_t> seed;  // random seed; without one the launch seeds from the clock
  std::string asset_dir;         // shipped data folder, read-only
  std::string data_dir;          // writable folder whose copies shadow the shipped files
  bool echo_log = false;         // print the debug log to standard error as it is written
  int developer = 0;             // the launch value of developer mode
};

// One game: the world of entities plus everything the entities share. Nothing is global, so
// two games in one process never meet. What it is made of (its scenes, and what happens between
// them) comes from the hooks, which the composition root fills in.
class Game : public World, public GameData {
  // Declared first: `services` may refer to it.
  std::unique_ptr<RecordingServices> own_services_;  // when none was given

 public:
  // Without a service layer of its own the game records every call (tests, headless runs).
  // The game starts in the splash scene, as a player's does.
  Game(const GameHooks& hooks, const GameConfig& config, Audio& audio,
       Services* services = nullptr);

  using World::random;  // the generator GameData hands on is this one

  Audio& audio;                 // sound and music
  Services& services;           // adverts, game service, analytics, share sheet, reminders
  Canvas* screen = nullptr;     // what the platform draws on, for screenshots; null when none
  int judgement = 0;            // last complete (1) or failed (9) verdict in this scene, else 0
  bool quit_requested = false;  // the player asked to leave the game; the platform loop ends
  double measured_fps = 60;     // frames shown a second, as the platform measures it
  KeyFocus focus;               // the keyboard's and controller's focus, the picked-up sweet

  const GameConfig& config() const { return config_; }

  // The run ends here, between two frames (the window closed, a stop signal, the last frame of a
  // headless run): what the scene has won is saved as if the player had left it.
  void end_run();

 protected:
  void build_scene(const std::string& name) override;
  void on_scene_leaving() override;
  bool on_key(InputEvent::Key key) override;
  bool pauses(const InputEvent& event) const override;
  void on_pause(bool paused) override;
  void on_paused_input(const InputEvent& event) override;
  void draw_over(Canvas& canvas) override;
  void on_frame_start() override;
  void on_suspend(bool suspended) override;
  Colour background() const override { return Colour{250, 214, 230, 255}; }

 private:
  const GameHooks& hooks_;
  GameConfig config_;
};

// The Game an entity of the game belongs to.
inline Game& game_of(const Entity& e) {
  return static_cast<Game&>(e.world());
}

}  // namespace bonbonia
