#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "devtools/level_bot.h"

namespace bonbonia {

// What a set of bot runs came to, with what it cost.
struct BotRunSet {
  std::vector<BotResult> results;  // in job order, whichever worker played them
  double wall_seconds = 0;
  double cpu_seconds = 0;  // summed over the workers
  long long frames = 0;
};

// Plays every job in `workers` processes (in this one when 1), taking jobs as they free up;
// draws a progress bar on `progress` when given. A worker that dies fails the whole set.
BotRunSet run_bot_jobs(const GameHooks& hooks, const std::string& asset_dir,
                       const std::vector<BotJob>& jobs, int workers, std::ostream* progress);

// One result as a line of text and back, for the workers' pipe.
std::string result_line(const BotResult& r);
bool parse_result_line(const std::string& line, BotResult& r);

}  // namespace bonbonia
