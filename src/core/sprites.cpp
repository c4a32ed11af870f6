#include "core/sprites.h"

#include <array>

namespace bonbonia::sprites {

// name, file, frames, width, height, origin x, origin y
const SpriteSheet match_items{"match_items", "match_items.png", 28, 90, 90, 45, 45};
const SpriteSheet backg{"backg", "backg.png", 5, 90, 90, 45, 45};
const SpriteSheet item_border{"item_border", "item_border.png", 3, 90, 90, 45, 45};
const SpriteSheet room_background{"room_background", "room_background.png", 1, 720, 1280, 0, 0};
const SpriteSheet bomb_explode{"BombExplode", "BombExplode.png", 8, 180, 180, 90, 90};
const SpriteSheet selected{"selected", "selected.png", 8, 120, 120, 60, 60};

const SpriteSheet start_level{"StartLevel", "StartLevel.png", 1, 680, 660, 340, 330};
const SpriteSheet message_end_level_header{
    "messageendlevel_header", "messageendlevel_header.png", 1, 520, 130, 260, 62};
const SpriteSheet level_info{"levelinfo", "levelinfo.png", 1, 220, 80, 110, 40};
const SpriteSheet score{"score", "score.png", 1, 380, 70, 190, 35};
const SpriteSheet moves{"moves", "moves.png", 1, 200, 70, 200, 35};
const SpriteSheet time{"time", "time.png", 1, 170, 70, 170, 35};
const SpriteSheet seconds{"seconds", "seconds.png", 1, 120, 56, 0, 0};
const SpriteSheet three_stars{"three_stars", "three_stars.png", 6, 150, 64, 75, 32};
const SpriteSheet start_button{"start_button", "start_button.png", 1, 320, 120, 160, 58};

const SpriteSheet score_bar{"scorebar", "scorebar.png", 2, 236, 96, 118, 60};
const SpriteSheet star_score{"star_score", "star_score.png", 12, 44, 44, 22, 22};
const SpriteSheet nice_one{"niceone", "niceone.png", 1, 560, 150, 280, 75};
const SpriteSheet sweet_score{"sweetscore", "sweetscore.png", 1, 680, 150, 340, 75};
const SpriteSheet scrumpy{"scrumpy", "scrumpy.png", 1, 560, 160, 280, 80};
const SpriteSheet linetastic{"linetastic", "linetastic.png", 1, 680, 160, 340, 80};
const SpriteSheet plus_plus{"plusplus", "plusplus.png", 1, 260, 70, 0, 0};
const SpriteSheet coin_scored{"coin_scored", "coin_scored.png", 1, 64, 64, 32, 32};

const SpriteSheet slider{"slider", "slider.png", 2, 120, 120, 60, 60};
const SpriteSheet multiball_shot{"multiball_shot", "multiball_shot.png", 28, 90, 90, 45, 45};
const SpriteSheet hint_flash{"hint_flash", "hint_flash.png", 28, 90, 90, 45, 45};
const SpriteSheet no_matches{"nomatches", "nomatches.png", 1, 640, 230, 320, 115};
const SpriteSheet sfx1{"sfx1", "sfx1.png", 1, 40, 40, 20, 20};
const SpriteSheet sfx2{"sfx2", "sfx2.png", 1, 12, 12, 6, 6};
const SpriteSheet sfx5{"sfx5", "sfx5.png", 2, 64, 64, 32, 32};
const SpriteSheet sfx7{"sfx7", "sfx7.png", 6, 32, 32, 16, 16};
const SpriteSheet sfx8{"sfx8", "sfx8.png", 1, 32, 32, 16, 16};
const SpriteSheet sfx8_blue{"sfx8_blue", "sfx8_blue.png", 1, 32, 32, 16, 16};

// In-level HUD and help cards
const SpriteSheet target_score{"TargetScore", "TargetScore.png", 1, 150, 40, 81, 5};
const SpriteSheet moves_show{"Moves_show", "Moves_show.png", 1, 150, 70, 100, 37};
const SpriteSheet time_left{"timeleft", "timeleft.png", 1, 150, 70, 100, 35};
const SpriteSheet number_stars{"number_stars", "number_stars.png", 1, 120, 40, 73, 5};
const SpriteSheet main_score_total{"main_score_total", "main_score_total.png", 1, 220, 50, 110, 20};
const SpriteSheet level_header{"levelheader", "levelheader.png", 1, 300, 76, 150, 38};
const SpriteSheet match_these{"matchthese", "matchthese.png", 1, 240, 132, 120, 66};
const SpriteSheet match_special{"match_special", "match_special.png", 1, 110, 132, 55, 66};
const SpriteSheet match_these_icons{"matchthese_icons", "matchthese_icons.png", 24, 84, 84, 42, 42};
const SpriteSheet tick{"tick", "tick.png", 24, 64, 64, 20, 20};
const SpriteSheet specials_info{"specials_info", "specials_info.png", 1, 700, 280, 350, 150};
const SpriteSheet clear_block_footer{
    "clear_block_footer", "clear_block_footer.png", 1, 440, 18, 220, 9};
const SpriteSheet item_background{"item_background", "item_background.png", 1, 84, 84, 42, 42};

// Level end panel, continues and the coin counter
const SpriteSheet lvl_over{"lvl_over", "lvl_over.png", 1, 680, 660, 340, 330};
const SpriteSheet level_complete{"level_complete", "level_complete.png", 1, 600, 110, 300, 55};
const SpriteSheet level_failed{"level_failed", "level_failed.png", 1, 600, 110, 300, 55};
const SpriteSheet score_it{"scoreit", "scoreit.png", 1, 220, 70, 110, 35};
const SpriteSheet times_up{"timesup", "timesup.png", 1, 420, 80, 210, 40};
const SpriteSheet no_moves_left{"nomovesleft", "nomovesleft.png", 1, 480, 80, 240, 40};
const SpriteSheet star_large{"star_large", "star_large.png", 12, 150, 150, 75, 75};
const SpriteSheet medal_score{"medal_score", "medal_score.png", 1, 140, 150, 70, 70};
const SpriteSheet city_unlock{"cityunlock", "cityunlock.png", 1, 200, 120, 100, 60};
const SpriteSheet end_of_level_button{
    "EndoflevelButton", "EndoflevelButton.png", 1, 180, 84, 90, 42};
const SpriteSheet coins_offer{"coins_offer", "coins_offer.png", 1, 180, 84, 90, 42};
const SpriteSheet display_coins{"display_coins", "display_coins.png", 2, 150, 40, 88, 5};
const SpriteSheet tweet{"tweet", "tweet.png", 2, 72, 72, 36, 36};
const SpriteSheet facebook{"facebook", "facebook.png", 2, 72, 72, 36, 36};

// Splash, menus, settings and the city map
const SpriteSheet loader{"loader", "loader.png", 1, 600, 380, 300, 188};
const SpriteSheet main_header{"mainheader", "mainheader.png", 4, 640, 220, 320, 110};
const SpriteSheet main_help{"MainHelp", "MainHelp.png", 1, 236, 222, 118, 99};
const SpriteSheet show_settings{"show_settings", "show_settings.png", 8, 110, 110, 55, 55};
const SpriteSheet show_settings_select{
    "showsettings_select", "showsettings_select.png", 1, 712, 560, 356, 280};
const SpriteSheet close_settings{"closesettings", "closesettings.png", 1, 220, 90, 110, 45};
const SpriteSheet achievements{"achievments", "achievments.png", 2, 120, 64, 60, 32};
const SpriteSheet settings{"settings", "settings.png", 6, 96, 96, 48, 48};
const SpriteSheet level_select_background{
    "levelselect_background", "levelselect_background.png", 4, 720, 1280, 0, 0};
const SpriteSheet level_button{"level_button", "level_button.png", 5, 120, 120, 60, 60};
const SpriteSheet line_left_right{"lineleftright", "lineleftright.png", 1, 152, 40, 0, 20};
const SpriteSheet line_up_down{"lineupdown", "lineupdown.png", 2, 40, 160, 20, 0};
const SpriteSheet level_next_city{"level_next_city", "level_next_city.png", 2, 120, 110, 60, 55};
const SpriteSheet last_city{"last_city", "last_city.png", 2, 120, 110, 60, 55};
const SpriteSheet level_stars{"level_stars", "level_stars.png", 1, 240, 80, 120, 40};
const SpriteSheet back_to_main_menu{"backtomainmenu", "backtomainmenu.png", 1, 100, 100, 50, 50};

// Platform services
const SpriteSheet show_achievements{"show_achievments", "show_achievments.png", 1, 96, 96, 48, 48};
const SpriteSheet show_high_scores{"show_highescores", "show_highescores.png", 1, 96, 96, 48, 48};
const SpriteSheet service_panel{"service_panel", "service_panel.png", 1, 680, 1180, 340, 590};
const SpriteSheet message_box{"message_box", "message_box.png", 1, 560, 330, 280, 165};

// Developer tools
const SpriteSheet debug{"debug", "debug.png", 1, 60, 60, 30, 30};
const SpriteSheet make_map{"makemap", "makemap.png", 1, 60, 60, 30, 30};
const SpriteSheet tester{"tester", "tester.png", 1, 60, 60, 30, 30};
const SpriteSheet pressable{"pressable", "pressable.png", 2, 60, 60, 30, 30};
const SpriteSheet debug_h_v_n_set{"debug_h_v_n_set", "debug_h_v_n_set.png", 1, 60, 60, 30, 30};
const SpriteSheet debug_item_enable{
    "debug_item_enable", "debug_item_enable.png", 3, 60, 60, 30, 30};
const SpriteSheet debug_skip_level{"debug_skip_level", "debug_skip_level.png", 1, 60, 60, 30, 30};
const SpriteSheet select_fx{"select_fx", "select_fx.png", 1, 60, 60, 30, 30};
const SpriteSheet tween_test{"tweentest", "tweentest.png", 1, 60, 60, 30, 30};

}  // namespace bonbonia::sprites

