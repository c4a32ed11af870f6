#include "menus/city_map_controller.h"

#include <algorithm>

#include "data/saved_progress.h"
#include "menus/cities.h"
#include "menus/level_button.h"
#include "menus/line_left_right.h"
#include "menus/line_up_down.h"
#include "services/adverts.h"

namespace bonbonia {
namespace {

constexpr double kAcross = 152;
constexpr double kDown = 160;
constexpr double kFirstCityLower = 60;
constexpr int kColumns = 4;

// The level at row r, column k: even rows run left to right, odd rows back.
int level_at(const City& c, int r, int k) {
  return c.first + kColumns * r + (r % 2 == 0 ? k : kColumns - 1 - k);
}

// The path turns down at the right end of rows 0 and 2 and at the left end of rows 1 and 3
// (row 3 only where a fifth row follows).
bool turns_down(const City& c, int r, int k) {
  if (r == 0 || r == 2) return k == kColumns - 1;
  return k == 0 && (r == 1 || (r == 3 && c.rows > 4));
}

}  // namespace

void CityMapController::on_create() {
  startx = x;
  starty = y;
  Game& g = game();
  remove_my_banner(g);
  load_gamelevel_info(g);
  GameState& s = gs();
  if (s.city_im_viewing == 0) s.city_im_viewing = get_which_city_im_on(s.level);
  // The end panel may ask for the city after the last; the map shows the last one.
  s.city_im_viewing = std::clamp(s.city_im_viewing, 1, kCityCount);
  draw_level_screen(g, s.city_im_viewing, startx, starty);
  // Four pictures: the later cities, never reached, take them again.
  if (Entity* backdrop = scene().first(kind_backdrop))
    backdrop->frame = (s.city_im_viewing - 1) % 4;
  if (Entity* back = scene().first(kind_last_city)) back->visible = s.city_im_viewing > 1;
}

void CityMapController::report_fields(FieldReport& out) const {
  out.field("startx", startx);
  out.field("starty", starty);
}

void draw_level_screen(Game& game, int n, double startx, double starty) {
  const City& c = city(n);
  const double top = starty + (n == 1 ? kFirstCityLower : 0);
  for (int r = 0; r < c.rows; ++r) {
    for (int k = 0; k < kColumns; ++k) {
      const double bx = startx + kAcross * k, by = top + kDown * r;
      spawn<LevelButton>(game, bx, by, level_at(c, r, k));
      if (k < kColumns - 1) spawn<LineLeftRight>(game, bx, by);
      if (turns_down(c, r, k)) spawn<LineUpDown>(game, bx, by, 0);
      // City 1's last level leads on toward the unlock text.
      if (n == 1 && r == 3 && k == 0)
        spawn<LineUpDown>(game, bx, by + LineUpDown::kStretchyBelowItsButton, 1);
    }
  }
}

}  // namespace bonbonia
