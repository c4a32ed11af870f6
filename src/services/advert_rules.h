#pragma once

#include <optional>

namespace bonbonia {

// Where a level's settings button goes at level start, which way its fan opens, and whether
// the banner just added goes again, by the level's limits.
struct SettingsPlacement {
  bool moves = false;  // false: it keeps the position the scene gave it
  double x = 0;
  double y = 0;
  int pos = 0;                  // fan direction: 0 right, 1 left, 2 up
  bool removes_banner = false;  // the banner step 1 added goes again
};

// The first rule that matches; none when a limit is exactly 0.
std::optional<SettingsPlacement> level_settings_placement(int level_time, int level_moves,
                                                          bool bombs_or_crates);

}  // namespace bonbonia
