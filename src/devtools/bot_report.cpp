/*
 * Turns the results of single bot attempts into one report per level and writes those reports as
 * CSV, as an aligned text table or as a bar chart. Attempts are first grouped and reduced to
 * counts, rates and quantiles; the writers and the chart then work from these reports alone,
 * except the attempts CSV, which prints the raw results. Reports leave the grouping in ascending
 * level order, and the chart depends on that to find its first and last row.
 */
#include "devtools/bot_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>

#include "core/fonts.h"
#include "engine/canvas.h"
#include "menus/cities.h"

namespace bonbonia {
namespace {

// The arguments always arrive as doubles, so a pattern may hold up to three floating-point
// conversions but no %d. Arguments the pattern doesn't use are ignored, and text beyond 95
// characters is cut off.
std::string format(const char* pattern, double a, double b = 0, double c = 0) {
  char text[96];
  std::snprintf(text, sizeof text, pattern, a, b, c);
  return text;
}

}  // namespace

// The 95% Wilson score interval, which stays useful for few runs and for rates of 0 or 1. With 8
// of 8 passed the centre is about 0.838 and the half width 0.162, giving 0.676 to 1 where a plain
// normal interval would shrink to a point. Without runs nothing is known, so the interval is 0 to
// 1.
void wilson_interval(int passed, int runs, double& low, double& high) {
  if (runs <= 0) {
    low = 0;
    high = 1;
    return;
  }
  constexpr double z = 1.959963984540054;
  const double n = runs, p = passed / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z / (1 + z * z / n) * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
  low = std::max(0.0, centre - half);
  high = std::min(1.0, centre + half);
}

double quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double at = q * (values.size() - 1);
  const size_t below = static_cast<size_t>(std::floor(at));
  // At q = 1 the position is the last element, and the clamp keeps the upper neighbour inside the
  // vector.
  const size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (at - below);
}

std::vector<LevelReport> summarise(const std::vector<BotResult>& results) {
  // The map gives the ascending level order. It holds pointers into `results`, which are used only
  // until this function returns. A group has at least one attempt, so front() and the division by
  // the runs are sound.
  std::map<int, std::vector<const BotResult*>> by_level;
  for (const BotResult& r : results) by_level[r.level].push_back(&r);
  std::vector<LevelReport> out;
  for (const auto& [level, runs] : by_level) {
    LevelReport l;
    l.level = level;
    l.kind = runs.front()->kind;
    l.target = runs.front()->target;
    l.runs = static_cast<int>(runs.size());
    std::vector<double> scores, left;
    for (const BotResult* r : runs) {
      l.passed += r->passed;
      l.stars[std::clamp(r->stars, 0, 3)] += 1;
      l.stuck += r->stuck;
      l.goals += r->goals;
      // A negative lesson means there is nothing to count. The first attempt with a count lifts a
      // negative total to 0 before adding, so a level without any stays negative and the writers
      // can tell it from a level with 0.
      if (r->lesson >= 0) l.lessons = std::max(l.lessons, 0) + r->lesson;
      if (!r->passed) {
        l.lost_moves += r->ended == "moves";
        l.lost_time += r->ended == "time";
        l.lost_bomb += r->ended == "bomb";
        // Luck is counted beside the reason for the loss, not instead of it, so one lost attempt
        // can appear in both columns.
        l.lost_luck += r->luck;
      }
      l.frames += r->frames;
      l.seconds += r->seconds;
      scores.push_back(r->score);
      // Attempts without a move count carry a negative moves_left and contribute their seconds
      // instead.
      left.push_back(r->moves_left >= 0 ? r->moves_left : r->seconds_left);
    }
    l.pass_rate = double(l.passed) / l.runs;
    wilson_interval(l.passed, l.runs, l.pass_low, l.pass_high);
    l.score_median = quantile(scores, 0.5);
    l.score_p90 = quantile(scores, 0.9);
    l.left_median = quantile(left, 0.5);
    out.push_back(l);
  }
  return out;
}

