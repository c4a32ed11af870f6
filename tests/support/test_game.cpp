/*
 * Launches a whole game on a private folder and drives it by waiting on scenario conditions. The
 * constructor builds the game from the folder and audio, then the scenario on top of the game.
 * play_level builds on enter_level, and a condition that isn't met fails the running test.
 */
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "scenes/game_wiring.h"

namespace bonbonia::testing {

TestGame::TestGame(uint32_t seed, const std::string& levels_ini) {
  GameConfig config;
  config.seed = seed;
  config.asset_dir = BONBONIA_ASSET_DIR;
  // dir_ and audio_ are declared before game_, so they are built first and outlive it.
  config.data_dir = dir_.path();
  game_ = std::make_unique<Game>(game_wiring(), config, audio_);
  // Any position changed behind the cell lookups' back fails the test that does it.
  game_->scene().check_cell_lookups(true);
  // Written after the launch, which deletes a writable copy of the level file.
  if (!levels_ini.empty()) dir_.write("levels.ini", levels_ini);
  scenario_ = std::make_unique<Scenario>(*game_);
}

LevelControl& TestGame::board() const {
  LevelControl* owner = board_controller(*game_);
  if (!owner) throw std::runtime_error("no level scene");
  return *owner;
}

Items* TestGame::block(int c, int r) const {
  LevelControl& owner = board();
  // Cells are found by position: the cell's coordinates are turned into a scene point first.
  return static_cast<Items*>(game_->scene().at_point(kind_items, owner.cell_x(c), owner.cell_y(r)));
}

std::vector<std::string> painted_board(int (*colour)(int c, int r),
                                       const std::vector<PaintedCell>& cells) {
  std::vector<std::vector<std::string>> tokens(8, std::vector<std::string>(7));
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 7; ++c) tokens[r][c] = std::to_string(colour(c, r));
  }
  // Later entries win on a repeated cell. Indexes are unchecked: c must be 0 to 6 and r 0 to 7.
  // For example, {2, 0, "x"} replaces the third token of the first row.
  for (const PaintedCell& p : cells) tokens[p.r][p.c] = p.token;
  std::vector<std::string> rows;
  for (const auto& row : tokens) {
    std::string line;
    for (const std::string& t : row) line += (line.empty() ? "" : " ") + t;
    rows.push_back(line);
  }
  return rows;
}

void TestGame::play_level(int n) {
  enter_level(n);
  ASSERT_TRUE(scenario_->until("setup=1", 600));
  ASSERT_TRUE(scenario_->start());
  ASSERT_TRUE(scenario_->until("playing", 600));
  ASSERT_TRUE(scenario_->until("settled", 600));
}

void TestGame::enter_level(int n) {
  ASSERT_TRUE(scenario_->level(n));
  ASSERT_TRUE(scenario_->until("block_gamestart_drawn_and_ready_to_flip=1", 2000));
}

}  // namespace bonbonia::testing
