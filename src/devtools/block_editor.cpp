#include "devtools/block_editor.h"

#include "board/items.h"
#include "core/kinds.h"
#include "devtools/select_fx.h"
#include "services/particle_bursts.h"

namespace bonbonia {
namespace {

void paint_picture(Items& b, int picture) {
  b.set_picture(picture);
  if (picture <= 6) {
    b.block_image = picture;  // the kind stays: a line special keeps firing as one
  } else if (picture <= 12) {
    b.block_image = picture - 6;
    b.block_special = 1;
  } else {
    b.block_image = picture - 12;
    b.block_special = 2;
  }
}

void paint_kind(Items& b, int kind, Random& random) {
  switch (kind) {
    case 19:
      create_random_bomb_block(b, random);
      break;
    case 21:
      b.boxtag = 1;
      break;
    case 23:
      b.set_picture(23);
      b.block_image = 23;
      b.dropper_block = 1;
      break;
    case 24:
      b.set_picture(24);
      b.block_image = 24;
      b.block_special = 3;
      break;
    case 25:
      b.set_picture(25);
      b.block_image = 25;
      b.block_special = 4;
      break;
    default:
      break;
  }
}

void preview_effect(Items& block) {
  const auto* chooser = dynamic_cast<const SelectFx*>(block.scene().first(kind_select_fx));
  if (!chooser) return;
  const int number = chooser->current_fx;
  Game& game = block.game();
  using Burst = void (*)(Game&, double, double);
  constexpr Burst kBursts[] = {sfx1, sfx2, sfx3, sfx4, nullptr, sfx6, sfx7, sfx8};
  if (number == 5) {
    sfx5(game, block.x, block.y, "star");
  } else if (number >= 1 && number <= 8) {
    kBursts[number - 1](game, block.x, block.y);
  }
}

void edit_block(Items& block) {
  const GameState& s = block.gs();
  if (s.debug_items_enabled == 1 && s.debug_items_next >= 1 && s.debug_items_next <= 18) {
    paint_picture(block, s.debug_items_next);
  } else if (s.debug_items_enabled == 2) {
    paint_kind(block, s.debug_items_next_special, block.game().random());
  }
}

}  // namespace

void preview_and_edit_block(Entity& e) {
  auto& block = static_cast<Items&>(e);
  preview_effect(block);
  edit_block(block);
}

}  // namespace bonbonia
