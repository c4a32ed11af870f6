#pragma once

#include <memory>
#include <string>

#include "core/game.h"
#include "engine/audio.h"
#include "support/test_game.h"

namespace bonbonia::testing {

// The whole file, or "" when it cannot be read.
std::string read_file(const std::string& path);

// Where this process writes a file of `folder` before renaming it into place.
std::string temporary_path(const std::string& folder, const std::string& name, int process);

// Makes this process's next writes of the file fail: a folder stands where the temporary file
// would go.
void block_writes(const std::string& folder, const std::string& name);

// A game over a fresh shipped folder and a fresh writable folder. Put files in them, then
// `launch`; the game stays in the splash scene, so only what a test calls touches the files.
class DataGame {
 public:
  TempDir shipped;
  TempDir writable;

  Game& launch(uint32_t seed = 1);
  Game& game() { return *game_; }
  GameState& state() { return game_->state; }
  // The writable copy of a file.
  std::string written(const std::string& name) const;

 private:
  SilentAudio audio_;
  std::unique_ptr<Game> game_;
};

}  // namespace bonbonia::testing
