#include "core/game.h"

#include "core/kinds.h"

namespace bonbonia {

namespace {

Services& services_or_own(Services* given, std::unique_ptr<RecordingServices>& own) {
  if (given) return *given;
  own = std::make_unique<RecordingServices>();
  return *own;
}

}  // namespace

Game::Game(const GameHooks& hooks, const GameConfig& config, Audio& audio_out,
           Services* services_in)
    : World(kind_count, config.seed.value_or(1)),
      GameData(config.asset_dir, config.data_dir, World::random()),
      audio(audio_out),
      services(services_or_own(services_in, own_services_)),
      hooks_(hooks),
      config_(config) {
  log.set_echo(config.echo_log);
  goto_scene("splash_room");
  enter_scene_now();
  hooks_.start(*this);
}

void Game::build_scene(const std::string& name) {
  judgement = 0;
  hooks_.build_scene(*this, name);
}

void Game::end_run() {
  hooks_.leave_scene(*this);
}

void Game::on_scene_leaving() {
  hooks_.leave_scene(*this);
}

void Game::on_key(InputEvent::Key key) {
  hooks_.key(*this, key);
}

void Game::on_frame_start() {
  services.update(frame());
  hooks_.take_service_answers(*this);
}

void Game::on_suspend(bool suspended) {
  hooks_.sent_away(*this, suspended);
}

}  // namespace bonbonia
