#include "board/items.h"

#include <algorithm>
#include <cmath>

#include "board/board_geometry.h"
#include "board/bomb_explode.h"
#include "board/fire_specials.h"
#include "board/hint_flash.h"
#include "board/hint_timer.h"
#include "board/item_border.h"
#include "board/level_control.h"
#include "board/marker.h"
#include "board/special_swaps.h"
#include "board/swipe.h"
#include "core/fonts.h"
#include "core/sprites.h"
#include "engine/label.h"
#include "scoring/item_score_up.h"
#include "scoring/score_bar.h"
#include "services/particle_bursts.h"

namespace bonbonia {
namespace {

constexpr double kRevealSpeed = 8;
constexpr double kMaxFallSpeed = 24;
constexpr double kFadeStep = 0.15;
constexpr int kNothing = -1;  // a missing or hidden neighbour: equals no block_image

}  // namespace

Items::Items(bool start_block)
    : GameEntity(start_block ? kind_block_gamestart_empty : kind_items),
      start_block_(start_block) {}

void Items::on_create() {
  set_sprite(&sprites::match_items);
  anim_speed = 0;
  depth = 1;
  if (start_block_) {
    block_image = game().random().range(1, kColours);
    set_picture(block_image);
    visible = false;  // shown at the flip
    return;
  }
  gravity = visible ? 0.5 : 1;
  set_timer(bomb_pulse, 60);
}

void Items::on_step() {
  if (kind() != kind_items) return;
  if (hidden == 1 && vspeed > kRevealSpeed) {
    hidden = 0;
    visible = true;
  }
  // Nothing starts to fall while a swap glides or a block is held; a block already falling
  // keeps its speed, so it must keep landing too, or it sinks into the blocks below it.
  if (scene().count(kind_marker) > 0 || !gs().nothing_held()) {
    if (!path().active && (vspeed != 0 || gravity != 0)) fall_and_land();
    return;
  }
  if (picture() == picture::blank && is_colour(block_image)) set_picture(block_image);
  fall_and_land();
}

void Items::fall_and_land() {
  const double below = y + kCellSize / 2;
  Entity* support = scene().at_point(kind_items, x, below);
  if (support || scene().at_point(kind_block_bottom, x, below)) {
    gravity = 0;
    vspeed = 0;
    const double rest_y = support ? support->y - kCellSize : y;
    // A block gliding in a swap is between cells and bound for one of them: resting on the cell
    // nearest to it could be its goal.
    move_to(snap_to_cell(x), support && support->path().active
                                 ? std::floor(rest_y / kCellSize) * kCellSize
                                 : snap_to_cell(rest_y));
    wait_again_if_off_the_board();
    collect_cherry_if_resting_on_floor();
    return;
  }
  gravity = 1;
  if (vspeed > kMaxFallSpeed) vspeed = kMaxFallSpeed;
}

// A waiting block is shown once it falls fast, and may still come to rest where it waited: a
// swap's markers cleared by a special let it fall into the cell a swapped block was gliding
// through, and the block glided back under it. Once its column is full and still, it waits
// again, unseen, instead of standing over the HUD or in a cut corner until the column clears.
// (Over a column still falling it only rests on a falling block for a frame.)
void Items::wait_again_if_off_the_board() {
  if (hidden == 1) return;
  const LevelControl* board = board_controller(game());
  if (!board) return;
  const int c = static_cast<int>(std::lround((x - board->x) / kCellSize));
  const int r = static_cast<int>(std::lround((y - board->y) / kCellSize));
  if (!board->has_cell(c, r) && column_full_and_still(*board, c)) hidden = 1;
}

bool Items::column_full_and_still(const LevelControl& board, int c) const {
  for (int r = 0; r < board.down; ++r) {
    if (!board.has_cell(c, r)) continue;
    const Entity* b = scene().at_point(kind_items, board.cell_x(c), board.cell_y(r));
    if (!b || b->y != board.cell_y(r) || b->vspeed != 0 || b->gravity != 0 || b->path().active) {
      return false;
    }
  }
  return true;
}

void Items::collect_cherry_if_resting_on_floor() {
  if (dropper_block <= 0 || !scene().at_point(kind_block_bottom, x, y + kCellSize)) return;
  collect_cherry(*this);
}

void Items::on_timer(int timer) {
  switch (timer) {
    case shape_test:
      make_special_or_queue();
      break;
    case taken:
      scene().remove(*this);
      break;
    case bomb_pulse:
      pulse_if_about_to_explode();
      break;
    case swept:
      if (hidden == 0) sfx7(game(), x, y);
      scene().remove(*this);
      break;
    case hint:
      show_hint_flash(*this);
      break;
    case hit_burst:
      show_special_hit(*this);
      break;
    case collected:
      gs().in_processes_of_tiles_moving_or_swapping = 0;
      scene().remove(*this);
      break;
    case explode:
      if (gs().bomb_exploded == 0) spawn<BombExplode>(game(), x, y);
      break;
    case fade:
      fade_step();
      break;
    case fire:
      fire_special(*this);
      break;
    default:
      break;
  }
}

void Items::pulse_if_about_to_explode() {
  if (bomb_block < 1 || bomb_block > 3) {
    set_timer(bomb_pulse, 180);
    return;
  }
  game().tweens().start(
      TweenDef{id(), TweenProperty::scale, xscale, 1.1, 20, Easing::in_out_back, true});
}

void Items::start_fade(bool out) {
  fade_alpha = out ? 1 : 0;
  fade_dir = out ? "out" : "in";
  set_timer(fade, 1);
}

void Items::fade_step() {
  if (fade_dir == "out") {
    fade_alpha -= kFadeStep;
    alpha = fade_alpha;
    if (fade_alpha >= 0) set_timer(fade, 1);
    return;
  }
  fade_alpha += kFadeStep;
  alpha = fade_alpha;
  if (fade_alpha <= 1) set_timer(fade, 1);
}

bool Items::refuses_swaps() const {
  return boxtag == 1 || boxtag == 2 || unswappable_block == 1;
}

bool Items::can_be_picked() const {
  return hidden == 0 && !refuses_swaps() && board_takes_input(game());
}

bool Items::press_refused() {
  if (hidden == 1) return true;
  if (refuses_swaps()) {
    gs().invalid_box_swiped = 1;
    return true;
  }
  return !board_takes_input(game());
}

void Items::on_press() {
  auto* handler = static_cast<Swipe*>(scene().first(kind_swipe));
  if (handler) handler->note_press();
  if (press_refused()) return;
  take_press();
}

void Items::take_press() {
  clear_hints(game());
  if (auto* handler = static_cast<Swipe*>(scene().first(kind_swipe))) {
    handler->begin_drag(game().pointer_x(), game().pointer_y());
  }
  gs().last_x_clicked = x;
  gs().last_y_clicked = y;
  gs().clicked = id();
}

void Items::on_path_end() {
  resolve_special_swap(*this);
  GameState& s = gs();
  if (s.turnplayed == 1) {
    s.ready_to_swap_back = 1;
    if (Entity* from = scene().find(s.from)) from->depth = 1;
  } else {
    if (id() == s.from && !scene().find(s.to)) s.moves = s.pre_moves;
    s.in_processes_of_tiles_moving_or_swapping = 0;
    s.block_user_input = 0;
  }
  remove_markers(game());
  if (LevelControl* board = board_controller(game())) board->check_board_in(5);
}

void Items::become(int new_picture, int image, int special) {
  set_picture(new_picture);
  block_image = image;
  block_special = special;
  revert_background_image(*this);
}

// The block_image of the block `dx`, `dy` cells away; kNothing when none is there in play.
static int image_at(const Items& self, int dx, int dy) {
  const auto* other = static_cast<const Items*>(
      self.scene().at_point(kind_items, self.x + kCellSize * dx, self.y + kCellSize * dy));
  return other && other->hidden == 0 ? other->block_image : kNothing;
}

// One direction of the shape tests: where the neighbours are and what a line of four leaves.
struct LineRule {
  int dx, dy;          // step to the next cell along the line
  int picture_offset;  // a line special's picture is the colour's plus this
  int special;         // its block_special
  bool shows_badge;    // whether a line of four shows its pop-up
};

constexpr LineRule kAcross{1, 0, picture::across_offset, special::across, true};
constexpr LineRule kDown{0, 1, picture::down_offset, special::down, false};

// The rules of one direction, given the value the neighbours must equal and where the block
// and the last press stand along that direction.
Items::Shape Items::apply_line_rules(const LineRule& rule, int b, double here, double pressed) {
  auto same = [&](int k) { return image_at(*this, rule.dx * k, rule.dy * k) == b; };
  const bool before1 = same(-1), before2 = same(-2), after1 = same(1), after2 = same(2);
  if (before1 && before2 && after1 && after2) {
    become(picture::multiball, picture::multiball, special::multiball);
    spawn<ItemScoreUp>(game(), x, y, picture());
    return Shape::made;
  }
  if ((before1 && before2 && after1) || (before1 && after1 && after2)) {
    // A line of four leaves its special only in the pressed column (across) or row (down).
    if (here != pressed) return Shape::decided;
    become(picture() + rule.picture_offset, block_image, rule.special);
    if (rule.shows_badge) spawn<ItemScoreUp>(game(), x, y, picture());
    return Shape::made;
  }
  return before1 && after1 ? Shape::decided : Shape::none;
}

void Items::make_special_or_queue() {
  GameState& s = gs();
  LevelControl* board = board_controller(game());
  if (board) board->hold_clearing();
  bool made = false;
  if (!start_panel_up(game()) && s.setup == 1) {
    remove_markers(game());
    if (s.game_started == 1) increment_score_bar(game(), 50);
    // A row rule that decides "plain clear" leaves the column rules untried; down the column
    // the block's picture is compared, so only a plain block can pass.
    Shape shape = apply_line_rules(kAcross, block_image, x, s.last_x_clicked);
    if (shape == Shape::none) shape = apply_line_rules(kDown, picture(), y, s.last_y_clicked);
    made = shape == Shape::made;
  }
  if (!made) {
    if (matched_tracker == 6) {
      become(picture::nine_block, picture::nine_block, special::nine_block);
      boxtag = 0;
    } else {
      s.ready_to_clear_blocks.push_back(id());
    }
  }
  if (s.special_block_in_process_of_triggering == 0 && board) board->clear_queue_in(5);
}

void Items::on_remove() {
  if (hidden == 0) increment_score_bar(game(), 25);
  restart_idle_hint(game());
  revert_background_image(*this);
  gs().ready_to_swap_back = 0;
  gs().in_processes_of_tiles_moving_or_swapping = 0;
  gs().moves = gs().pre_moves;
  leave_specials(*this);
  leave_swap(*this);
}

void Items::on_outside_scene() {
  remove_markers(game());
  scene().remove(*this);
}

void Items::on_draw(Canvas& canvas) {
  // A hidden block is out of play: waiting above its column or on its way out.
  if (hidden == 1) return;
  Entity::on_draw(canvas);
  // Overlay and count fade with the block, so a faded-out board shows nothing floating.
  if (boxtag == 1 || boxtag == 2) {
    SpriteDraw overlay{x, y};
    overlay.alpha = alpha;
    canvas.sprite(sprites::match_items, boxtag == 1 ? picture::crate : picture::cracked_crate,
                  overlay);
  }
  Colour ink = kBlack;
  ink.a = static_cast<uint8_t>(std::clamp(alpha, 0.0, 1.0) * 255);
  if (bomb_block > 0) {
    canvas.text(Label().add(bomb_block).view(), x, y,
                TextStyle{font_large, ink, HAlign::centre, VAlign::middle});
  }
  if (gs().debugmode == 1) {
    canvas.rect(x - 42, y + 20, x + 42, y + 42, kWhite, false);
    canvas.rect(x - 42, y + 20, x + 42, y + 42, kBlack, true);
    canvas.text(Label().add(id()).view(), x, y + 32,
                TextStyle{font_small, kBlack, HAlign::centre, VAlign::middle});
  }
}

void Items::on_right_release() {
  const LevelControl* control = board_controller(game());
  if (control && control->hooks().block_right_release) control->hooks().block_right_release(*this);
}

void revert_background_image(Items& block) {
  Entity* tile = block.scene().at_point(kind_item_border, block.x, block.y);
  if (tile) static_cast<ItemBorder*>(tile)->restore_old_image();
}

void create_random_bomb_block(Items& block, Random& random) {
  block.bomb_block = 10;
  block.unswappable_block = 1;
  struct Bomb {
    int picture;
    int colour;
  };
  const Bomb bomb = random.choose<Bomb>({{picture::bomb_of_colour_1, 1},
                                         {picture::bomb_of_colour_5, 5},
                                         {picture::bomb_of_colour_2, 2}});
  block.set_picture(bomb.picture);
  block.block_image = bomb.colour;
}

}  // namespace bonbonia
