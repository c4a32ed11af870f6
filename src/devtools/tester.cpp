/*
 * Swipes the snapshot's cells one by one on a timer that a release starts and each tick sets
 * again.
 */
#include "devtools/tester.h"

#include "board/items.h"
#include "board/swipe.h"
#include "core/sprites.h"
#include "devtools/developer_tools.h"

namespace bonbonia {

namespace {

constexpr int kEvery = 80;
constexpr int kLastColumn = 5;
constexpr int kLastRow = 7;

}  // namespace

void Tester::on_create() {
  if (!stays_in_developer_mode(*this)) return;
  set_sprite(&sprites::tester);
}

void Tester::on_release() {
  set_timer(swipe_next, 1);
}

void Tester::on_timer(int timer) {
  if (timer != swipe_next) return;
  GameState& s = gs();
  // The snapshot can be empty or smaller than the range walked, so both indices are checked before
  // use; a cell outside it is passed over.
  const bool in_snapshot = gox < static_cast<int>(s.mygrid_ids.size()) &&
                           goy < static_cast<int>(s.mygrid_ids[gox].size());
  auto* block = in_snapshot ? scene().find_as<Items>(s.mygrid_ids[gox][goy]) : nullptr;
  if (block) {
    s.clicked = block->id();
    s.my_direction = "right";
    swaptiles(game(), block, *this);
  }
  // Columns run fastest: (5, 0) is followed by (0, 1), and (5, 7) by (0, 0).
  if (++gox > kLastColumn) {
    gox = 0;
    if (++goy > kLastRow) goy = 0;
  }
  set_timer(swipe_next, kEvery);
}

void Tester::report_fields(FieldReport& out) const {
  out.field("gox", gox);
  out.field("goy", goy);
}

}  // namespace bonbonia
