#include "devtools/bot_command.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>

#include "devtools/bot_workers.h"
#include "devtools/replay.h"
#include "menus/cities.h"

namespace bonbonia {
namespace {

constexpr int kMaxLevel = 99;

bool whole_number(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Pass rate of every city's levels, first to last, on one line each.
void write_city_curves(const std::vector<LevelReport>& levels, std::ostream& out) {
  std::map<int, std::vector<const LevelReport*>> by_city;
  for (const LevelReport& l : levels) by_city[get_which_city_im_on(l.level)].push_back(&l);
  for (const auto& [n, city_levels] : by_city) {
    int runs = 0, passed = 0;
    std::string curve;
    for (const LevelReport* l : city_levels) {
      runs += l->runs;
      passed += l->passed;
      char cell[16];
      std::snprintf(cell, sizeof cell, " %.0f", 100 * l->pass_rate);
      curve += cell;
    }
    char head[96];
    std::snprintf(head, sizeof head, "%s (levels %d-%d): %.0f%% passed; per level %%:",
                  std::string(city(n).name).c_str(), city_levels.front()->level,
                  city_levels.back()->level, runs ? 100.0 * passed / runs : 0.0);
    out << head << curve << '\n';
  }
}

int record_one(const BotOptions& o, const GameHooks& hooks, const std::string& asset_dir, int level,
               BotPolicy policy, std::ostream& err) {
  Recording recording;
  const BotResult r = play_bot_job(hooks, asset_dir, BotJob{level, 0, o.seed, policy}, &recording);
  std::ofstream file(o.record);
  write_recording(recording, file);
  if (!file) {
    err << "bonbonia: cannot write " << o.record << '\n';
    return 2;
  }
  err << "level " << level << ": " << (r.passed ? "passed" : "failed") << " with " << r.score
      << " points in " << r.frames << " frames; recorded in " << o.record << '\n';
  return 0;
}

}  // namespace

std::optional<std::vector<int>> parse_level_list(std::string_view text, std::string& error) {
  std::vector<int> levels;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const size_t dash = part.find('-');
    int first = 0, last = 0;
    const bool ok = dash == std::string_view::npos
                        ? whole_number(part, first) && (last = first, true)
                        : whole_number(part.substr(0, dash), first) &&
                              whole_number(part.substr(dash + 1), last);
    if (!ok || first < 1 || last > kMaxLevel || first > last) {
      error = "levels must be numbers or ranges from 1 to " + std::to_string(kMaxLevel) +
              ", such as 1-75 or 1,3,9-12; not \"" + std::string(part) + "\"";
      return std::nullopt;
    }
    for (int n = first; n <= last; ++n) levels.push_back(n);
  }
  if (levels.empty()) {
    error = "no levels given";
    return std::nullopt;
  }
  return levels;
}

int run_bot(const BotOptions& o, const GameHooks& hooks, const std::string& asset_dir,
            std::ostream& out, std::ostream& err, const ChartWriter& chart) {
  std::string error;
  const std::optional<std::vector<int>> levels = parse_level_list(o.levels, error);
  if (!levels) {
    err << "bonbonia: " << error << '\n';
    return 2;
  }
  if (o.policy != "greedy" && o.policy != "lookahead") {
    err << "bonbonia: the policy is greedy or lookahead, not \"" << o.policy << "\"\n";
    return 2;
  }
  const BotPolicy policy = o.policy == "greedy" ? BotPolicy::greedy : BotPolicy::lookahead;
  if (!o.record.empty()) {
    if (levels->size() != 1 || o.runs != 1) {
      err << "bonbonia: --record takes one level and --runs 1\n";
      return 2;
    }
    return record_one(o, hooks, asset_dir, levels->front(), policy, err);
  }
  std::vector<BotJob> jobs;
  for (int level : *levels) {
    for (int run = 0; run < o.runs; ++run) jobs.push_back(BotJob{level, run, o.seed, policy});
  }
  const BotRunSet set = run_bot_jobs(hooks, asset_dir, jobs, o.jobs, &err);
  const std::vector<LevelReport> reports = summarise(set.results);
  write_table(reports, out);
  write_city_curves(reports, out);
  int passed = 0, three = 0;
  for (const BotResult& r : set.results) {
    passed += r.passed;
    three += r.stars == 3;
  }
  char summary[320];
  std::snprintf(summary, sizeof summary,
                "%zu runs (%s, seed %u): %.1f%% passed, %.1f%% with 3 stars; %lld frames "
                "simulated in %.1f s wall time with %d jobs; %.0f frames per second per core\n",
                jobs.size(), o.policy.c_str(), o.seed,
                jobs.empty() ? 0.0 : 100.0 * passed / jobs.size(),
                jobs.empty() ? 0.0 : 100.0 * three / jobs.size(), set.frames, set.wall_seconds,
                o.jobs, set.cpu_seconds > 0 ? set.frames / set.cpu_seconds : 0.0);
  out << summary;
  if (!o.csv.empty()) {
    std::ofstream csv(o.csv);
    write_csv(reports, csv);
    if (!csv) {
      err << "bonbonia: cannot write " << o.csv << '\n';
      return 2;
    }
  }
  if (!o.chart.empty()) {
    const std::string title = "Bot (" + o.policy + ", " + std::to_string(o.runs) +
                              " runs a level): pass and 3-star rates";
    if (!chart(reports, title, o.chart)) {
      err << "bonbonia: cannot write " << o.chart << '\n';
      return 2;
    }
  }
  return 0;
}

}  // namespace bonbonia
