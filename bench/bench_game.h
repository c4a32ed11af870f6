#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/game.h"
#include "devtools/scenario.h"
#include "engine/audio.h"

namespace bonbonia::bench {

// Plays nothing and keeps no record: a game's sounds cost the bench nothing, as a sound device's
// playing allocates nothing, where the tests' SilentAudio logs every call.
class QuietAudio final : public Audio {
 public:
  bool available() const override { return false; }
  void play(int, int, bool) override {}
  void stop(int) override {}
  void pause(int) override {}
  void resume(int) override {}
  void stop_all() override {}
  void fade(int, double, int) override {}
  bool playing(int) const override { return false; }
};

// A whole headless game on level 1, played up to a settled board after Start. `level_grid`, when
// given, is the size level 1's board is read at ("7x9").
class BenchGame {
 public:
  explicit BenchGame(uint32_t seed = 1, const std::string& level_grid = "");
  ~BenchGame();

  Game& game() { return *game_; }
  Scenario& scenario() { return *scenario_; }

 private:
  std::string dir_;
  QuietAudio audio_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Scenario> scenario_;
};

}  // namespace bonbonia::bench