void write_csv(const std::vector<LevelReport>& levels, std::ostream& out) {
  out << "level,kind,runs,passed,pass_rate,pass_low95,pass_high95,stars0,stars1,stars2,stars3,"
         "three_star_rate,target,score_median,score_p90,median_to_target,left_median,stuck,"
         "frames,seconds,lessons,lesson_rate,lost_moves,lost_time,lost_bomb,lost_luck,goals\n";
  for (const LevelReport& l : levels) {
    // The order of fields must match the header above. The ratio to the target is 0 for a level
    // without one, and lesson_rate stays empty when the lessons are negative.
    out << l.level << ',' << l.kind << ',' << l.runs << ',' << l.passed << ','
        << format("%.4f,%.4f,%.4f", l.pass_rate, l.pass_low, l.pass_high) << ',' << l.stars[0]
        << ',' << l.stars[1] << ',' << l.stars[2] << ',' << l.stars[3] << ','
        << format("%.4f", l.three_star_rate()) << ',' << l.target << ','
        << format("%.1f,%.1f", l.score_median, l.score_p90) << ','
        << format("%.3f", l.target > 0 ? l.score_median / l.target : 0) << ','
        << format("%.1f", l.left_median) << ',' << l.stuck << ',' << l.frames << ','
        << format("%.3f", l.seconds) << ',' << l.lessons << ','
        << (l.lessons >= 0 ? format("%.4f", l.lesson_rate()) : "") << ',' << l.lost_moves << ','
        << l.lost_time << ',' << l.lost_bomb << ',' << l.lost_luck << ',' << l.goals << '\n';
  }
}

void write_attempts_csv(const std::vector<BotResult>& attempts, std::ostream& out) {
  out << "level,run,kind,passed,stars,score,target,ended,goals,lesson,luck,moves_left,"
         "seconds_left,swipes,stuck,frames\n";
  for (const BotResult& r : attempts) {
    out << r.level << ',' << r.run << ',' << r.kind << ',' << r.passed << ',' << r.stars << ','
        << r.score << ',' << r.target << ',' << r.ended << ',' << r.goals << ',' << r.lesson << ','
        << r.luck << ',' << r.moves_left << ',' << r.seconds_left << ',' << r.swipes << ','
        << r.stuck << ',' << r.frames << '\n';
  }
}

void write_table(const std::vector<LevelReport>& levels, std::ostream& out) {
  out << "level  kind                      runs  pass   95% interval   3-star  stars 0/1/2/3     "
         "target  median (x target)  p90     left  lesson  lost to m/t/b (luck)  frames\n";
  for (const LevelReport& l : levels) {
    char line[256];
    // The string made by format() for the lesson column lives until the end of this whole call, so
    // its c_str() may be passed here. A kind longer than 24 characters is not cut but pushes the
    // later columns right.
    std::snprintf(line, sizeof line,
                  "%5d  %-24s  %4d  %3.0f%%  [%3.0f%%, %3.0f%%]   %3.0f%%   %3d/%3d/%3d/%3d  %6d  "
                  "%7.0f (%4.2f)     %6.0f  %5.1f  %6s  %3d/%3d/%3d (%3d)     %lld\n",
                  l.level, l.kind.c_str(), l.runs, 100 * l.pass_rate, 100 * l.pass_low,
                  100 * l.pass_high, 100 * l.three_star_rate(), l.stars[0], l.stars[1], l.stars[2],
                  l.stars[3], l.target, l.score_median,
                  l.target > 0 ? l.score_median / l.target : 0.0, l.score_p90, l.left_median,
                  l.lessons >= 0 ? format("%.0f%%", 100 * l.lesson_rate()).c_str() : "-",
                  l.lost_moves, l.lost_time, l.lost_bomb, l.lost_luck, l.frames);
    out << line;
  }
}

