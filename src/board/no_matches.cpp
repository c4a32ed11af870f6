#include "board/no_matches.h"

#include "board/hint_timer.h"
#include "board/items.h"
#include "board/level_control.h"
#include "board/mix_up_the_board.h"
#include "core/sprites.h"

namespace bonbonia {
namespace {

constexpr int kSlideFrames = 60;  // 1 second
constexpr int kFadeOutAfter = 30;
constexpr int kShuffleAfter = 60;
constexpr int kTestAfter = 3;
constexpr int kRemoveAfter = 110;
constexpr double kOffRight = kCanvasWidth + 300;

}  // namespace

void NoMatches::on_create() {
  set_sprite(&sprites::no_matches);
  set_box(0, 0, 0, 0);  // never in the way of a press
  depth = -90;          // over the board and the HUD
  gs().block_user_input = 1;
  restart_idle_hint(game());
  slide_to(kCanvasWidth / 2);
  set_timer(10, kFadeOutAfter);
  set_timer(5, kShuffleAfter);
}

void NoMatches::on_timer(int timer) {
  switch (timer) {
    case 0:
      slide_to(kOffRight);
      set_timer(1, kRemoveAfter);
      break;
    case 1:
      scene().remove(*this);
      break;
    case 5:
      mix_up_the_board(*this);
      dealt = true;
      if (LevelControl* board = board_controller(game())) board->set_timer(9, kTestAfter);
      break;
    case 10:
      fade_all_blocks(game(), true);
      break;
    default:
      break;
  }
}

void NoMatches::slide_to(double to_x) {
  game().tweens().start(TweenDef{id(), TweenProperty::x, x, to_x, kSlideFrames, Easing::out_quint});
}

void fade_all_blocks(Game& game, bool out) {
  game.scene().each(kind_items, [out](Entity& e) {
    auto& block = static_cast<Items&>(e);
    block.fade_alpha = out ? 1 : 0;
    block.fade_dir = out ? "out" : "in";
    block.set_timer(9, 1);
  });
}

void NoMatches::report_fields(FieldReport& out) const {
  out.field("dealt", dealt ? 1 : 0);
  out.field("deals", deals);
}

}  // namespace bonbonia
