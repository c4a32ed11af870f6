#pragma once

#include "core/game_hooks.h"

namespace bonbonia {

// The hooks that make a Game this game: its scene table, what is kept when a scene is left, the
// launch, and the platform's news. Every Game is made with these, in the app as in the tests.
const GameHooks& game_wiring();

}  // namespace bonbonia
