/*
 * Steps the city map by changing city_im_viewing and entering the map's scene again, which builds
 * the new city. One class serves both arrows and tells them apart by kind().
 */
#include "menus/city_arrow.h"

#include "core/sprites.h"
#include "menus/cities.h"

namespace bonbonia {

void CityArrow::on_create() {
  const bool next = kind() == kind_level_next_city;
  set_sprite(next ? &sprites::level_next_city : &sprites::last_city);
  depth = -20;
  frame = 0;
}

void CityArrow::on_release() {
  // A hidden arrow (the previous one in city 1) takes no taps.
  if (!visible || frame != 0) return;
  // A reference, so the step is stored before the scene changes. At city 8 the next arrow, and at
  // city 1 the previous one, returns without reloading.
  int& n = gs().city_im_viewing;
  const bool next = kind() == kind_level_next_city;
  if (next && n < kCityCount) {
    ++n;
  } else if (!next && n > 1) {
    --n;
  } else {
    return;
  }
  game().goto_scene("levelselectroom");
}

FocusPlace CityArrow::focus_place() const {
  if (!visible || frame != 0) return {};
  return {kSceneLayer, false};
}

}  // namespace bonbonia
