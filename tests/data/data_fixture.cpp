/*
 * Runs a game over a test's own shipped and writable folders, and lets the test read back what was
 * written or make writes fail.
 */
#include "data/data_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "scenes/game_wiring.h"

namespace bonbonia::testing {

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  // A failed open inserts nothing here, so the result is empty rather than an error.
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

std::string temporary_path(const std::string& folder, const std::string& name, int process) {
  return folder + "/" + name + "." + std::to_string(process) + ".tmp";
}

void block_writes(const std::string& folder, const std::string& name) {
  std::filesystem::create_directory(temporary_path(folder, name, static_cast<int>(getpid())));
}

Game& DataGame::launch(uint32_t seed) {
  GameConfig config;
  config.seed = seed;
  config.asset_dir = shipped.path();
  config.data_dir = writable.path();
  // The new game is built before the old one is destroyed, so references from an earlier launch
  // dangle afterwards.
  game_ = std::make_unique<Game>(game_wiring(), config, audio_);
  return *game_;
}

std::string DataGame::written(const std::string& name) const {
  return read_file(writable.path() + "/" + name);
}

}  // namespace bonbonia::testing
