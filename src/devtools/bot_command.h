#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/bot_report.h"

namespace bonbonia {

struct GameHooks;

// `bonbonia bot ...`: which levels, how often, with what.
struct BotOptions {
  std::string levels = "1-75";
  int runs = 8;
  int jobs = 1;
  uint32_t seed = 1;
  std::string policy = "greedy";
  std::string csv;               // where the per-level CSV goes; "" none
  std::string chart;             // where the PNG chart goes; "" none
  std::string record;            // with one level and one run: that attempt as a replay
  std::string attempts;          // where every attempt's line goes as CSV; "" none
  std::optional<double> think;   // seconds before each swipe; none given: 0, or 1 in a panel
  std::optional<double> spread;  // their standard deviation; none given: half the think time
  std::string panel;             // a folder for one table, CSV and chart per policy; "" none
  bool taps = false;             // swaps made by tap to swap, not by swipes
};

// The think time a panel plays at when none is given: about a person's.
inline constexpr double kPanelThink = 1.0;

// "1-75", "3", "1,4,9-12" as level numbers in order, each from 1 to `last`; nullopt with
// `error` for anything else.
std::optional<std::vector<int>> parse_level_list(std::string_view text, int last,
                                                 std::string& error);

// How many levels the level file at `path` defines: sections 1, 2, ... without a gap. 0 for a
// missing or unreadable file.
int levels_in_file(const std::string& path);

// Draws the chart of the reports to a PNG; false when it could not be written.
using ChartWriter = std::function<bool(const std::vector<LevelReport>&, const std::string& title,
                                       const std::string& path)>;

// Runs the bot as the options say: the table and the summary on `out`, the progress bar and
// errors on `err`. Returns the exit status (2 for bad options or files).
int run_bot(const BotOptions& o, const GameHooks& hooks, const std::string& asset_dir,
            std::ostream& out, std::ostream& err, const ChartWriter& chart);

}  // namespace bonbonia
