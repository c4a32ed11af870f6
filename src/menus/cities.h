#pragma once

#include <string_view>

namespace bonbonia {

class Game;

// One city of the map: a fixed range of levels in rows of four.
struct City {
  std::string_view name;           // shown in the header's banner
  int first;                       // first level
  int last;                        // last level
  int rows;                        // rows of 4 buttons
  std::string_view locked_text;    // while the next city is locked
  std::string_view complete_text;  // once `level` is past the last level
};

inline constexpr int kCityCount = 8;

// City n, 1..8; numbers outside are brought to the nearest city.
const City& city(int n);

// The city whose range holds `level`.
int get_which_city_im_on(int level);

// The star text of the city on screen ("12/48"), with the stars of its levels refreshed from
// the settings file.
std::string get_stars_scored_on_city(Game& game);

}  // namespace bonbonia
