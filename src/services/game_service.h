#pragma once

#include <string_view>

namespace bonbonia {

class Game;

// Posts the overall score `game_score` to the leaderboard while the game service is available.
void update_online_score(Game& game);

// Posts achievement n (1..20) and saves it as attained; skipped while the service is away, so
// a later check posts it then.
void update_achievements(Game& game, int n);

// After a won level: the star-total achievements not yet attained, the first-win one, and the
// one for reaching the last level of a city, with `highest_completed` the highest level won.
void check_if_got_an_achievement(Game& game, int highest_completed);

// Whether achievement n has been saved as attained.
bool achievement_attained(Game& game, int n);

// Asks the online game service to sign in when the player has it switched on and is not
// signed in yet.
void logon_to_GGS(Game& game);

// Starts analytics with its one screen view.
void setup_analytics(Game& game);

// One analytics event of the game's own category.
void send_game_event(Game& game, std::string_view action);

}  // namespace bonbonia