namespace bonbonia {

std::span<const SpriteSheet* const> all_sprite_sheets() {
  using namespace sprites;
  static constexpr std::array kAll{
      &match_items,
      &backg,
      &item_border,
      &room_background,
      &bomb_explode,
      &selected,
      &start_level,
      &message_end_level_header,
      &level_info,
      &score,
      &moves,
      &time,
      &seconds,
      &three_stars,
      &start_button,
      &score_bar,
      &star_score,
      &nice_one,
      &sweet_score,
      &scrumpy,
      &linetastic,
      &plus_plus,
      &coin_scored,
      &slider,
      &multiball_shot,
      &hint_flash,
      &no_matches,
      &sfx1,
      &sfx2,
      &sfx5,
      &sfx7,
      &sfx8,
      &sfx8_blue,
      // In-level HUD and help cards
      &target_score,
      &moves_show,
      &time_left,
      &number_stars,
      &main_score_total,
      &level_header,
      &match_these,
      &match_special,
      &match_these_icons,
      &tick,
      &specials_info,
      &clear_block_footer,
      &item_background,
      // Level end panel, continues and the coin counter
      &lvl_over,
      &level_complete,
      &level_failed,
      &score_it,
      &times_up,
      &no_moves_left,
      &star_large,
      &medal_score,
      &city_unlock,
      &end_of_level_button,
      &coins_offer,
      &display_coins,
      &tweet,
      &facebook,

      // Splash, menus, settings and the city map
      &loader,
      &main_header,
      &main_help,
      &show_settings,
      &show_settings_select,
      &close_settings,
      &achievements,
      &settings,
      &level_select_background,
      &level_button,
      &line_left_right,
      &line_up_down,
      &level_next_city,
      &last_city,
      &level_stars,
      &back_to_main_menu,

      // Platform services
      &show_achievements,
      &show_high_scores,
      &service_panel,
      &message_box,

      // Developer tools
      &debug,
      &make_map,
      &tester,
      &pressable,
      &debug_h_v_n_set,
      &debug_item_enable,
      &debug_skip_level,
      &select_fx,
      &tween_test,
  };
  return kAll;
}

}  // namespace bonbonia
