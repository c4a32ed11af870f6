/*
 * Turns drags, taps and focus keys into swaps of two neighbouring blocks, and runs the undo of a
 * swap. The ways of asking for a swap meet in release_toward, which stores the direction in the
 * game state, blocks input and calls swaptiles; that finds the neighbour, counts the move and
 * starts both glides. The undo comes in by a timer and calls swaptiles with the direction "back".
 * The flags in the game state tie the steps together, so a path that refuses a swap has to give
 * input back.
 */
#include "board/swipe.h"

#include <algorithm>
#include <cmath>

#include "board/board_geometry.h"
#include "board/items.h"
#include "board/level_control.h"
#include "board/marker.h"
#include "board/selected.h"

namespace bonbonia {
namespace {

constexpr double kSwapSpeed = 8;
constexpr double kTapReach = 8;  // a release this close to its press is a tap
constexpr int kRingDepth = -10;  // the rings go over the blocks, under the panels
constexpr double kRingThick = 6;
constexpr double kPickedThick = 7;
constexpr double kPickedOut = 9;  // the picked sweet's ring goes round the focus ring
constexpr Colour kPickedGlow{255, 255, 255, 90};

using Key = InputEvent::Key;

// The longer axis wins and a tie goes to the vertical: (30, -12) is "right", (10, 10) is "down",
// and no movement at all gives "".
std::string direction_of(double dx, double dy) {
  if (std::abs(dx) > std::abs(dy)) return dx > 0 ? "right" : "left";
  if (dy > 0) return "down";
  return dy == 0 ? "" : "up";
}

void step_of(const std::string& direction, double& dx, double& dy) {
  dx = direction == "right" ? kCellSize : direction == "left" ? -kCellSize : 0;
  dy = direction == "down" ? kCellSize : direction == "up" ? -kCellSize : 0;
}

// The direction from one block to its neighbour; "" when they are no neighbours.
std::string direction_between(const Items& from, const Items& to) {
  // One axis must differ by a cell and the other by nothing, each within a pixel, so diagonal
  // blocks are no neighbours.
  const double dx = to.x - from.x, dy = to.y - from.y;
  if (std::abs(std::abs(dx) - kCellSize) < 1 && std::abs(dy) < 1) return dx > 0 ? "right" : "left";
  if (std::abs(std::abs(dy) - kCellSize) < 1 && std::abs(dx) < 1) return dy > 0 ? "down" : "up";
  return "";
}

const char* direction_of(Key arrow) {
  switch (arrow) {
    case Key::left:
      return "left";
    case Key::right:
      return "right";
    case Key::up:
      return "up";
    case Key::down:
      return "down";
    default:
      return "";
  }
}

Box cell_box(double cx, double cy) {
  return Box{cx - kCellSize / 2, cy - kCellSize / 2, cx + kCellSize / 2, cy + kCellSize / 2};
}

// Steps 2.1 to 2.7 of a forward swap: finds the neighbour; false when the swap is refused.
bool pick_neighbour(Game& game, Items& block) {
  GameState& s = game.state;
  // Starts again from the moves already made; swaptiles then adds one, so with 12 moves made a
  // swap that starts leaves `pre_moves` at 13.
  s.pre_moves = s.moves;
  double dx = 0, dy = 0;
  step_of(s.my_direction, dx, dy);
  auto* neighbour =
      static_cast<Items*>(game.scene().at_point(kind_items, block.x + dx, block.y + dy));
  if (neighbour && neighbour->refuses_swaps()) {
    // release_toward blocked input before the swap was tried. Each refusal here has to lift that
    // block, or the board would take no further press.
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
  // Both resting places are kept for the whole swap: the glides run between them, and the undo
  // compares the blocks against them before it goes back.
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
    // A bomb at 0 has already gone off in the count, so it is skipped rather than taken below
    // zero.
    if (b.hidden == 1 || b.bomb_block <= 0) return;
    if (--b.bomb_block == 0) {
      // The last count stops the level clock at once, which also makes the board refuse input
      // while the explosion is pending.
      game.state.game_started = 0;
      b.explode_in(1);
    }
  });
}

void glide(Game& game, Items& block, double x0, double y0, double x1, double y1) {
  // Snaps the block to the exact start first, so both paths run between the recorded places.
  block.move_to(x0, y0);
  block.start_path(x1, y1, kSwapSpeed);
  spawn<Marker>(game, x0, y0);
}

}  // namespace

bool board_takes_input(const Game& game) {
  const GameState& s = game.state;
  if (s.in_processes_of_tiles_moving_or_swapping == 1 || s.game_started == 0) return false;
  if (s.ready_to_swap_back == 1 || s.moving > 0 || s.block_user_input == 1) return false;
  return !panel_up(game) && !blocks_in_motion(game);
}

bool blocks_in_motion(const Game& game) {
  bool in_motion = false;
  game.scene().each(kind_items, [&](const Entity& e) {
    in_motion = in_motion || e.vspeed != 0 || e.path().active;
  });
  return in_motion;
}

