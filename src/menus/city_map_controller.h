#pragma once

#include "core/game_entity.h"

namespace bonbonia {

// `levelcontroller`: builds the city map on entry: the winding path of the city on screen from its
// own position, the top-left of the path.
class CityMapController : public GameEntity {
 public:
  CityMapController() : GameEntity(kind_city_map_controller) {}

  void on_create() override;
  void report_fields(FieldReport& out) const override;

  double startx = 0;
  double starty = 0;
};

// Lays out city n's buttons and path segments from (startx, starty).
void draw_level_screen(Game& game, int n, double startx, double starty);

}  // namespace bonbonia
