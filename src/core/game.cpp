/*
 * Joins the engine's world to the game's hooks: scene changes, keys, pauses, drawing and frame
 * starts arrive here and are passed on, with the focus and the services handled first.
 */
#include "core/game.h"

#include "core/kinds.h"

namespace bonbonia {

namespace {

Services& services_or_own(Services* given, std::unique_ptr<RecordingServices>& own) {
  if (given) return *given;
  // The caller's pointer keeps this object alive, so `own` must outlive the returned reference.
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
  // The first scene is entered before the start hook runs, so that hook finds it in place.
  enter_scene_now();
  hooks_.start(*this);
}

void Game::build_scene(const std::string& name) {
  judgement = 0;
  // Resets the focus so that no picked block or cell carries over from the last scene.
  focus = KeyFocus{};
  hooks_.build_scene(*this, name);
}

void Game::end_run() {
  hooks_.leave_scene(*this);
}

void Game::on_scene_leaving() {
  hooks_.leave_scene(*this);
}

bool Game::on_key(InputEvent::Key key) {
  // A key the focus takes never reaches the key hook.
  if (take_focus_key(*this, key)) return true;
  hooks_.key(*this, key);
  return false;
}

bool Game::pauses(const InputEvent& event) const {
  return hooks_.pauses(*this, event);
}

void Game::on_pause(bool paused) {
  focus.card = 0;
  hooks_.paused(*this, paused);
}

void Game::on_paused_input(const InputEvent& event) {
  hooks_.paused_input(*this, event);
}

void Game::draw_over(Canvas& canvas) {
  draw_focus_ring(*this, canvas);
  hooks_.draw_over(*this, canvas);
}

void Game::on_frame_start() {
  services.update(frame());
  hooks_.take_service_answers(*this);
}

void Game::on_suspend(bool suspended) {
  hooks_.sent_away(*this, suspended);
}

}  // namespace bonbonia
