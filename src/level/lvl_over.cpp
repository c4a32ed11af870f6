#include "level/lvl_over.h"

#include <algorithm>

#include "board/level_control.h"
#include "core/fonts.h"
#include "core/sprites.h"
#include "data/saved_progress.h"
#include "engine/label.h"
#include "level/city_unlock.h"
#include "level/coin_scored.h"
#include "level/coins_for_moves.h"
#include "level/coins_for_time.h"
#include "level/colour_goal_rows.h"
#include "level/display_coins.h"
#include "level/end_of_level_button.h"
#include "level/level_hud.h"
#include "level/medal_score.h"
#include "level/medal_stars.h"
#include "level/star_large.h"
#include "level/time_left.h"
#include "scoring/score_bar.h"
#include "scoring/tweening.h"
#include "services/facebook.h"
#include "services/game_service.h"
#include "services/tweet.h"

namespace bonbonia {
namespace {

constexpr double kCentreX = kCanvasWidth / 2;
constexpr double kCentreY = kCanvasHeight / 2;
constexpr double kStartY = -500;
constexpr int kDropFrames = 120;  // 2 seconds
constexpr int kLandedCheckFirst = 30;
constexpr int kLandedCheckEvery = 15;
constexpr int kResultsAfter = 35;
constexpr int kNextStarEvery = 50;
constexpr int kBadgeAfter = 10;
constexpr int kTimeleftEaseFrames = 18;  // 0.3 seconds

// The large stars, left to right, across from the panel's centre and down from the top.
struct StarPlace {
  double dx;
  double y;
};
constexpr StarPlace kStarPlaces[] = {
    {.dx = -240, .y = 240}, {.dx = 0, .y = 200}, {.dx = 240, .y = 240}};

// The buttons under the panel: what stands where, across from its centre.
enum class Button { none, continue_or_retry, retry, more_moves, more_time };
struct ButtonPlace {
  Button what;
  double dx;
};
struct ButtonLayout {
  ButtonPlace left;
  ButtonPlace right;
};
constexpr double kButtonsBelow = 250;
// A win, or a loss with nothing to sell (timer 10 makes its caption "Retry").
constexpr ButtonLayout kOneButton{.left = {Button::continue_or_retry, 0},
                                  .right = {Button::none, 0}};
constexpr ButtonLayout kMovesOffer{.left = {Button::more_moves, -95}, .right = {Button::retry, 95}};
constexpr ButtonLayout kTimeOffer{.left = {Button::more_time, -95}, .right = {Button::retry, 95}};

// A coin for each new star: where it waits, when it shows and when it flies.
struct CoinPlace {
  double x;
  double y;
  int show_after;
  int fly_after;
};
constexpr CoinPlace kCoinPlaces[] = {
    {.x = 600, .y = 660, .show_after = 30, .fly_after = 60},
    {.x = 630, .y = 660, .show_after = 60, .fly_after = 90},
    {.x = 660, .y = 660, .show_after = 90, .fly_after = 120},
};

// The last level of each city and the city shown next.
struct UnlockingLevel {
  int last_level;
  int next_city;
};
constexpr UnlockingLevel kCityUnlocks[] = {
    {.last_level = 16, .next_city = 2},  {.last_level = 36, .next_city = 3},
    {.last_level = 56, .next_city = 4},  {.last_level = 76, .next_city = 5},
    {.last_level = 96, .next_city = 6},  {.last_level = 116, .next_city = 7},
    {.last_level = 136, .next_city = 8}, {.last_level = 156, .next_city = 9},
};

// Left of the score, where it swells clear of the heading, the score and the coins for new
// stars waiting on the right.
constexpr double kMedalScoreX = 108;
constexpr double kMedalScoreY = 615;
constexpr double kMedalStarsY = 800;
// The share buttons stand either side of where the hidden score bar was, in the goal row,
// clear of the goal icons beside it.
constexpr double kShareApart = 60;
constexpr double kBadgeX = 140;
constexpr double kBadgeBelow = 300;
constexpr double kGoalRowStep = 50;
constexpr double kScoreScale = 0.6;

int moves_left(const GameState& s) {
  return s.level_moves - s.moves;
}

const ButtonLayout& layout_for(const GameState& s, int failed) {
  if (failed == 0) return kOneButton;
  // After an explosion every later judgement fails again: a continue would only take the coins.
  if (s.bomb_exploded == 1) return kOneButton;
  // Moves are tested first, so with moves and seconds both at 0 the moves offer wins. A level
  // whose level_moves is 0 or less gets no moves offer.
  if (moves_left(s) == 0 && s.level_moves > 0) return kMovesOffer;
  if (s.level_time == 0) return kTimeOffer;
  return kOneButton;
}

void show_all(Scene& scene, KindId kind, bool shown) {
  scene.each(kind, [shown](Entity& e) { e.visible = shown; });
}

}  // namespace

int city_unlocked_by(int level) {
  for (const UnlockingLevel& c : kCityUnlocks) {
    if (c.last_level == level) return c.next_city;
  }
  return 0;
}

void create_end_panel(Game& game, int failed) {
  spawn<LvlOver>(game, kCentreX, kStartY, failed);
}

bool has_end_panel(const Game& game) {
  return game.scene().count(kind_lvl_over) > 0;
}

void keep_what_the_level_won(Game& game) {
  if (auto* panel = static_cast<LvlOver*>(game.scene().first(kind_lvl_over))) {
    panel->save_before_leaving();
  }
  if (auto* counter = static_cast<DisplayCoins*>(game.scene().first(kind_display_coins))) {
    counter->pay_what_is_owed();
  }
}

void LvlOver::on_create() {
  set_sprite(&sprites::lvl_over);
  depth = -100;
  tm_level_score = gs().level_score;
  x = kCentreX;
  y = kStartY;
  const auto* bar = static_cast<const ScoreBar*>(scene().first(kind_score_bar));
  number_of_stars = bar ? bar->stars() : 0;
  stop_the_clock();
  drop = game().tweens().start(
      TweenDef{id(), TweenProperty::y, kStartY, kCentreY, kDropFrames, Easing::out_elastic});
  set_timer(landed_check, kLandedCheckFirst);
}

void LvlOver::stop_the_clock() {
  if (LevelControl* control = board_controller(game())) control->stop_clock();
  gs().game_started = 0;
  if (auto* seconds = static_cast<TimeLeft*>(scene().first(kind_time_left))) {
    seconds->stop_pulsing();
    tween_from_current(*seconds, TweenProperty::scale, 1, kTimeleftEaseFrames, Easing::in_out_back);
  }
}

void LvlOver::on_timer(int timer) {
  switch (timer) {
    case landed_check:
      if (game().tweens().running(drop)) {
        set_timer(landed_check, kLandedCheckEvery);
      } else {
        set_timer(land_now, 1);
      }
      break;
    case land_now:
      land();
      break;
    case show_results:
      results();
      break;
    case next_star:
      animate_next_star();
      break;
    case unlock_city:
      unlock_the_city();
      break;
    case retry_caption:
      scene().each(kind_end_of_level_button,
                   [](Entity& e) { static_cast<EndOfLevelButton&>(e).msg_txt = "Retry"; });
      break;
    default:
      break;
  }
}

void LvlOver::land() {
  read_saved_best();
  if (failed == 1) set_timer(retry_caption, 1);
  star_tm = 0;
  light_earlier_stars();
  show_all(scene(), kind_score_bar, false);
  show_all(scene(), kind_star_score, false);
  create_buttons();
  scene().remove_all(kind_item_score_up);
  set_timer(show_results, kResultsAfter);
}

void LvlOver::read_saved_best() {
  previous_score = get_level_previous_score(game(), gs().current_level);
  previous_medals = get_level_previous_medals(game(), gs().current_level);
}

// The stars the level already had, or this attempt's when it has fewer; a won attempt's new
// stars light up one by one later.
void LvlOver::light_earlier_stars() {
  const int lit = std::min(number_of_stars, previous_medals);
  for (int n = 0; n < 3; ++n) {
    auto& star = spawn<StarLarge>(game(), x + kStarPlaces[n].dx, kStarPlaces[n].y);
    if (n < lit) star.frame = StarLarge::kLit;
  }
}

void LvlOver::create_buttons() {
  const ButtonLayout& layout = layout_for(gs(), failed);
  const double button_y = y + kButtonsBelow;
  for (const ButtonPlace& place : {layout.left, layout.right}) {
    const double bx = x + place.dx;
    switch (place.what) {
      case Button::continue_or_retry:
        spawn<EndOfLevelButton>(game(), bx, button_y, id());
        break;
      case Button::retry:
        spawn<EndOfLevelButton>(game(), bx, button_y, id()).msg_txt = "Retry";
        break;
      case Button::more_moves:
        spawn<CoinsForMoves>(game(), bx, button_y);
        break;
      case Button::more_time:
        spawn<CoinsForTime>(game(), bx, button_y);
        break;
      case Button::none:
        break;
    }
  }
}

void LvlOver::results() {
  // A failed attempt saves nothing and never changes `game_score`: counting its score against
  // the best in memory would count the same difference again at a later win of the level.
  if (failed == 0) reward_a_win();
  if (failed == 0 && number_of_stars > previous_medals) reward_new_stars();
  number_of_stars = std::max(number_of_stars, previous_medals);  // the saved stars never fall
  if (failed == 0) save_the_win();
  results_in = 1;
}

void LvlOver::save_before_leaving() {
  if (failed == 1 || results_in == 1) return;
  // Read again when it landed already: nothing was saved since.
  read_saved_best();
  results();
}

void LvlOver::reward_a_win() {
  GameState& s = gs();
  if (s.level_score > previous_score) {
    s.game_score = add_amount(s.game_score, s.level_score - previous_score);
    spawn<MedalScore>(game(), kMedalScoreX, kMedalScoreY);
  } else {
    s.level_score = previous_score;  // the best score is what gets saved
  }
  const int next_city = city_unlocked_by(s.current_level);
  if (next_city != 0 && s.level < s.current_level + 2) {
    s.city_im_viewing = next_city;
    set_timer(unlock_city, kBadgeAfter);
  }
  const Entity* bar = scene().first(kind_score_bar);
  const double share_x = bar ? bar->x : x;
  const double share_y = bar ? bar->y : kGoalRowY;
  spawn<Tweet>(game(), share_x + kShareApart, share_y);
  spawn<Facebook>(game(), share_x - kShareApart, share_y);
}

void LvlOver::reward_new_stars() {
  spawn<MedalStars>(game(), x, kMedalStarsY);
  set_timer(next_star, 1);
  const int new_stars = std::min(number_of_stars - previous_medals, 3);
  for (int n = 0; n < new_stars; ++n) {
    const CoinPlace& place = kCoinPlaces[n];
    auto& coin = spawn<CoinScored>(game(), place.x, place.y);
    coin.appear_in(place.show_after);
    coin.fly_in(place.fly_after);
  }
}

void LvlOver::save_the_win() {
  GameState& s = gs();
  if (s.current_level >= s.level) s.level = s.current_level + 1;
  save_gamelevel_info(game(), s.current_level + 1, number_of_stars);
  // Reloaded first, so the star total the achievements check counts includes this win's stars.
  load_gamelevel_info_nolevel(game());
  check_if_got_an_achievement(game(), s.level - 1);
  update_online_score(game());
}

void LvlOver::unlock_the_city() {
  spawn<CityUnlock>(game(), kBadgeX, y + kBadgeBelow);
  scene().each(kind_end_of_level_button, [](Entity& e) {
    auto& button = static_cast<EndOfLevelButton&>(e);
    if (button.msg_txt == "Continue") button.clickable_next = "level";
  });
}

// Every star up to this attempt's count lights in turn, 50 frames apart, over the grey ones.
void LvlOver::animate_next_star() {
  if (star_tm <= 2 && number_of_stars > star_tm) {
    const StarPlace& place = kStarPlaces[star_tm];
    spawn<StarLarge>(game(), x + place.dx, place.y).light_up();
    if (star_tm == 2) return;
  }
  ++star_tm;
  set_timer(next_star, kNextStarEvery);
}

void LvlOver::on_draw(Canvas& canvas) {
  Entity::on_draw(canvas);
  draw_heading(canvas);
  draw_score(canvas);
  draw_reasons(canvas);
  draw_colour_goals(canvas);
}

void LvlOver::draw_heading(Canvas& canvas) const {
  canvas.sprite(failed == 1 ? sprites::level_failed : sprites::level_complete, 0,
                SpriteDraw{x, y - 190});
}

void LvlOver::draw_score(Canvas& canvas) const {
  canvas.sprite(sprites::score_it, 0, SpriteDraw{x, y - 100});
  TextStyle style{font_my_font4, kWhite, HAlign::centre, VAlign::middle};
  style.scale = kScoreScale;  // five digits still clear the tick
  canvas.text(Label().add(tm_level_score).view(), x, y - 20, style);
  if (failed == 0) canvas.sprite(sprites::tick, 0, SpriteDraw{x + 120, y - 30});
}

void LvlOver::draw_reasons(Canvas& canvas) const {
  if (failed == 0) return;
  const GameState& s = gs();
  if (s.level_time == 0) canvas.sprite(sprites::times_up, 0, SpriteDraw{x, y + 80});
  if (moves_left(s) == 0) canvas.sprite(sprites::no_moves_left, 0, SpriteDraw{x, y + 140});
}

void LvlOver::draw_colour_goals(Canvas& canvas) const {
  const GameState& s = gs();
  draw_colour_goal_rows(
      canvas, s, x + 250, y + 200, kGoalRowStep, [&](int k, int required, double tx, double ty) {
        const int made = std::min(s.level_blocks_matched[k], required);
        canvas.text(Label().add(made).add("/").add(required).view(), tx, ty,
                    TextStyle{font_small, kOnPanelFace, HAlign::left, VAlign::top});
      });
}

void LvlOver::report_fields(FieldReport& out) const {
  out.field("failed", failed);
  out.field("tm_level_score", tm_level_score);
  out.field("number_of_stars", number_of_stars);
  out.field("previous_score", previous_score);
  out.field("previous_medals", previous_medals);
  out.field("star_tm", star_tm);
  out.field("results_in", results_in);
}

}  // namespace bonbonia
