#include "data/data_fixture.h"

#include <fstream>
#include <sstream>

namespace bonbonia::testing {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

Game& DataGame::launch(uint32_t seed) {
  GameConfig config;
  config.seed = seed;
  config.asset_dir = shipped.path();
  config.data_dir = writable.path();
  config.first_scene = "splash_room";
  game_ = std::make_unique<Game>(config, audio_);
  return *game_;
}

std::string DataGame::written(const std::string& name) const {
  return read_file(writable.path() + "/" + name);
}

}  // namespace bonbonia::testing
