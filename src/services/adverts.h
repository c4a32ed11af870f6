#pragma once

#include <optional>
#include <string_view>

#include "services/advert_rules.h"

namespace bonbonia {

class Game;

// The service's banner size code the game asks for.
inline constexpr int kBannerSize = 6;

// "banner": adds the banner and places it at "top-left", "top-middle" or "bottom-middle" (display
// pixels); any other type shows the interstitial if one is ready. Nothing in developer mode.
void show_my_banner(Game& game, std::string_view position, std::string_view type);

// Removes the banner, developer mode or not.
void remove_my_banner(Game& game);

// Asks for an interstitial on a phone; nothing elsewhere or in developer mode.
void prepare_interstitial(Game& game);

// 1 when an interstitial is due after winning `current_level`, else 0. Above level 40 it is a
// fresh two-in-three draw on every call.
int okay_to_show_advert_in_level(Game& game);

// At level start: the banner, and where the level's settings button goes (none: it stays, or
// developer mode).
std::optional<SettingsPlacement> show_start_level_ads(Game& game);

// When the help card has gone: the banner, except on levels with both a clock and a move limit.
void show_end_level_ads(Game& game);

// Whether the game runs on a phone, where the advert service loads interstitials.
bool on_a_phone(const Game& game);

}  // namespace bonbonia
