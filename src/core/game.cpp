#include "core/game.h"

#include "core/kinds.h"
#include "level/screenshot.h"
#include "scenes/scene_table.h"

namespace bonbonia {

namespace {

Services& services_or_own(Services* given, std::unique_ptr<RecordingServices>& own) {
  if (given) return *given;
  own = std::make_unique<RecordingServices>();
  return *own;
}

}  // namespace

Game::Game(const GameConfig& config, Audio& audio_out, Services* services_in)
    : World(kind_count, config.seed.value_or(1)),
      audio(audio_out),
      services(services_or_own(services_in, own_services_)),
      storage(config.asset_dir, config.data_dir),
      config_(config) {
  log.set_echo(config.echo_log);
  goto_scene("splash_room");
  enter_scene_now();
  game_start(*this);
}

void Game::build_scene(const std::string& name) {
  judgement = 0;
  build_named_scene(*this, name);
}

void Game::end_run() {
  leave_scene(*this);
}

void Game::on_scene_leaving() {
  leave_scene(*this);
}

void Game::on_key(InputEvent::Key key) {
  // The developer's screenshot key works in the level scene only.
  if (key == InputEvent::Key::f9 && scene_name() == "level1_room") save_developer_screenshot(*this);
}

void Game::on_frame_start() {
  services.update(frame());
  take_service_answers(*this);
}

void Game::on_suspend(bool suspended) {
  game_sent_away(*this, suspended);
}

}  // namespace bonbonia
