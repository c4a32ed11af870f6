/*
 * Shows the coin balance and adds to it in two ways: a flying coin is credited whole when it
 * touches the counter, while a bonus goes into tmp_add and moves into the balance one coin at a
 * time. Both save at once and pass tmp_add along, so coins not yet counted in are not lost.
 * pay_what_is_owed settles both kinds together.
 */
#include "level/display_coins.h"

#include "core/fonts.h"
#include "core/sprites.h"
#include "data/saved_progress.h"
#include "engine/label.h"
#include "level/level_hud.h"
#include "scoring/tweening.h"
#include "services/game_service.h"
#include "services/particle_bursts.h"

namespace bonbonia {
namespace {

constexpr Colour kWarning{230, 30, 40, 255};
constexpr int kWarningFrames = 45;
// A bonus of 12 coins takes 60 frames to count in.
constexpr int kCountEvery = 5;
constexpr int kPulseFrames = 18;  // 0.3 seconds
constexpr int kPulseBackAfter = 20;

}  // namespace

void DisplayCoins::on_create() {
  set_sprite(&sprites::display_coins);
  frame = 1;
  mycolour = kWhite;
  tmp_add = 0;
  // World::check_overlaps tests only the kinds listed here, so without this no coin would be
  // credited.
  overlap_kinds = {kind_coin_scored};
}

void DisplayCoins::on_timer(int timer) {
  switch (timer) {
    case count_in:
      // The timer is set again even after the last coin; that extra firing finds nothing left and
      // ends the count.
      if (tmp_add < 1) break;
      gs().coins = add_amount(gs().coins, 1);
      --tmp_add;
      set_timer(count_in, kCountEvery);
      break;
    case swell:
      pulse();
      break;
    case swell_end:
      tween_from_current(*this, TweenProperty::scale, 1, kPulseFrames, Easing::in_out_back);
      break;
    case warning:
      mycolour = kWarning;
      set_timer(warning_end, kWarningFrames);
      break;
    case warning_end:
      mycolour = kWhite;
      break;
    default:
      break;
  }
}

void DisplayCoins::pulse() {
  tween_from_current(*this, TweenProperty::scale, 1.25, kPulseFrames, Easing::in_out_back);
  set_timer(swell_end, kPulseBackAfter);
}

void DisplayCoins::on_overlap(Entity& coin) {
  gs().coins = add_amount(gs().coins, kCoinValue);
  // What still counts in is in the saved balance already.
  save_coins(game(), tmp_add);
  // Overlaps are tested every frame, so a coin left in place would be credited again.
  scene().remove(coin);
  show_some_star_sprinkles(game(), x, y);
}

void DisplayCoins::on_release() {
  send_game_event(game(), "Strange_user_clicked_coins");
}

// The saved balance also holds what is still counting in, so a second bonus during the count
// does not lose the rest of the first.
void DisplayCoins::count_in_bonus(int coins) {
  tmp_add = add_amount(tmp_add, coins);
  save_coins(game(), tmp_add);
  // A count already running is left alone, as setting its timer again would delay the next coin.
  if (timer_left(count_in) < 0) set_timer(count_in, kCountEvery);
  pulse();
  show_some_star_sprinkles(game(), x, y);
}

void DisplayCoins::pay_what_is_owed() {
  // With 7 still to count in and two coins flying, 7 + 5 + 5 = 17 are owed.
  int owed = tmp_add;
  scene().each(kind_coin_scored, [&owed](Entity&) { owed = add_amount(owed, kCoinValue); });
  if (owed == 0) return;
  scene().remove_all(kind_coin_scored);
  // Cleared so that a count_in timer still pending pays nothing more.
  tmp_add = 0;
  gs().coins = add_amount(gs().coins, owed);
  save_coins(game(), 0);
}

void DisplayCoins::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  TextStyle style{font_my_font2, mycolour, HAlign::centre, VAlign::middle};
  // Following xscale makes the number pulse with its plaque.
  style.scale = kPlaqueNumberScale * xscale;
  canvas.text(Label().add(gs().coins).view(), x + 5, y + 14, style);
}

void DisplayCoins::report_fields(FieldReport& out) const {
  out.field("mycolour", mycolour == kWhite ? "white" : "red");
  out.field("tmp_add", tmp_add);
}

FocusPlace DisplayCoins::focus_place() const {
  // Only the menu's counters do something for the player: they show a help bubble.
  if (!visible || game().scene_name() != "menu_room") return {};
  return {kSceneLayer, false};
}

}  // namespace bonbonia
