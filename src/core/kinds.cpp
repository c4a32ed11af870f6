/*
 * Turns an entity kind's number into its name by indexing a fixed table.
 */
#include "core/kinds.h"

#include <array>

namespace bonbonia {
namespace {

// The order must match the Kind enum: kind_items is 7, so "items" has to be entry 7. One name too
// many fails to compile, but one too few only leaves an empty name at the end.
constexpr std::array<std::string_view, kind_count> kNames{
    "room1controller",
    "level_control",
    "backg",
    "item_border",
    "block_gamestart_empty",
    "block_top",
    "block_bottom",
    "items",
    "BombExplode",
    "backdrop",
    "swipe",
    "marker",
    "selected",
    "items_destroyed",
    "items_flash",
    "StartLevel",
    "start_button",
    "scorebar",
    "star_score",
    "item_scoreup",
    "superbonus",
    "plus50",
    "coin_scored",
    "lvl_over",
    "matchthese_icons",
    "slider",
    "multiball_shot",
    "item_events_timed",
    "multi_mutator",
    "multi_mutator_hv",
    "Hint_timer",
    "hint_flash",
    "nomatches",
    "particle_burst",
    "TargetScore",
    "Moves_show",
    "timeleft",
    "matchthese",
    "match_special",
    "matchthis_special_icons",
    "number_stars",
    "main_score_total",
    "level_show",
    "specials_info",
};

}  // namespace

// A negative number, kind_count or anything above it gives "?" instead of an index outside the
// table.
std::string_view kind_name(KindId kind) {
  return kind >= 0 && kind < kind_count ? kNames[kind] : std::string_view("?");
}

}  // namespace bonbonia
