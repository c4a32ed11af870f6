#include "core/game.h"

#include "core/kinds.h"
#include "core/scenes.h"

namespace bonbonia {

Game::Game(const GameConfig& config, Audio& audio_out)
    : World(kind_count, config.seed),
      audio(audio_out),
      storage(config.asset_dir, config.data_dir),
      config_(config) {
  launch(*this);
}

void Game::build_scene(const std::string& name) {
  judgement = 0;
  build_named_scene(*this, name);
}

}  // namespace bonbonia
