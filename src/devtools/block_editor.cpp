/*
 * Handles one click on a block in two independent steps: an effect preview at its position, then a
 * repaint. The preview takes its effect number from the chooser entity in the scene, the repaint
 * takes its mode and picture from the game state. Either step does nothing when its setting is
 * missing or out of range, and the repaint alters the existing block's fields.
 */
#include "devtools/block_editor.h"

#include "board/items.h"
#include "core/kinds.h"
#include "devtools/select_fx.h"
#include "services/particle_bursts.h"

namespace bonbonia {
namespace {

// The tests rely on the plain, across and down pictures being numbered in that ascending order;
// edit_block admits nothing outside them. A line picture less its offset gives the colour, so
// across_offset + 4 leaves block_image at 4.
void paint_picture(Items& b, int painted) {
  b.set_picture(painted);
  if (painted <= picture::last_plain) {
    b.block_image = painted;  // the kind stays: a line special keeps firing as one
  } else if (painted <= picture::last_across) {
    b.block_image = painted - picture::across_offset;
    b.block_special = special::across;
  } else {
    b.block_image = painted - picture::down_offset;
    b.block_special = special::down;
  }
}

// Each case sets just the fields listed for it, so flags from an earlier kind stay. A crate
// changes boxtag alone and keeps the block's picture and colour.
void paint_kind(Items& b, int kind, Random& random) {
  switch (kind) {
    case picture::bomb_of_colour_1:
      create_random_bomb_block(b, random);
      break;
    case picture::crate:
      b.boxtag = 1;
      break;
    case picture::magic_cherry:
      b.set_picture(picture::magic_cherry);
      b.block_image = picture::magic_cherry;
      b.dropper_block = 1;
      break;
    case picture::multiball:
      b.set_picture(picture::multiball);
      b.block_image = picture::multiball;
      b.block_special = special::multiball;
      break;
    case picture::nine_block:
      b.set_picture(picture::nine_block);
      b.block_image = picture::nine_block;
      b.block_special = special::nine_block;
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
  // Indexed by effect number less one. The fifth slot is null because sfx5 takes an extra
  // argument, so number 5 has to be caught before the table is used.
  constexpr Burst kBursts[] = {sfx1, sfx2, sfx3, sfx4, nullptr, sfx6, sfx7, sfx8};
  if (number == 5) {
    sfx5(game, block.x, block.y, "star");
  } else if (number >= 1 && number <= 8) {
    kBursts[number - 1](game, block.x, block.y);
  }
}

void edit_block(Items& block) {
  const GameState& s = block.gs();
  if (s.debug_items_enabled == 1 && s.debug_items_next >= picture::first_plain &&
      s.debug_items_next <= picture::last_down) {
    paint_picture(block, s.debug_items_next);
  } else if (s.debug_items_enabled == 2) {
    paint_kind(block, s.debug_items_next_special, block.game().random());
  }
}

}  // namespace

// The cast is unchecked: the entity passed in must be an Items.
void preview_and_edit_block(Entity& e) {
  auto& block = static_cast<Items&>(e);
  preview_effect(block);
  edit_block(block);
}

}  // namespace bonbonia
