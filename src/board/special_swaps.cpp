#include "board/special_swaps.h"

#include "board/fire_specials.h"
#include "board/item_events_timed.h"
#include "board/items.h"
#include "board/marker.h"
#include "board/multiball_shot.h"
#include "services/particle_bursts.h"

namespace bonbonia {
namespace {

constexpr int kShotLife = 50;
constexpr int kLineSpecialsAfter = 60;
constexpr int kMultiballsAfter = 80;
constexpr int kBoardClearAfter = 20;

struct SwapPair {
  Items* from;
  Items* to;
  bool both(int special) const {
    return from && to && from->block_special == special && to->block_special == special;
  }
  bool both_special() const {
    return from && to && from->block_special != special::none && to->block_special != special::none;
  }
};

// The undo is run by the block it sends back, a forward swap by the swipe handler.
bool undoing(const GameState& s) {
  return s.last_clicked_id == s.from;
}

ItemEventsTimed* timed_events(Game& game) {
  return static_cast<ItemEventsTimed*>(game.scene().first(kind_item_events_timed));
}

// The swap resolves here: it is never undone, and input returns when the paths end.
void settle_swap(GameState& s) {
  s.turnplayed = 0;
  s.clicked = 0;
}

void swap_line_special(Items& block, const SwapPair& swap) {
  GameState& s = block.gs();
  // A special that has fired needs nothing; holding the queue for it would hold it for good.
  if (block.have_i_already_been_triggered == 1) return;
  s.special_block_in_process_of_triggering = 1;
  block.multi_block = swap.from ? swap.from->block_image : kNoEntity;
  if (swap.to && swap.to->picture() == picture::multiball && swap.from) {
    award_bonus(block.game(), 91, 1000);
    swap.to->multi_block = swap.from->block_image;
    do_multi_hv_check_swap_actions(*swap.to);
    block.fire_special_in(10);
    return;
  }
  if (swap.both_special()) {
    block.fire_special_in(1);
    settle_swap(s);
    return;
  }
  s.special_block_in_process_of_triggering = 0;  // an ordinary swap follows
}

void swap_multiball(Items& block, const SwapPair& swap) {
  if (block.have_i_already_been_triggered == 1) return;
  block.multi_block = -1;
  if (swap.from && swap.to && swap.from->block_special == special::multiball) {
    block.multi_block = swap.to->block_image;
  }
  if (swap.both(special::multiball)) {
    // The swap is undone meanwhile (turnplayed stays 1); the second multiball sees the pop-up.
    if (block.scene().count(kind_super_bonus) == 0) {
      if (ItemEventsTimed* events = timed_events(block.game())) {
        events->clear_board_in(kBoardClearAfter);
      }
      award_bonus(block.game(), 91, 5000);
    }
    sfx8(block.game(), block.x, block.y);
    return;
  }
  do_multi_hv_check_swap_actions(block);
}

void swap_nine_block(Items& block, const SwapPair& swap) {
  if (block.have_i_already_been_triggered == 1) return;
  if (swap.both(special::nine_block)) {
    if (ItemEventsTimed* events = timed_events(block.game())) {
      events->make_multiballs_in(kMultiballsAfter);
    }
  } else {
    sfx5(block.game(), block.x, block.y, "sweet");
    block.set_picture(picture::blank);
  }
  block.fire_special_in(1);
  settle_swap(block.gs());
}

void take_with_shot(Items& b) {
  sfx2(b.game(), b.x, b.y);
  spawn<MultiballShot>(b.game(), b.x, b.y, b);
  b.have_i_already_been_triggered = 0;  // a line special among them may still fire
  b.take_in(kShotLife);
}

EntityId partner_of(const Items& block) {
  const GameState& s = block.gs();
  return block.id() == s.from ? s.to : s.from;
}

}  // namespace

void resolve_special_swap(Items& block) {
  GameState& s = block.gs();
  if (!block.scene().find(partner_of(block))) settle_swap(s);
  if (block.block_special == special::none || undoing(s)) return;
  const SwapPair swap{block.scene().find_as<Items>(s.from), block.scene().find_as<Items>(s.to)};
  switch (block.block_special) {
    case special::across:
    case special::down:
      swap_line_special(block, swap);
      break;
    case special::multiball:
      swap_multiball(block, swap);
      break;
    case special::nine_block:
      swap_nine_block(block, swap);
      break;
    default:
      break;
  }
}

void leave_swap(Items& block) {
  if (!block.path().active) return;
  const Entity* partner = block.scene().find(partner_of(block));
  if (!partner || !partner->path().active) remove_markers(block.game());
}

void do_multi_hv_check_swap_actions(Items& block) {
  if (block.multi_block <= 0) return;
  Game& game = block.game();
  GameState& s = game.state;
  if (ItemEventsTimed* events = timed_events(game))
    events->make_line_specials_in(kLineSpecialsAfter);
  settle_swap(s);
  block.have_i_already_been_triggered = 1;  // a multiball acts once
  const int kind = block.multi_block;
  game.scene().each(kind_items, [&](Entity& e) {
    auto& b = static_cast<Items&>(e);
    if (b.hidden == 0 && b.block_image == kind) take_with_shot(b);
  });
  if (auto* from = game.scene().find_as<Items>(s.from)) {
    sfx2(game, from->x, from->y);
    from->take_in(kShotLife);
  }
  // A line special swiped onto a multiball makes the multiball act: it goes with its targets.
  if (block.id() != s.from) block.take_in(kShotLife);
}

}  // namespace bonbonia
