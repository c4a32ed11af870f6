#include "board/items.h"

#include "board/board_geometry.h"
#include "board/bomb_explode.h"
#include "board/item_border.h"
#include "core/fonts.h"
#include "core/sprites.h"

namespace bonbonia {
namespace {

constexpr double kRevealSpeed = 8;
constexpr double kMaxFallSpeed = 24;
constexpr double kFadeStep = 0.15;

}  // namespace

items::items(bool start_block)
    : GameEntity(start_block ? kind_block_gamestart_empty : kind_items),
      start_block_(start_block) {}

void items::on_create() {
  set_sprite(&sprites::match_items);
  anim_speed = 0;
  depth = 1;
  if (start_block_) {
    block_image = game().random().range(1, 6);
    set_picture(block_image);
    visible = false;  // shown at the flip
    return;
  }
  gravity = visible ? 0.5 : 1;
  set_timer(2, 60);
}

void items::on_step() {
  if (kind() != kind_items) return;
  if (hidden == 1 && vspeed > kRevealSpeed) {
    hidden = 0;
    visible = true;
  }
  if (!gs().nothing_held()) return;
  if (picture() == 0 && block_image >= 1 && block_image <= 6) set_picture(block_image);
  fall_and_land();
}

void items::fall_and_land() {
  const double below = y + kCellSize / 2;
  Entity* support = scene().at_point(kind_items, x, below);
  if (support || scene().at_point(kind_block_bottom, x, below)) {
    gravity = 0;
    vspeed = 0;
    if (support) y = support->y - kCellSize;
    x = snap_to_cell(x);
    y = snap_to_cell(y);
    collect_cherry_if_resting_on_floor();
    return;
  }
  gravity = 1;
  if (vspeed > kMaxFallSpeed) vspeed = kMaxFallSpeed;
}

void items::collect_cherry_if_resting_on_floor() {
  if (dropper_block <= 0 || !scene().at_point(kind_block_bottom, x, y + kCellSize)) return;
  dropper_block = 0;
  ++gs().level_collected_magic_blocks;
  set_timer(7, 25);
}

void items::on_timer(int timer) {
  switch (timer) {
    case 2:
      pulse_if_about_to_explode();
      break;
    case 7:
      gs().in_processes_of_tiles_moving_or_swapping = 0;
      scene().remove(*this);
      break;
    case 8:
      if (gs().bomb_exploded == 0) spawn<BombExplode>(game(), x, y);
      break;
    case 9:
      fade_step();
      break;
    default:
      break;
  }
}

void items::pulse_if_about_to_explode() {
  if (bomb_block < 1 || bomb_block > 3) {
    set_timer(2, 180);
    return;
  }
  game().tweens().start(
      TweenDef{id(), TweenProperty::scale, xscale, 1.1, 20, Easing::in_out_back, true});
}

void items::fade_step() {
  if (fade_dir == "out") {
    fade_alpha -= kFadeStep;
    alpha = fade_alpha;
    if (fade_alpha >= 0) set_timer(9, 1);
    return;
  }
  fade_alpha += kFadeStep;
  alpha = fade_alpha;
  if (fade_alpha <= 1) set_timer(9, 1);
}

void items::on_remove() {
  // Points and the idle-hint restart join here once scoring and hints exist.
  if (auto* tile = dynamic_cast<item_border*>(scene().at_point(kind_item_border, x, y))) {
    tile->restore_old_image();
  }
  gs().ready_to_swap_back = 0;
  gs().in_processes_of_tiles_moving_or_swapping = 0;
  gs().moves = gs().pre_moves;
}

void items::on_outside_scene() {
  scene().remove(*this);
}

void items::on_draw(Canvas& canvas) {
  // A hidden block is out of play: waiting above its column or on its way out.
  if (hidden == 1) return;
  Entity::on_draw(canvas);
  if (boxtag == 1 || boxtag == 2) {
    canvas.sprite(sprites::match_items, boxtag == 1 ? 21 : 22, SpriteDraw{x, y});
  }
  if (bomb_block > 0) {
    canvas.text(std::to_string(bomb_block), x, y,
                TextStyle{font_large, kBlack, HAlign::centre, VAlign::middle});
  }
  if (gs().debugmode == 1) {
    canvas.rect(x - 42, y + 20, x + 42, y + 42, kWhite, false);
    canvas.rect(x - 42, y + 20, x + 42, y + 42, kBlack, true);
    canvas.text(std::to_string(id()), x - 1, y + 32,
                TextStyle{font_small, kBlack, HAlign::centre, VAlign::middle});
  }
}

void create_random_bomb_block(items& block, Random& random) {
  block.bomb_block = 10;
  block.unswappable_block = 1;
  struct Bomb {
    int picture;
    int colour;
  };
  const Bomb bomb = random.choose<Bomb>({{19, 1}, {26, 5}, {27, 2}});
  block.set_picture(bomb.picture);
  block.block_image = bomb.colour;
}

}  // namespace bonbonia
