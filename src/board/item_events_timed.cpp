#include "board/item_events_timed.h"

#include "board/hint_timer.h"
#include "board/items.h"
#include "board/level_control.h"
#include "board/multi_mutator.h"
#include "board/multi_mutator_hv.h"

namespace bonbonia {
namespace {

constexpr int kBusyRetry = 60;
constexpr int kTries = 10;
constexpr int kConverters = 2;
constexpr int kFirstRemoval = 5;
constexpr int kRemovalStep = 2;
constexpr int kRowsAbove = 2;  // the clear starts with the blocks waiting above the board

bool eligible(const Items& b) {
  // Plain blocks and line specials only.
  return b.block_special < special::multiball && b.unswappable_block == 0 && b.bomb_block == -1 &&
         b.dropper_block == 0 && b.have_i_already_been_triggered == 0;
}

void set_hint_ticks(Game& game, int frames) {
  if (HintTimer* hints = find_hint_timer(game)) hints->tick_in(frames);
}

}  // namespace

void ItemEventsTimed::on_create() {
  visible = false;
  set_box(0, 0, 0, 0);
  // A special's clear cut short by the end of the last scene must not hold this board's queue.
  gs().block_item_destruction = 0;
  gs().special_block_in_process_of_triggering = 0;
}

void ItemEventsTimed::on_timer(int timer) {
  switch (timer) {
    case multiballs:
    case line_specials:
      convert_random_blocks(timer);
      break;
    case board_clear:
      clear_board();
      break;
    case refill:
      wait_for_empty_board();
      break;
    default:
      break;
  }
}

void ItemEventsTimed::convert_random_blocks(int timer) {
  GameState& s = gs();
  s.block_user_input = 1;
  if (s.in_processes_of_tiles_moving_or_swapping > 0 || s.moving > 0) {
    set_timer(timer, kBusyRetry);
    return;
  }
  Random& random = game().random();
  int made = 0;
  for (int i = 0; i < kTries && made < kConverters; ++i) {
    const int px = random.range(0, 700), py = random.range(300, 900);
    auto* block = static_cast<Items*>(scene().nearest(kind_items, px, py));
    if (!block || !eligible(*block)) continue;
    if (timer == multiballs) {
      spawn<MultiMutator>(game(), block->x, block->y);
    } else {
      spawn<MultiMutatorHV>(game(), block->x, block->y);
    }
    ++made;
  }
  // The converters give input back when they finish; with none, nobody else would.
  if (made == 0) s.block_user_input = 0;
}

void ItemEventsTimed::clear_board() {
  game().log.line("--START 2XMULTIBALL ALARM--");
  scene().set_kind_active(kind_block_top, false);
  set_hint_ticks(game(), 0);
  int delay = kFirstRemoval;
  auto doom = [&](Items& b) {
    b.sweep_away_in(delay);
    delay += kRemovalStep;
  };
  if (LevelControl* board = board_controller(game())) {
    const int across = board->across, rows = board->down + kRowsAbove;
    grid_.build(scene(), board->x, board->y - kRowsAbove * kCellSize, across, rows);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < across; ++c) {
        if (Items* b = grid_.at(c, r)) doom(*b);
      }
    }
  }
  // Then every block no cell holds: one falling between cells, or behind another.
  scene().each(kind_items, [&](Entity& e) {
    auto& b = static_cast<Items&>(e);
    if (!b.being_swept_away()) doom(b);
  });
  game().log.line("--END 2XMULTIBALL ALARM--");
  set_timer(refill, 30);
}

void ItemEventsTimed::wait_for_empty_board() {
  game().log.line("Looping until all Items destroyed...");
  if (scene().count(kind_items) > 0) {
    set_timer(refill, 10);
    return;
  }
  game().log.line("All destroyed .. start em falling...");
  scene().set_kind_active(kind_block_top, true);
  set_hint_ticks(game(), 30);
}

}  // namespace bonbonia
