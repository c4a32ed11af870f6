/*
 * Lays the developer tools out in a row and holds the check that their creation code starts with.
 */
#include "devtools/developer_tools.h"

#include "devtools/debug.h"
#include "devtools/debug_h_v_n_set.h"
#include "devtools/debug_item_enable.h"
#include "devtools/debug_mapper_1to6.h"
#include "devtools/debug_mapper_extra_items.h"
#include "devtools/debug_skip_level.h"
#include "devtools/makemap.h"
#include "devtools/pressable.h"
#include "devtools/select_fx.h"
#include "devtools/tester.h"
#include "devtools/tweentest.h"

namespace bonbonia {
namespace {

// The slot counts from 0 at the left: slot 3 stands at x = 40 + 64 * 3 = 232.
template <typename T>
void place(Game& game, int slot) {
  spawn<T>(game, kToolRowX + kToolGap * slot, kToolRowY);
}

}  // namespace

void create_developer_tools(Game& game) {
  place<debug>(game, 0);
  place<makemap>(game, 1);
  place<tester>(game, 2);
  place<pressable>(game, 3);
  place<debug_item_enable>(game, 4);
  place<debug_h_v_n_set>(game, 5);
  place<debug_mapper_1to6>(game, 6);
  place<debug_mapper_extra_items>(game, 7);
  place<select_fx>(game, 8);
  place<debug_skip_level>(game, 9);
  place<tweentest>(game, 10);
}

// Any nonzero debugmode counts as developer mode. On false the tool has already been handed to the
// scene for removal, so its on_create must return at once without further setup.
bool stays_in_developer_mode(GameEntity& tool) {
  if (tool.gs().debugmode != 0) return true;
  tool.scene().remove(tool);
  return false;
}

}  // namespace bonbonia
