/*
 * Lays out the developer tools in one row and holds the check that lets a tool stay only while
 * debugmode is not 0.
 */
#include "devtools/developer_tools.h"

#include "devtools/debug.h"
#include "devtools/debug_h_v_n_set.h"
#include "devtools/debug_item_enable.h"
#include "devtools/debug_mapper_1_to_6.h"
#include "devtools/debug_mapper_extra_items.h"
#include "devtools/debug_skip_level.h"
#include "devtools/make_map.h"
#include "devtools/pressable.h"
#include "devtools/select_fx.h"
#include "devtools/tester.h"
#include "devtools/tween_test.h"

namespace bonbonia {
namespace {

template <typename T>
void place(Game& game, int slot) {
  // Slot 3 stands at x = 40 + 64 * 3 = 232, and the last, slot 10, at 680.
  spawn<T>(game, kToolRowX + kToolGap * slot, kToolRowY);
}

}  // namespace

void create_developer_tools(Game& game) {
  place<Debug>(game, 0);
  place<MakeMap>(game, 1);
  place<Tester>(game, 2);
  place<Pressable>(game, 3);
  place<DebugItemEnable>(game, 4);
  place<DebugHVNSet>(game, 5);
  place<DebugMapper1To6>(game, 6);
  place<DebugMapperExtraItems>(game, 7);
  place<SelectFx>(game, 8);
  place<DebugSkipLevel>(game, 9);
  place<TweenTest>(game, 10);
}

// A caller that gets false has been removed from the scene, so it returns at once, before touching
// sprites or shared state.
bool stays_in_developer_mode(GameEntity& tool) {
  if (tool.gs().debugmode != 0) return true;
  tool.scene().remove(tool);
  return false;
}

}  // namespace bonbonia
