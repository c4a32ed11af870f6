#pragma once

#include <string>
#include <string_view>

namespace bonbonia {

class GameData;

// The player's progress and switches, one section of scrambled values in the writable folder.
// Every operation opens the file, reads or writes its entries and closes it: nothing is cached.
inline const std::string kSettingsFile = "settings.ini";
inline constexpr std::string_view kSettingsSection = "settings";

// The text an entry reads as when it is absent ("1" for level, music and sound; "0" otherwise).
// A stored text equal to it means the default value without unscrambling.
std::string_view settings_default_text(std::string_view key);

// `level`, the stars of levels 1..99 into `level_status` and their sum, and `coins`.
void load_gamelevel_info(GameData& game);
// The same without `level`.
void load_gamelevel_info_nolevel(GameData& game);
// `level` (and `current_level` = `level`), music, sound, score and the game-service switch.
void load_game_settings(GameData& game);
// Entering play from the menus: the new-game resets, then the settings reload.
void start_new_game(GameData& game);

// Writes level, music, sound, score, highscores, tap_to_swap and pause_on_focus_loss from the
// game state.
void save_game_settings(GameData& game);
// Writes level, the entry of level next_level - 1 as "stars/level_score", score and coins.
void save_gamelevel_info(GameData& game, int next_level, int stars);
// Writes coins + extra; the game state's `coins` is left as it is.
void save_coins(GameData& game, int extra);

// The stars of levels first..last (within 1..156) into `level_status`; returns their sum. For
// the city map's star count.
int load_level_stars(GameData& game, int first, int last);

// False when the plain (unscrambled) text of the entry is one the game reads as its default
// because it is damaged or out of range.
bool settings_value_valid(std::string_view key, std::string_view plain);

// Best score and stars stored for level n; 0 when it was never won.
int get_level_previous_score(GameData& game, int n);
int get_level_previous_medals(GameData& game, int n);

}  // namespace bonbonia
