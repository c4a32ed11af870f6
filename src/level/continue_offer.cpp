/*
 * Sells more play on a lost level. A release with enough coins runs buy(), which takes the price,
 * clears the end panel, adds what terms_ promises and sets the game state back to playing; with
 * too few coins the balance is left alone. Until then two timers keep the button pulsing, and
 * on_draw works out from the current coins whether to show it as affordable, so it brightens by
 * itself when coins come in.
 */
#include "level/continue_offer.h"

#include "board/level_control.h"
#include "core/fonts.h"
#include "core/sprites.h"
#include "data/saved_progress.h"
#include "engine/label.h"
#include "level/display_coins.h"
#include "level/panel_face.h"
#include "scoring/tweening.h"
#include "services/particle_bursts.h"

namespace bonbonia {
namespace {

constexpr int kSecond = 60;
constexpr Colour kPriceColour{255, 226, 40, 255};
// An offer out of reach: a greyed button with its captions faded, and under the panel's
// "no moves left" or "time's up" a line with the coins still missing.
constexpr Colour kDimTint{200, 190, 200, 255};
constexpr double kDimAlpha = 0.55;
constexpr Colour kDimCaption{70, 60, 70, 255};
constexpr Colour kDimPrice{250, 240, 200, 255};
constexpr double kNeedDy = -58;

void show_all(Scene& scene, KindId kind, bool shown) {
  scene.each(kind, [shown](Entity& e) { e.visible = shown; });
}

}  // namespace

void ContinueOffer::on_create() {
  set_sprite(&sprites::coins_offer);
  depth = -110;
  set_timer(swell, terms_.first_pulse);
}

void ContinueOffer::on_timer(int timer) {
  if (timer == swell) {
    tween_from_current(*this, TweenProperty::scale, 1.1, 20, Easing::in_out_back);
    set_timer(settle, 40);
  } else if (timer == settle) {
    tween_from_current(*this, TweenProperty::scale, 1, 15, Easing::in_out_bounce);
    // The two timers set each other, giving a pulse every 100 frames (40 + 60).
    set_timer(swell, 60);
  }
}

void ContinueOffer::on_release() {
  // Exactly 50 coins are enough, the same limit on_draw uses.
  if (gs().coins >= kPrice) {
    buy();
    return;
  }
  // Too few coins: nothing is spent.
  if (terms_.warns_when_short) {
    // The cast relies on entities of this kind being DisplayCoins; a scene without a counter gives
    // no warning.
    if (auto* counter = static_cast<DisplayCoins*>(scene().first(kind_display_coins))) {
      counter->warn_of_too_few_coins();
    }
  }
}

void ContinueOffer::buy() {
  gs().coins -= kPrice;
  scene().remove_all(kind_medal_score);
  scene().remove_all(kind_medal_stars);
  if (const Entity* counter = scene().first(kind_display_coins)) {
    show_some_star_sprinkles(game(), counter->x, counter->y);
  }
  // Saved after the subtraction, so the stored balance already lacks the price.
  save_coins(game(), 0);
  take_the_panel_away();
  give_the_gain();
  resume_play();
  scene().remove(*this);
}

void ContinueOffer::take_the_panel_away() {
  scene().remove_all(kind_lvl_over);
  scene().remove_all(kind_end_of_level_button);
  scene().remove_all(kind_star_large);
}

void ContinueOffer::give_the_gain() {
  GameState& s = gs();
  // moves counts the moves used, so giving some back is a subtraction: 30 used becomes 25.
  s.moves -= terms_.extra_moves;
  if (terms_.extra_seconds == 0) return;
  s.level_time += terms_.extra_seconds;
  // The first tick comes a full second after the purchase. Without a controller the time is added
  // but no clock is started.
  if (LevelControl* control = board_controller(game())) control->tick_clock_in(kSecond);
}

void ContinueOffer::resume_play() {
  GameState& s = gs();
  s.level_complete = 0;
  s.at_end_of_level = 0;
  s.block_user_input = 0;
  s.game_started = 1;
  show_all(scene(), kind_score_bar, true);
  show_all(scene(), kind_star_score, true);
}

// An offer the player cannot pay for is dimmed and says how many coins are still missing; a
// tap on it does what it always does.
void ContinueOffer::on_draw(Canvas& canvas) {
  // With 49 coins this is 1 and the singular caption is used; with 50 or more it is zero or less
  // and the offer looks payable.
  const int missing = kPrice - gs().coins;
  const bool affordable = missing <= 0;
  SpriteDraw how{x, y, xscale, yscale, angle, tint, alpha, Blend::normal};
  if (!affordable) {
    how.tint = kDimTint;
    // Multiplied, not replaced, so the entity's own fade still counts: an alpha of 0.5 draws at
    // 0.275.
    how.alpha = alpha * kDimAlpha;
  }
  canvas.sprite(sprites::coins_offer, static_cast<int>(frame), how);
  TextStyle gain{font_small, affordable ? kBlack : kDimCaption, HAlign::centre, VAlign::middle};
  gain.scale = xscale;
  canvas.text(terms_.gain_caption, x, y - 13, gain);
  TextStyle price = gain;
  price.colour = affordable ? kPriceColour : kDimPrice;
  // Fixed text, so a change to kPrice has to be made here too.
  canvas.text("50 coins", x, y + 13, price);
  if (affordable) return;
  canvas.text(
      Label().add("Need ").add(missing).add(missing == 1 ? " more coin" : " more coins").view(), x,
      y + kNeedDy, TextStyle{font_small, kOnPanelFace, HAlign::centre, VAlign::middle});
}

FocusPlace ContinueOffer::focus_place() const {
  if (!visible) return {};
  return {kPanelLayer, false};
}

}  // namespace bonbonia