// A forward swap is set up by pick_neighbour, an undo by exchanging the two ids. From there both
// share the same glides, but only a forward swap still has a direction, and that is what makes it
// count as a move and tick the bombs.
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
    // Only the ids change places; the recorded coordinates stay. If A went from the left cell to
    // the right, `from` is now B, which stands at the left, so the two glides below carry both
    // blocks home unchanged.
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
  // This is how the end of a path tells the two cases apart: the undo is run by the block that is
  // now `from`, so the ids match, while a forward swap leaves the handler's id here.
  s.last_clicked_id = runner.id();
  s.clicked = 0;
}

void show_icon_selected_special_fx(Game& game) {
  for (EntityId id : {game.state.from, game.state.to}) {
    if (Entity* e = game.scene().find(id)) spawn<Selected>(game, e->x, e->y);
  }
}

void start_undo(Game& game) {
  // The undo starts a frame later, in the handler's own timer, and not inside the caller's step.
  if (Entity* handler = game.scene().first(kind_swipe)) handler->set_timer(Swipe::send_back, 1);
}

void Swipe::on_create() {
  y = 630;
  depth = kRingDepth;
}

void Swipe::on_step() {
  KeyFocus& f = game().focus;
  if (f.picked == kNoEntity) return;
  const auto* picked = scene().find_as<Items>(f.picked);
  if (!picked || !picked->can_be_picked()) f.picked = kNoEntity;
}

// The first start point stands until release_toward ends the drag, so later calls during it cannot
// shift the direction.
void Swipe::begin_drag(double pointer_x, double pointer_y) {
  if (dragging != 0) return;
  drag_start_x = pointer_x;
  drag_start_y = pointer_y;
  dragging = 1;
}

// tap puts this value back when the press on the neighbour was only the second half of a swap.
void Swipe::note_press() {
  invalid_before_press_ = gs().invalid_box_swiped;
}

// Not a plain query: it uses up `invalid_box_swiped`, so a second call for the same release can
// answer differently. While a swap or fall is under way it returns earlier and leaves the flag
// set.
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
  const double moved =
      std::hypot(game().pointer_x() - game().press_x(), game().pointer_y() - game().press_y());
  // Measured in a straight line from the press: a move of (6, 5) is about 7.8 pixels and a tap,
  // (6, 6) is about 8.5 and a swipe.
  if (gs().tap_to_swap == 1 && moved <= kTapReach) {
    tap();
    return;
  }
  if (release_ignored()) {
    // The pointer is up, so nothing is held any more: a block left held would stop every
    // block's landing while they keep their speed, and the board would fall apart.
    gs().clicked = 0;
    return;
  }
  release_toward(
      direction_of(game().pointer_x() - drag_start_x, game().pointer_y() - drag_start_y));
}

void Swipe::release_toward(const std::string& direction) {
  GameState& s = gs();
  s.block_user_input = 1;
  dragging = 0;
  my_direction = direction;
  if (direction.empty()) {
    s.my_direction.clear();
    s.block_user_input = 0;
    return;
  }
  s.tmper = direction;
  s.my_direction = direction;
  auto* block = game().scene().find_as<Items>(s.clicked);
  // `clicked` is let go before the swap is tried, so a refused swap leaves no block held. If the
  // block has gone, swaptiles gets null and unblocks input.
  s.clicked = 0;
  swaptiles(game(), block, *this);
}

void Swipe::tap() {
  KeyFocus& f = game().focus;
  auto* picked = scene().find_as<Items>(f.picked);
  // Cleared before any return below, so a sweet stays picked up only if the end of this function
  // picks one.
  f.picked = kNoEntity;
  auto* tapped =
      static_cast<Items*>(scene().at_point(kind_items, game().press_x(), game().press_y()));
  if (tapped && tapped->hidden == 1) tapped = nullptr;
  if (picked && tapped) {
    if (const std::string direction = direction_between(*picked, *tapped); !direction.empty()) {
      // The press on the neighbour stands for the swipe's press on the picked-up sweet.
      gs().invalid_box_swiped = invalid_before_press_;
      swap_picked(*picked, direction);
      return;
    }
  }
  // Otherwise a tap is what it always was, and picks the sweet up if a press could take it.
  if (release_ignored()) {
    gs().clicked = 0;
    return;
  }
  // An empty direction swaps nothing; it ends the drag and leaves input open.
  release_toward("");
  if (!tapped || tapped == picked || !tapped->can_be_picked()) return;
  f.picked = tapped->id();
  if (const LevelControl* board = board_controller(game())) {
    f.c = static_cast<int>(std::lround((tapped->x - board->x) / kCellSize));
    f.r = static_cast<int>(std::lround((tapped->y - board->y) / kCellSize));
  }
}