namespace {

constexpr double kLeft = 70, kRight = 690, kTop = 110, kBottom = 1230;
constexpr Colour kInk{40, 30, 50, 255}, kGrid{200, 190, 205, 255}, kPass{90, 160, 230, 255},
    kThree{240, 170, 40, 255}, kBand{235, 225, 240, 255}, kWhiteBg{255, 255, 255, 255};

TextStyle chart_text(HAlign halign) {
  return {
      .font = font_small, .colour = kInk, .halign = halign, .valign = VAlign::middle, .scale = 0.6};
}

// The levels shown, one row each from the top.
struct ChartRows {
  int first = 0;
  double row = 0;
  double top(int level) const { return kTop + (level - first) * row; }
};

void draw_title_and_key(const std::string& title, Canvas& canvas) {
  canvas.clear(kWhiteBg);
  canvas.text(title, 360, 20,
              {.font = font_small, .colour = kInk, .halign = HAlign::centre, .scale = 0.8});
  canvas.rect(80, 72, 100, 88, kPass, false);
  canvas.text("pass rate", 108, 80, chart_text(HAlign::left));
  canvas.rect(260, 72, 280, 88, kThree, false);
  canvas.text("3-star rate", 288, 80, chart_text(HAlign::left));
}

// Cities as alternating bands, and the tenths of the rate axis.
void draw_bands_and_grid(const ChartRows& rows, int last, Canvas& canvas) {
  // Steps through every level number in the range, so levels without a report still get their
  // band.
  for (int level = rows.first; level <= last; ++level) {
    if (get_which_city_im_on(level) % 2 == 0) {
      canvas.rect(kLeft, rows.top(level), kRight, rows.top(level) + rows.row, kBand, false);
    }
  }
  for (int tenth = 0; tenth <= 10; ++tenth) {
    const double x = kLeft + (kRight - kLeft) * tenth / 10;
    canvas.rect(x, kTop, x + 1, kBottom, kGrid, false);
    if (tenth % 2 == 0) {
      canvas.text(format("%.0f%%", tenth * 10.0), x, kBottom + 18, chart_text(HAlign::centre));
    }
  }
}

void draw_bars(const std::vector<LevelReport>& levels, const ChartRows& rows, Canvas& canvas) {
  const double row = rows.row;
  for (const LevelReport& l : levels) {
    const double y = rows.top(l.level);
    // At 20 pixels a row the bar is 16 high: the pass rate covers y + 2 to y + 18, and the 3-star
    // rate is drawn over it from y + 7 to y + 13.4, leaving both visible.
    const double bar = std::max(1.0, row * 0.8);
    canvas.rect(kLeft, y + row * 0.1, kLeft + (kRight - kLeft) * l.pass_rate, y + row * 0.1 + bar,
                kPass, false);
    canvas.rect(kLeft, y + row * 0.35, kLeft + (kRight - kLeft) * l.three_star_rate(),
                y + row * 0.35 + bar * 0.4, kThree, false);
    if (l.level % 5 == 0 || l.level == rows.first) {
      canvas.text(format("%.0f", l.level), kLeft - 8, y + row / 2, chart_text(HAlign::right));
    }
  }
}

// Each city named over its first level shown, on a label of its own.
void draw_city_names(const ChartRows& rows, int last, Canvas& canvas) {
  for (int level = rows.first; level <= last; ++level) {
    const City& c = city(get_which_city_im_on(level));
    if (level != rows.first && level != c.first) continue;
    const double y = rows.top(level);
    canvas.rect(kLeft, y, kRight, y + 2, kInk, false);
    // The factor must equal the scale in chart_text, or the label no longer fits its name.
    const double w = canvas.text_width(font_small, c.name) * 0.6;
    canvas.round_rect(kRight - w - 14, y + 4, kRight - 4, y + 26, 6, kWhiteBg, false);
    canvas.text(c.name, kRight - 9, y + 15, chart_text(HAlign::right));
  }
}

}  // namespace

void draw_chart(const std::vector<LevelReport>& levels, const std::string& title, Canvas& canvas) {
  draw_title_and_key(title, canvas);
  // Without reports there is no first or last level to read, so only the title and key are drawn.
  if (levels.empty()) return;
  const int last = levels.back().level;
  // Rows cover the whole span of level numbers, gaps included: levels 1, 4 and 12 share the 1120
  // pixels among 12 rows.
  const ChartRows rows{.first = levels.front().level,
                       .row = (kBottom - kTop) / (last - levels.front().level + 1)};
  // Later layers paint over earlier ones, so bands and grid come before the bars, and the names
  // after them.
  draw_bands_and_grid(rows, last, canvas);
  draw_bars(levels, rows, canvas);
  draw_city_names(rows, last, canvas);
  canvas.rect(kLeft, kTop, kRight, kBottom, kInk, true);
}

}  // namespace bonbonia
