#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "devtools/level_bot.h"

namespace bonbonia {

class Canvas;

// What the bot's runs of one level came to.
struct LevelReport {
  int level = 0;
  std::string kind;  // "moves", "time", "moves+time", then its goals: "+colours", "+cherries" ...
  int runs = 0;
  int passed = 0;
  double pass_rate = 0;
  double pass_low = 0;  // 95 % Wilson interval of the pass rate
  double pass_high = 0;
  int stars[4] = {0, 0, 0, 0};  // runs ending with 0, 1, 2, 3 stars
  int target = 0;
  double score_median = 0;
  double score_p90 = 0;
  double left_median = 0;  // moves left, or seconds left on a clock-only level
  int stuck = 0;
  int goals = 0;     // runs that met every goal but the score, no bomb gone off
  int lessons = -1;  // runs that showed the tutorial's lesson; -1 on a level that teaches none
  // The lost runs by what ran out, and those lost to a bomb no line could reach in time.
  int lost_moves = 0, lost_time = 0, lost_bomb = 0, lost_luck = 0;
  long long frames = 0;
  double seconds = 0;  // wall time of its runs, summed over the workers
  double three_star_rate() const { return runs ? double(stars[3]) / runs : 0; }
  double lesson_rate() const { return runs && lessons >= 0 ? double(lessons) / runs : 0; }
};

// The 95 % Wilson score interval of `passed` out of `runs`.
void wilson_interval(int passed, int runs, double& low, double& high);

// The q-quantile (0..1) of the values, by linear interpolation; 0 for none.
double quantile(std::vector<double> values, double q);

// One report per level, in level order.
std::vector<LevelReport> summarise(const std::vector<BotResult>& results);

void write_csv(const std::vector<LevelReport>& levels, std::ostream& out);
// Every attempt on a line of its own, in job order: what a tuning step needs beyond the medians.
void write_attempts_csv(const std::vector<BotResult>& attempts, std::ostream& out);
void write_table(const std::vector<LevelReport>& levels, std::ostream& out);

// Pass rate and 3-star rate per level as bars, the cities marked; one 720 x 1280 picture.
void draw_chart(const std::vector<LevelReport>& levels, const std::string& title, Canvas& canvas);

}  // namespace bonbonia
