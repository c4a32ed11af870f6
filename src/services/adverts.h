#pragma once

namespace bonbonia {

class Game;

// 1 when an interstitial is due after winning `current_level`, else 0. Above level 40 it is a
// fresh two-in-three draw on every call.
int okay_to_show_advert_in_level(Game& game);

// Shows the interstitial if the advert service has one ready; nothing in developer mode.
void show_interstitial_if_ready(Game& game);

}  // namespace bonbonia
