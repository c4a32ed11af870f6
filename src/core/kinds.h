/*
 * Numbers the game's entity kinds from zero and declares the lookup that gives a kind's name.
 */
#pragma once

#include <string_view>

#include "engine/entity.h"

namespace bonbonia {

// Every entity kind of the game, named as the game names them. Keep kind_name() in step.
enum Kind : KindId {
  // Enumerators without a value count up from 0, so a kind inserted in the middle shifts those
  // after it, and its name must go into the table at the same position.
  kind_room1controller,
  kind_level_control,
  kind_backg,
  kind_item_border,
  kind_block_gamestart_empty,
  kind_block_top,
  kind_block_bottom,
  kind_items,
  kind_BombExplode,
  kind_backdrop,
  kind_swipe,
  kind_marker,
  kind_selected,
  kind_items_destroyed,
  kind_items_flash,
  kind_StartLevel,
  kind_start_button,
  kind_scorebar,
  kind_star_score,
  kind_item_scoreup,
  kind_superbonus,
  kind_plus50,
  kind_coin_scored,
  kind_lvl_over,
  kind_matchthese_icons,
  kind_slider,
  kind_multiball_shot,
  kind_item_events_timed,
  kind_multi_mutator,
  kind_multi_mutator_hv,
  kind_Hint_timer,
  kind_hint_flash,
  kind_nomatches,
  kind_particle_burst,
  kind_TargetScore,
  kind_Moves_show,
  kind_timeleft,
  kind_matchthese,
  kind_match_special,
  kind_matchthis_special_icons,
  kind_number_stars,
  kind_main_score_total,
  kind_level_show,
  kind_specials_info,
  // Must stay last: its value is the number of kinds before it, which sizes the name table and
  // bounds the lookup.
  kind_count
};

std::string_view kind_name(KindId kind);

}  // namespace bonbonia
