#include "board/swipe.h"

#include <cmath>

#include "board/board_geometry.h"
#include "board/items.h"
#include "board/level_control.h"
#include "board/marker.h"
#include "board/selected.h"

namespace bonbonia {
namespace {

constexpr double kSwapSpeed = 8;

std::string direction_of(double dx, double dy) {
  if (std::abs(dx) > std::abs(dy)) return dx > 0 ? "right" : "left";
  if (dy > 0) return "down";
  return dy == 0 ? "" : "up";
}

void step_of(const std::string& direction, double& dx, double& dy) {
  dx = direction == "right" ? kCellSize : direction == "left" ? -kCellSize : 0;
  dy = direction == "down" ? kCellSize : direction == "up" ? -kCellSize : 0;
}

bool refuses_swaps(const Items& b) {
  return b.boxtag == 1 || b.boxtag == 2 || b.unswappable_block == 1;
}

// Steps 2.1 to 2.7 of a forward swap: finds the neighbour; false when the swap is refused.
bool pick_neighbour(Game& game, Items& block) {
  GameState& s = game.state;
  s.pre_moves = s.moves;
  double dx = 0, dy = 0;
  step_of(s.my_direction, dx, dy);
  auto* neighbour =
      static_cast<Items*>(game.scene().at_point(kind_items, block.x + dx, block.y + dy));
  if (neighbour && refuses_swaps(*neighbour)) {
    s.block_user_input = 0;
    return false;
  }
  if (!neighbour) {
    s.block_user_input = 0;
    return false;
  }
  s.in_processes_of_tiles_moving_or_swapping = 1;
  if (neighbour->hidden == 1) {
    s.in_processes_of_tiles_moving_or_swapping = 0;
    s.block_user_input = 0;
    return false;
  }
  s.from = block.id();
  s.to = neighbour->id();
  show_icon_selected_special_fx(game);
  s.turnplayed = 1;
  s.from_x = block.x;
  s.from_y = block.y;
  s.to_x = neighbour->x;
  s.to_y = neighbour->y;
  block.depth = -5;
  return true;
}

void count_down_bombs(Game& game) {
  game.scene().each(kind_items, [&](Entity& e) {
    auto& b = static_cast<Items&>(e);
    if (b.hidden == 1 || b.bomb_block <= 0) return;
    if (--b.bomb_block == 0) {
      game.state.game_started = 0;
      b.explode_in(1);
    }
  });
}

void glide(Game& game, Items& block, double x0, double y0, double x1, double y1) {
  block.move_to(x0, y0);
  block.start_path(x1, y1, kSwapSpeed);
  spawn<Marker>(game, x0, y0);
}

}  // namespace

bool blocks_in_motion(const Game& game) {
  bool in_motion = false;
  game.scene().each(kind_items, [&](const Entity& e) {
    in_motion = in_motion || e.vspeed != 0 || e.path().active;
  });
  return in_motion;
}

void swaptiles(Game& game, Items* block, const Entity& runner) {
  GameState& s = game.state;
  s.last_clicked_id = block ? block->id() : kNoEntity;
  if (!block || !game.scene().find(block->id())) {
    s.block_user_input = 0;
    return;
  }
  const bool forward = s.my_direction != "back";
  if (forward) {
    if (!pick_neighbour(game, *block)) return;
  } else {
    s.last_clicked_id = s.from;
    std::swap(s.from, s.to);
    s.my_direction.clear();
    s.turnplayed = 0;
  }
  if (s.moving > 0 || start_panel_up(game)) return;
  if (!game.scene().find(s.last_clicked_id) || s.last_clicked_id == runner.id()) return;
  if (!s.my_direction.empty()) {
    ++s.pre_moves;
    if (const LevelHooks& hooks = level_hooks(game); hooks.move_counted) hooks.move_counted(game);
    count_down_bombs(game);
  }
  auto* to = game.scene().find_as<Items>(s.to);
  auto* from = game.scene().find_as<Items>(s.from);
  if (to) glide(game, *to, s.to_x, s.to_y, s.from_x, s.from_y);
  if (from) glide(game, *from, s.from_x, s.from_y, s.to_x, s.to_y);
  s.my_direction.clear();
  s.last_clicked_id = runner.id();
  s.clicked = 0;
}

void show_icon_selected_special_fx(Game& game) {
  for (EntityId id : {game.state.from, game.state.to}) {
    if (Entity* e = game.scene().find(id)) spawn<Selected>(game, e->x, e->y);
  }
}

void start_undo(Game& game) {
  if (Entity* handler = game.scene().first(kind_swipe)) handler->set_timer(Swipe::send_back, 1);
}

void Swipe::on_create() {
  y = 630;
}

void Swipe::begin_drag(double pointer_x, double pointer_y) {
  if (dragging != 0) return;
  drag_start_x = pointer_x;
  drag_start_y = pointer_y;
  dragging = 1;
}

bool Swipe::release_ignored() {
  GameState& s = gs();
  if (s.in_processes_of_tiles_moving_or_swapping == 1 || s.game_started == 0 || s.moving > 0) {
    return true;
  }
  if (s.invalid_box_swiped == 1) {
    s.invalid_box_swiped = 0;
    s.moving = 0;
    return true;
  }
  return s.ready_to_swap_back == 1 || s.block_user_input == 1 || panel_up(game()) ||
         blocks_in_motion(game());
}

void Swipe::on_release_anywhere() {
  if (release_ignored()) {
    // The pointer is up, so nothing is held any more: a block left held would stop every
    // block's landing while they keep their speed, and the board would fall apart.
    gs().clicked = 0;
    return;
  }
  GameState& s = gs();
  s.block_user_input = 1;
  dragging = 0;
  const std::string direction =
      direction_of(game().pointer_x() - drag_start_x, game().pointer_y() - drag_start_y);
  my_direction = direction;
  if (direction.empty()) {
    s.my_direction.clear();
    s.block_user_input = 0;
    return;
  }
  s.tmper = direction;
  s.my_direction = direction;
  auto* block = game().scene().find_as<Items>(s.clicked);
  s.clicked = 0;
  swaptiles(game(), block, *this);
}

void Swipe::on_timer(int timer) {
  if (timer == send_back) undo();
}

void Swipe::undo() {
  GameState& s = gs();
  auto* to = game().scene().find_as<Items>(s.to);
  if (s.ready_to_swap_back == 0 || !to || !game().scene().find(s.from)) return;
  if (s.moving > 0 || blocks_in_motion(game())) {
    // The swap would refuse to start and leave the board marked as swapping for good; and
    // `moving` is polled, so a block may already fall that the undo's glide would freeze.
    set_timer(send_back, 1);
    return;
  }
  s.ready_to_swap_back = 0;
  auto* from = game().scene().find_as<Items>(s.from);
  if (from->x != s.to_x || from->y != s.to_y || to->x != s.from_x || to->y != s.from_y) {
    // A block cleared meanwhile let the pair fall away from where the swap left it: gliding
    // back from there would put both into cells that others have filled. The swap stays, and
    // counts as no move.
    s.turnplayed = 0;
    s.in_processes_of_tiles_moving_or_swapping = 0;
    s.pre_moves = s.moves;
    return;
  }
  s.my_direction = "back";
  swaptiles(game(), to, *to);
}

void Swipe::report_fields(FieldReport& out) const {
  out.field("drag_start_x", drag_start_x);
  out.field("drag_start_y", drag_start_y);
  out.field("dragging", dragging);
  out.field("my_direction", my_direction);
}

}  // namespace bonbonia
