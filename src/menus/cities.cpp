/*
 * Ties level numbers to cities through one ordered table, and builds the star text of the city
 * being viewed. Lookups go through city(), so a number out of range cannot index past the table.
 */
#include "menus/cities.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/game.h"
#include "data/saved_progress.h"

namespace bonbonia {
namespace {

// Ranges must ascend without gaps, since get_which_city_im_on tests only `last`. Four times `rows`
// must equal the number of levels: 4 rows for levels 1 to 16, 5 rows for each later city of 20.
constexpr std::array<City, kCityCount> kCities{{
    {.name = "Candy Town",
     .first = 1,
     .last = 16,
     .rows = 4,
     .locked_text = "Complete Level 16 to unlock#Little Candyville",
     .complete_text = "Candytown complete"},
    {.name = "Little Candyville",
     .first = 17,
     .last = 36,
     .rows = 5,
     .locked_text = "Complete Level 36 to unlock#Downtown Candyville",
     .complete_text = "Little Candyville complete"},
    {.name = "Downtown Candyville",
     .first = 37,
     .last = 56,
     .rows = 5,
     .locked_text = "Complete Level 56 to unlock#Candyborough",
     .complete_text = "Downtown Candyville complete"},
    {.name = "Candyborough",
     .first = 57,
     .last = 76,
     .rows = 5,
     .locked_text = "Complete Level 76 to unlock#Candytropolis",
     .complete_text = "Candyborough complete"},
    {.name = "Candytropolis",
     .first = 77,
     .last = 96,
     .rows = 5,
     .locked_text = "Complete Level 96 to unlock#Port Candy",
     .complete_text = "Candytropolis complete"},
    {.name = "Port Candy",
     .first = 97,
     .last = 116,
     .rows = 5,
     .locked_text = "Complete Level 116 to unlock#Candy Plaza",
     .complete_text = "Port Candy complete"},
    {.name = "Candy Plaza",
     .first = 117,
     .last = 136,
     .rows = 5,
     .locked_text = "Complete Level 136 to unlock#Mystery City",
     .complete_text = "Candy Plaza complete"},
    {.name = "Mystery City",
     .first = 137,
     .last = 156,
     .rows = 5,
     .locked_text = "Complete Level 156 to unlock#Mystery City 2",
     .complete_text = "Mystery City complete"},
}};

}  // namespace

const City& city(int n) {
  // City n sits at index n - 1; 0 gives the first city and 9 the eighth.
  return kCities[std::clamp(n, 1, kCityCount) - 1];
}

int get_which_city_im_on(int level) {
  for (int n = 1; n <= kCityCount; ++n) {
    // Level 17 fails 17 <= 16 and passes 17 <= 36, so it is in city 2. Levels below 1 land in city
    // 1.
    if (level <= city(n).last) return n;
  }
  // Past level 156 the last city stays the answer.
  return kCityCount;
}

std::string get_stars_scored_on_city(Game& game) {
  const City& c = city(game.state.city_im_viewing);
  const int stars = load_level_stars(game, c.first, c.last);
  // Three stars a level: city 1 has 16 levels, so its total is 48; 20 levels make 60.
  return std::to_string(stars) + "/" + std::to_string(3 * (c.last - c.first + 1));
}

}  // namespace bonbonia
