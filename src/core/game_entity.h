#pragma once

#include <memory>
#include <utility>

#include "core/game.h"
#include "core/kinds.h"

namespace bonbonia {

// Base of the game's entity types: reaches the Game and its state.
class GameEntity : public Entity {
 public:
  using Entity::Entity;

  Game& game() const { return game_of(*this); }
  GameState& gs() const { return game_of(*this).state; }
  Scene& scene() const { return game_of(*this).scene(); }
};

// Creates an entity of type T at (x, y) in the game's scene; its create handler has run.
template <typename T, typename... Args>
T& spawn(Game& game, double x, double y, Args&&... args) {
  return game.scene().create(x, y, std::make_unique<T>(std::forward<Args>(args)...));
}

}  // namespace bonbonia
