#include "board/mix_up_the_board.h"

#include <span>
#include <vector>

#include "board/check_playfield.h"
#include "board/hint_check.h"
#include "board/items.h"
#include "board/level_control.h"
#include "board/no_matches.h"
#include "engine/reused_storage.h"

namespace bonbonia {
namespace {

constexpr int kSlideOutAfter = 35;
// Deals in a row that give no playable board before a crate mark is lifted, and in all before
// the board is taken as it is dealt: with too few free blocks no deal may ever be playable.
constexpr int kDealsPerLift = 20;
constexpr int kMostDeals = 400;

// The picture's kind: plain, horizontal line special or vertical, six colours each.
void deal(Items& block, int picture) {
  block.dropper_block = 0;
  block.unswappable_block = 0;
  block.bomb_block = -1;
  block.set_picture(picture);
  block.block_image = (picture - 1) % kColours + 1;
  block.block_special = (picture - 1) / kColours;  // special::none, across, down
}

NoMatches* banner_waiting_for_test(Game& game) {
  NoMatches* waiting = nullptr;
  game.scene().each(kind_no_matches, [&](Entity& e) {
    auto& banner = static_cast<NoMatches&>(e);
    if (!waiting && banner.dealt) waiting = &banner;
  });
  return waiting;
}

// Frees one dealt crate, chosen at random, so that it can make a move.
void lift_a_crate_mark(NoMatches& banner) {
  ReusedVector<Items*> crates;
  for (EntityId id : banner.mylist_ids) {
    auto* block = banner.scene().find_as<Items>(id);
    if (block && block->boxtag != 0) crates.push_back(block);
  }
  if (crates.empty()) return;
  Items* freed = crates[banner.game().random().range(0, static_cast<int>(crates.size()) - 1)];
  freed->boxtag = 0;
  revert_background_image(*freed);
}

}  // namespace

void get_playfield_grid_pre_shuffle(NoMatches& banner, int across, int down, int size) {
  (void)size;  // cells are always 90 wide; the grid knows it
  banner.mylist_ids.clear();
  banner.mylist_image_index.clear();
  LevelControl* board = board_controller(banner.game());
  if (!board) return;
  banner.grid.build(banner.scene(), board->x, board->y, across, down);
  for (int r = 0; r < down; ++r) {
    for (int c = 0; c < across; ++c) {
      const Items* block = banner.grid.at(c, r);
      if (!block || block->hidden != 0) continue;
      // Plain blocks and line specials only.
      if (block->picture() < picture::first_plain || block->picture() > picture::last_down) {
        continue;
      }
      banner.mylist_ids.push_back(block->id());
      banner.mylist_image_index.push_back(block->picture());
    }
  }
}

void mix_up_the_board(NoMatches& banner) {
  Game& game = banner.game();
  get_playfield_grid_pre_shuffle(banner, game.state.across, game.state.down, 90);
  game.random().shuffle(std::span(banner.mylist_ids));
  game.random().shuffle(std::span(banner.mylist_image_index));
  for (size_t i = 0; i < banner.mylist_ids.size(); ++i) {
    // A crate keeps its mark, and stays unswipeable through it.
    if (auto* block = game.scene().find_as<Items>(banner.mylist_ids[i])) {
      deal(*block, banner.mylist_image_index[i]);
    }
  }
  banner.slide_out_in(kSlideOutAfter);
}

void test_mixed_up_board(LevelControl& controller) {
  Game& game = controller.game();
  NoMatches* banner = banner_waiting_for_test(game);
  const bool line =
      check_playfield(controller, controller.across, controller.down, controller.size) > 0;
  // The marks of a dealt arrangement must not clear anything later; the board check that
  // follows a deal taken with a line marks it again.
  game.scene().each(kind_items, [](Entity& e) { static_cast<Items&>(e).matched = 0; });
  // A deal without a line but also without a move would bring the banner straight back.
  const bool playable = !line && move_exists(controller);
  if (!playable && banner && ++banner->deals < kMostDeals) {
    if (banner->deals % kDealsPerLift == 0) lift_a_crate_mark(*banner);
    banner->deal_again();
    return;
  }
  if (line) controller.check_board_in(5);
  fade_all_blocks(game, false);
  game.state.ready_to_clear_blocks.clear();
  if (banner) {
    banner->slide_out_in(kSlideOutAfter);
    banner->dealt = false;
  }
  game.state.block_user_input = 0;
}

}  // namespace bonbonia
