/*
 * Defines the ids of the entity kinds and declares the lookup of their names. One list of rows is
 * expanded twice, each time with a different macro passed as X: here it yields the enumerators, in
 * kinds.cpp the strings. Both expansions follow the row order, so an id doubles as the index of
 * its name. The list macro has to stay defined after this header, because kinds.cpp expands it
 * again. A name is free text and may differ from its enumerator, as "levelcontroller" does for
 * kind_city_map_controller, so a search for one may not find the other.
 */
#pragma once

#include <string_view>

#include "engine/entity.h"

namespace bonbonia {

// Every entity kind of the game, with the name that dumps and scripts show for it
// (`kind_start_level` is "StartLevel"). The enum and kind_name() are both made from this list, so
// a new kind is one row here, anywhere: its id and its name cannot part.
#define BONBONIA_KINDS(X)                                      \
  X(kind_room1_controller, "room1controller")                  \
  X(kind_level_control, "level_control")                       \
  X(kind_backg, "backg")                                       \
  X(kind_item_border, "item_border")                           \
  X(kind_block_gamestart_empty, "block_gamestart_empty")       \
  X(kind_block_top, "block_top")                               \
  X(kind_block_bottom, "block_bottom")                         \
  X(kind_items, "items")                                       \
  X(kind_bomb_explode, "BombExplode")                          \
  X(kind_backdrop, "backdrop")                                 \
  X(kind_swipe, "swipe")                                       \
  X(kind_marker, "marker")                                     \
  X(kind_selected, "selected")                                 \
  X(kind_items_destroyed, "items_destroyed")                   \
  X(kind_items_flash, "items_flash")                           \
  X(kind_start_level, "StartLevel")                            \
  X(kind_start_button, "start_button")                         \
  X(kind_score_bar, "scorebar")                                \
  X(kind_star_score, "star_score")                             \
  X(kind_item_score_up, "item_scoreup")                        \
  X(kind_super_bonus, "superbonus")                            \
  X(kind_plus50, "plus50")                                     \
  X(kind_coin_scored, "coin_scored")                           \
  X(kind_lvl_over, "lvl_over")                                 \
  X(kind_match_these_icons, "matchthese_icons")                \
  X(kind_slider, "slider")                                     \
  X(kind_multiball_shot, "multiball_shot")                     \
  X(kind_item_events_timed, "item_events_timed")               \
  X(kind_multi_mutator, "multi_mutator")                       \
  X(kind_multi_mutator_hv, "multi_mutator_hv")                 \
  X(kind_hint_timer, "Hint_timer")                             \
  X(kind_hint_flash, "hint_flash")                             \
  X(kind_no_matches, "nomatches")                              \
  X(kind_particle_burst, "particle_burst")                     \
  X(kind_end_of_level_button, "EndoflevelButton")              \
  X(kind_coins_for_moves, "Coins_for_moves")                   \
  X(kind_coins_for_time, "Coins_for_time")                     \
  X(kind_star_large, "star_large")                             \
  X(kind_medal_score, "medal_score")                           \
  X(kind_medal_stars, "medal_stars")                           \
  X(kind_city_unlock, "cityunlock")                            \
  X(kind_tweet, "tweet")                                       \
  X(kind_facebook, "facebook")                                 \
  X(kind_target_score, "TargetScore")                          \
  X(kind_moves_show, "Moves_show")                             \
  X(kind_time_left, "timeleft")                                \
  X(kind_match_these, "matchthese")                            \
  X(kind_match_special, "match_special")                       \
  X(kind_match_this_special_icons, "matchthis_special_icons")  \
  X(kind_display_coins, "display_coins")                       \
  X(kind_number_stars, "number_stars")                         \
  X(kind_main_score_total, "main_score_total")                 \
  X(kind_level_show, "level_show")                             \
  X(kind_specials_info, "specials_info")                       \
  X(kind_loader, "loader")                                     \
  X(kind_mnu_controller, "mnu_controller")                     \
  X(kind_main_header, "mainheader")                            \
  X(kind_main_start_game, "MainStartGame")                     \
  X(kind_goto_level_room, "gotoLevelroom")                     \
  X(kind_main_help, "MainHelp")                                \
  X(kind_show_settings, "show_settings")                       \
  X(kind_show_settings_select, "showsettings_select")          \
  X(kind_close_settings, "closesettings")                      \
  X(kind_settings, "settings")                                 \
  X(kind_restart, "restart")                                   \
  X(kind_quit, "quit")                                         \
  X(kind_music, "music")                                       \
  X(kind_sound, "sound")                                       \
  X(kind_city_map_controller, "levelcontroller")               \
  X(kind_level_button, "level_button")                         \
  X(kind_line_left_right, "lineleftright")                     \
  X(kind_line_up_down, "lineupdown")                           \
  X(kind_level_header, "level_header")                         \
  X(kind_unlock_header_text, "unlockheader_text")              \
  X(kind_level_stars, "level_stars")                           \
  X(kind_back_to_main_menu, "backtomainmenu")                  \
  X(kind_level_next_city, "level_next_city")                   \
  X(kind_last_city, "last_city")                               \
  X(kind_control_adverts, "ControlAdverts")                    \
  X(kind_push_notifications, "push_notifications")             \
  X(kind_achievements, "achievments")                          \
  X(kind_setting_switch, "setting_switch")                     \
  X(kind_show_achievements, "show_achievments")                \
  X(kind_show_high_scores, "show_highescores")                 \
  X(kind_debug, "debug")                                       \
  X(kind_make_map, "makemap")                                  \
  X(kind_tester, "tester")                                     \
  X(kind_pressable, "pressable")                               \
  X(kind_debug_mapper_1_to_6, "debug_mapper_1to6")             \
  X(kind_debug_mapper_extra_items, "debug_mapper_extra_items") \
  X(kind_debug_h_v_n_set, "debug_h_v_n_set")                   \
  X(kind_debug_item_enable, "debug_item_enable")               \
  X(kind_debug_skip_level, "debug_skip_level")                 \
  X(kind_select_fx, "select_fx")                               \
  X(kind_tween_test, "tweentest")                              \
  X(kind_screenshot_toast, "screenshot_toast")

// clang-format off
enum Kind : KindId {
// Keeps the first column of a row and drops the name; the trailing comma separates the rows and
// lets kind_count follow the last one directly. The macro is undefined straight after use so that
// it does not leak into every file that includes this header. A repeated enumerator stops the
// build, but a repeated name string does not, so two kinds could show up alike in a dump.
#define BONBONIA_KIND_ENUMERATOR(kind, name) kind,
  // Ids count up from 0 in row order: kind_room1_controller is 0, kind_level_control 1 and
  // kind_backg 2. A row put in before kind_backg makes it 3 and moves every later kind up by one,
  // with the name table shifting in step, so a number written down under an older list would mean
  // another kind while the name still fits. kind_count has to stay behind the list: there it
  // equals the number of rows, which gives kNames its size and kind_name its upper bound. It is
  // not a kind itself, and kind_name answers "?" for it.
  BONBONIA_KINDS(BONBONIA_KIND_ENUMERATOR)
#undef BONBONIA_KIND_ENUMERATOR
  kind_count
};
// clang-format on

std::string_view kind_name(KindId kind);

}  // namespace bonbonia
