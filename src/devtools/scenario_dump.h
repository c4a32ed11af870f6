#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace bonbonia {

class Canvas;
class Game;
class Items;
class LevelControl;
struct GameState;

// Every game-state field by its name, as the dump's "state" shows them.
nlohmann::json scene_state_json(const GameState& state);

// A block as the dump's "blocks" show it; its cell is counted from `board`'s top-left cell (from
// the canvas origin without a board).
nlohmann::json block_json(const Items& block, const LevelControl* board);

// The whole state dump of a scenario. Draws the frame (drawing changes no state) to collect its
// texts, measured on `measure` when there is one.
nlohmann::json dump_json(Game& game, Canvas* measure);

// Whether a dumped value is what a script wrote: numbers compare as numbers, texts as they
// stand, anything else as JSON.
bool same_value(const nlohmann::json& actual, std::string_view expected);

}  // namespace bonbonia
