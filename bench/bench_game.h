#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/game.h"
#include "devtools/scenario.h"
#include "engine/audio.h"

namespace bonbonia::bench {

// A whole headless game on level 1, played up to a settled board after Start.
class BenchGame {
 public:
  explicit BenchGame(uint32_t seed = 1);
  ~BenchGame();

  Game& game() { return *game_; }
  Scenario& scenario() { return *scenario_; }

 private:
  std::string dir_;
  SilentAudio audio_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Scenario> scenario_;
};

}  // namespace bonbonia::bench
