#pragma once

#include <string>

#include "core/game_state.h"
#include "engine/debug_log.h"
#include "engine/random.h"
#include "engine/storage.h"

namespace bonbonia {

// What a game keeps beside its world of entities: the state record, the files it is kept in, the
// debug log and the random generator. The level and settings files are read and written through
// this alone, so the data layer sees neither the scene nor what the scenes are made of.
class GameData {
 public:
  GameData(const std::string& asset_dir, const std::string& data_dir, Random& random)
      : storage(asset_dir, data_dir), random_(random) {}

  GameState state;  // the game_state record
  DebugLog log;     // the developer's debug log
  Storage storage;  // shipped and writable files

  // The game's one generator: every roll, whoever makes it, comes from the same seeded series.
  Random& random() { return random_; }

 private:
  Random& random_;
};

}  // namespace bonbonia
