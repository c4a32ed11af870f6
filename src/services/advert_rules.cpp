/*
 * Chooses the settings button's placement from the signs of the time and move limits and from
 * whether the level has bombs or crates. The rules are tried from the top and the first match is
 * returned, so the broad rules at the end catch just what the exact ones let through. Reordering
 * them changes results: with both limits negative, the time rule wins and gives the top left.
 */
#include "services/advert_rules.h"

#include <array>

namespace bonbonia {
namespace {

// How a rule reads one limit.
enum class Limit { above_0, below_0, any };
enum class Extras { yes, no, any };  // bombs or crates

struct PlacementRule {
  Limit time;
  Limit moves;
  Extras bombs_or_crates;
  SettingsPlacement placement;
};

// The x and y left at 0 are not a position, since moves is false.
constexpr SettingsPlacement kStays{.moves = false, .pos = 2};
// Both limits and no obstacles: the busiest HUD keeps the bottom strip free.
constexpr SettingsPlacement kStaysNoBanner{.moves = false, .pos = 2, .removes_banner = true};
// On the 720 wide canvas this is 50 from the right edge, so the fan opens left, into the canvas;
// kTopLeft mirrors it.
constexpr SettingsPlacement kTopRight{.moves = true, .x = 670, .y = 50, .pos = 1};
constexpr SettingsPlacement kTopLeft{.moves = true, .x = 50, .y = 50, .pos = 0};

// In order: the first match decides.
constexpr std::array kRules{
    PlacementRule{.time = Limit::above_0,
                  .moves = Limit::above_0,
                  .bombs_or_crates = Extras::yes,
                  .placement = kStays},
    PlacementRule{.time = Limit::above_0,
                  .moves = Limit::below_0,
                  .bombs_or_crates = Extras::yes,
                  .placement = kTopRight},
    PlacementRule{.time = Limit::above_0,
                  .moves = Limit::above_0,
                  .bombs_or_crates = Extras::no,
                  .placement = kStaysNoBanner},
    PlacementRule{.time = Limit::below_0,
                  .moves = Limit::above_0,
                  .bombs_or_crates = Extras::yes,
                  .placement = kTopLeft},
    PlacementRule{.time = Limit::above_0,
                  .moves = Limit::below_0,
                  .bombs_or_crates = Extras::no,
                  .placement = kTopRight},
    PlacementRule{.time = Limit::below_0,
                  .moves = Limit::above_0,
                  .bombs_or_crates = Extras::no,
                  .placement = kTopLeft},
    PlacementRule{.time = Limit::below_0,
                  .moves = Limit::any,
                  .bombs_or_crates = Extras::any,
                  .placement = kTopLeft},
    PlacementRule{.time = Limit::any,
                  .moves = Limit::below_0,
                  .bombs_or_crates = Extras::any,
                  .placement = kTopRight},
};

bool matches(Limit rule, int value) {
  switch (rule) {
    case Limit::above_0:
      return value > 0;
    case Limit::below_0:
      return value < 0;
    case Limit::any:
      return true;
  }
  return false;
}

bool matches(Extras rule, bool extras) {
  // For Extras::no the inner comparison is false, which equals extras just when the level has
  // none.
  return rule == Extras::any || (rule == Extras::yes) == extras;
}

}  // namespace

std::optional<SettingsPlacement> level_settings_placement(int level_time, int level_moves,
                                                          bool bombs_or_crates) {
  for (const PlacementRule& rule : kRules) {
    if (matches(rule.time, level_time) && matches(rule.moves, level_moves) &&
        matches(rule.bombs_or_crates, bombs_or_crates)) {
      return rule.placement;
    }
  }
  // Reached with time 0 and moves 0 or more, or with time above 0 and moves 0. A 0 beside a
  // negative limit still matches: time -1 with moves 0 gives the top left, time 0 with moves -1
  // the top right.
  return std::nullopt;
}

}  // namespace bonbonia
