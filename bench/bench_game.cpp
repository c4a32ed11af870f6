#include "bench_game.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "scenes/game_wiring.h"

namespace bonbonia::bench {

namespace {

// The shipped level file with level 1's board at another size.
std::string levels_with_first_grid(const std::string& grid) {
  std::ifstream in(std::string(BONBONIA_ASSET_DIR) + "/levels.ini");
  std::stringstream text;
  text << in.rdbuf();
  std::string levels = text.str();
  const std::string first = "level_grid=\"7x8\"";
  const size_t at = levels.find(first);
  if (at == std::string::npos) throw std::runtime_error("no level 1 board size to change");
  return levels.replace(at, first.size(), "level_grid=\"" + grid + "\"");
}

}  // namespace

BenchGame::BenchGame(uint32_t seed, const std::string& level_grid) {
  dir_ = (std::filesystem::temp_directory_path() / "bonbonia-bench-XXXXXX").string();
  if (!mkdtemp(dir_.data())) throw std::runtime_error("cannot make a temporary folder");
  GameConfig config;
  config.seed = seed;
  config.asset_dir = BONBONIA_ASSET_DIR;
  config.data_dir = dir_;
  game_ = std::make_unique<Game>(game_wiring(), config, audio_);
  // Written after the launch, which deletes a writable copy of the level file.
  if (!level_grid.empty()) {
    std::ofstream(dir_ + "/levels.ini") << levels_with_first_grid(level_grid);
  }
  scenario_ = std::make_unique<Scenario>(*game_);
  // As a player gets there: the level entered, Start pressed, play under way on a still board.
  const Outcome steps[] = {scenario_->level(1),
                           scenario_->until("block_gamestart_drawn_and_ready_to_flip=1", 2000),
                           scenario_->until("setup=1", 2000),
                           scenario_->start(),
                           scenario_->until("playing", 2000),
                           scenario_->until("settled", 2000)};
  for (const Outcome& step : steps) {
    if (!step) throw std::runtime_error("cannot reach a settled level 1: " + step.message);
  }
}

BenchGame::~BenchGame() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

}  // namespace bonbonia::bench
