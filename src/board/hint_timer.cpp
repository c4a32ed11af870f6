#include "board/hint_timer.h"

#include "board/hint_check.h"
#include "board/level_control.h"

namespace bonbonia {
namespace {

constexpr int kFirstTick = 240;
constexpr int kTick = 30;
constexpr int kArmed = 4;

// Blocks falling, or a clearing still to come: a special's sweep holds the queue while it runs,
// with nothing moving. A reshuffle dealt then would empty that queue, and the blocks in it would
// never be removed, leaving the swap that made them open for good.
bool board_busy(const GameState& s) {
  return s.moving != 0 || !s.ready_to_clear_blocks.empty() || s.block_item_destruction == 1 ||
         s.special_block_in_process_of_triggering == 1;
}

}  // namespace

void HintTimer::on_create() {
  visible = false;  // the debug overlay shows it
  track_time = 0;
  set_timer(tick, kFirstTick);
}

void HintTimer::on_timer(int timer) {
  if (timer != tick) return;
  set_timer(tick, kTick);
  const GameState& s = gs();
  if (track_time < kArmed) {
    if (s.game_started == 1) ++track_time;
    return;
  }
  // Armed: the check runs on the first tick that finds the board at rest.
  if (board_busy(s)) return;
  track_time = 0;
  // One reshuffle at a time: a second banner would deal over the first one's test.
  if (s.at_end_of_level != 1 && scene().count(kind_no_matches) == 0) look_for_a_move();
}

void HintTimer::look_for_a_move() {
  LevelControl* board = board_controller(game());
  if (!board) return;
  get_playfield_grid(*board, gs().across, gs().down, board->size);
  hintcheck(game(), gs().across, gs().down);
}

void HintTimer::restart() {
  track_time = 0;
  set_timer(tick, kTick);
}

HintTimer* find_hint_timer(Game& game) {
  return static_cast<HintTimer*>(game.scene().first(kind_hint_timer));
}

void restart_idle_hint(Game& game) {
  if (HintTimer* timer = find_hint_timer(game)) timer->restart();
}

void clear_hints(Game& game) {
  game.scene().remove_all(kind_hint_flash);
  if (HintTimer* timer = find_hint_timer(game)) timer->track_time = 0;
}

void HintTimer::report_fields(FieldReport& out) const {
  out.field("track_time", track_time);
}

}  // namespace bonbonia
