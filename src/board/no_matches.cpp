/*
 * Runs the no-moves banner from timers: it blocks input and slides in, fades the board at frame 30
 * and deals at frame 60. The level controller tests the deal 3 frames later and either calls
 * deal_again or lets the banner leave; that test also gives input back.
 */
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
// Longer than the 60-frame slide, so the banner is off screen before it is removed.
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
  set_timer(fade_board_out, kFadeOutAfter);
  set_timer(shuffle, kShuffleAfter);
}

void NoMatches::on_timer(int timer) {
  switch (timer) {
    case slide_out:
      slide_to(kOffRight);
      set_timer(gone, kRemoveAfter);
      break;
    case gone:
      scene().remove(*this);
      break;
    case shuffle:
      // Each deal also arms the slide-out for 35 frames later, so repeated deals keep pushing it
      // back.
      mix_up_the_board(*this);
      // Lets test_mixed_up_board find this banner.
      dealt = true;
      if (LevelControl* board = board_controller(game())) board->test_shuffle_in(kTestAfter);
      break;
    case fade_board_out:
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
  game.scene().each(kind_items, [out](Entity& e) { static_cast<Items&>(e).start_fade(out); });
}

void NoMatches::report_fields(FieldReport& out) const {
  out.field("dealt", dealt ? 1 : 0);
  out.field("deals", deals);
}

}  // namespace bonbonia
