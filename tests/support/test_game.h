#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "board/items.h"
#include "board/level_control.h"
#include "core/game.h"
#include "devtools/scenario.h"
#include "engine/audio.h"
#include "support/temp_dir.h"

namespace bonbonia::testing {

// One cell of a painted board: a board token of the scenario script at (c, r).
struct PaintedCell {
  int c;
  int r;
  const char* token;
};

// The rows of a 7 x 8 board for the scenario's `board` command: colour(c, r) in every cell,
// then the given cells painted over.
std::vector<std::string> painted_board(int (*colour)(int c, int r),
                                       const std::vector<PaintedCell>& cells);

// A whole game with the shipped assets and a writable folder of its own, driven by the
// scenario API. No display: nothing is drawn.
class TestGame {
 public:
  explicit TestGame(uint32_t seed = 1, const std::string& levels_ini = "");

  Game& game() { return *game_; }
  GameState& state() { return game_->state; }
  Scenario& scenario() { return *scenario_; }
  Scene& scene() { return game_->scene(); }
  const TempDir& dir() const { return dir_; }

  LevelControl& board() const;
  // The block in cell (c, r), or null.
  Items* block(int c, int r) const;
  // Enters level n and runs until its start blocks have flipped into blocks.
  void enter_level(int n);
  // Enters level n, presses Start and runs until the board is settled under the level clock.
  void play_level(int n);

 private:
  TempDir dir_;
  SilentAudio audio_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<Scenario> scenario_;
};

}  // namespace bonbonia::testing