// Plays a whole swipe in order: the press must be taken before the release is judged, because
// release_toward swaps whatever block `clicked` holds.
void Swipe::swap_picked(Items& picked, const std::string& direction) {
  if (picked.press_refused()) return;
  picked.take_press();
  if (release_ignored()) {
    gs().clicked = 0;
    return;
  }
  release_toward(direction);
  const GameState& s = gs();
  const LevelControl* board = board_controller(game());
  // release_toward reports no result, so the swapping flag shows whether the swap began; after a
  // refusal the focus stays where it was.
  if (s.in_processes_of_tiles_moving_or_swapping == 1 && board) {
    // The focus goes with the sweet.
    game().focus.c = static_cast<int>(std::lround((s.to_x - board->x) / kCellSize));
    game().focus.r = static_cast<int>(std::lround((s.to_y - board->y) / kCellSize));
  }
}

FocusPlace Swipe::focus_place() const {
  if (gs().game_started != 1 || panel_up(game())) return {};
  return {kSceneLayer, true};
}

void Swipe::focus_cell(int& c, int& r) const {
  const KeyFocus& f = game().focus;
  const int across = std::max(gs().across, 1), down = std::max(gs().down, 1);
  // A negative focus means no cell has been chosen yet and stands for the middle: 7 columns give
  // column 3. The floor of 1 on the board's size keeps the upper bound of clamp from falling below
  // 0.
  c = f.c < 0 ? across / 2 : std::clamp(f.c, 0, across - 1);
  r = f.r < 0 ? down / 2 : std::clamp(f.r, 0, down - 1);
}

Box Swipe::focus_box() const {
  const LevelControl* board = board_controller(game());
  if (!board) return box();
  int c = 0, r = 0;
  focus_cell(c, r);
  return cell_box(board->cell_x(c), board->cell_y(r));
}

void Swipe::move_focus(Key arrow) {
  int c = 0, r = 0;
  focus_cell(c, r);
  c += arrow == Key::right ? 1 : arrow == Key::left ? -1 : 0;
  r += arrow == Key::down ? 1 : arrow == Key::up ? -1 : 0;
  // The focus stops at the edges and does not wrap round.
  game().focus.c = std::clamp(c, 0, std::max(gs().across, 1) - 1);
  game().focus.r = std::clamp(r, 0, std::max(gs().down, 1) - 1);
}

void Swipe::pick_or_put_down() {
  KeyFocus& f = game().focus;
  if (f.picked != kNoEntity) {
    f.picked = kNoEntity;
    return;
  }
  const LevelControl* board = board_controller(game());
  if (!board) return;
  int c = 0, r = 0;
  focus_cell(c, r);
  auto* block =
      static_cast<Items*>(scene().at_point(kind_items, board->cell_x(c), board->cell_y(r)));
  if (block && block->can_be_picked()) f.picked = block->id();
}

bool Swipe::take_focus_key(Key key) {
  KeyFocus& f = game().focus;
  switch (key) {
    case Key::left:
    case Key::right:
    case Key::up:
    case Key::down:
      if (auto* picked = scene().find_as<Items>(f.picked)) {
        // Put down before the swap is tried, so a refused swap does not leave the sweet picked up.
        f.picked = kNoEntity;
        swap_picked(*picked, direction_of(key));
      } else {
        move_focus(key);
      }
      return true;
    case Key::enter:
    case Key::space:
      pick_or_put_down();
      return true;
    case Key::escape:
      // With nothing picked up the key is not claimed, and the caller may use it for something
      // else.
      if (f.picked == kNoEntity) return false;
      f.picked = kNoEntity;
      return true;
    default:
      return false;
  }
}

void Swipe::on_draw(Canvas& canvas) {
  const Game& g = game();
  if (const Entity* picked = scene().find(g.focus.picked)) {
    // Lifted: a glow over its cell and a white ring round it.
    const Box cell = cell_box(picked->x, picked->y);
    canvas.round_rect(cell.left, cell.top, cell.right, cell.bottom, kCellSize / 4, kPickedGlow,
                      false);
    draw_ring(canvas,
              Box{cell.left - kPickedOut, cell.top - kPickedOut, cell.right + kPickedOut,
                  cell.bottom + kPickedOut},
              kPickedWhite, kPickedThick);
  }
  if (g.keys_in_use() && focus_target(g) == this) {
    draw_ring(canvas, focus_box(), kFocusGold, kRingThick);
  }
}

void Swipe::on_timer(int timer) {
  if (timer == send_back) undo();
}

void Swipe::undo() {
  GameState& s = gs();
  auto* to = game().scene().find_as<Items>(s.to);
  // The blocks may have gone since the timer was set; the code below relies on both being there.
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
  // `to` is passed as the runner as well, which makes the undo recognisable when its paths end.
  swaptiles(game(), to, *to);
}

void Swipe::report_fields(FieldReport& out) const {
  out.field("drag_start_x", drag_start_x);
  out.field("drag_start_y", drag_start_y);
  out.field("dragging", dragging);
  out.field("my_direction", my_direction);
}

}  // namespace bonbonia
