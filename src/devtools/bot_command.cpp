/*
 * Plays chosen levels with automatic policies and reports how often they pass. run_bot checks the
 * options and the output paths before anything is played, then takes one of three ways: record a
 * single run, play every panel policy into a folder, or play one policy and write the files asked
 * for. The last two share play_set, which builds the jobs, runs them and prints the table, city
 * curves and summary. Exit status 2 means a bad option or an output that could not be written, 0
 * anything else; lost levels do not change it.
 */
#include "devtools/bot_command.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>

#include "data/level_settings.h"
#include "devtools/bot_workers.h"
#include "devtools/replay.h"
#include "engine/base64.h"
#include "engine/ini_text.h"
#include "engine/storage.h"
#include "menus/cities.h"

namespace bonbonia {
namespace {

namespace fs = std::filesystem;

// The whole text has to be the number: "12x", "" and a value too large for int all fail. A leading
// minus is accepted here, so callers check the range.
bool whole_number(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Pass rate of every city's levels, first to last, on one line each.
void write_city_curves(const std::vector<LevelReport>& levels, std::ostream& out) {
  // The map puts the cities in number order; within a city the levels keep the order of the
  // reports.
  std::map<int, std::vector<const LevelReport*>> by_city;
  for (const LevelReport& l : levels) by_city[get_which_city_im_on(l.level)].push_back(&l);
  for (const auto& [n, city_levels] : by_city) {
    int runs = 0, passed = 0;
    std::string curve;
    for (const LevelReport* l : city_levels) {
      runs += l->runs;
      passed += l->passed;
      char cell[16];
      // pass_rate is a fraction, so 0.25 prints as " 25".
      std::snprintf(cell, sizeof cell, " %.0f", 100 * l->pass_rate);
      curve += cell;
    }
    char head[96];
    // The level range shown is the first and last report of this city, not all the levels the city
    // has.
    std::snprintf(head, sizeof head, "%s (levels %d-%d): %.0f%% passed; per level %%:",
                  std::string(city(n).name).c_str(), city_levels.front()->level,
                  city_levels.back()->level, runs ? 100.0 * passed / runs : 0.0);
    out << head << curve << '\n';
  }
}

// The pace the options ask for: none unless given, a person's in a panel.
struct Pace {
  double think = 0, spread = 0;
};

Pace pace_of(const BotOptions& o) {
  const double think = o.think.value_or(o.panel.empty() ? 0 : kPanelThink);
  return {think, o.spread.value_or(think / 2)};
}

// All jobs carry the same seed from the options; the run number is what tells the attempts at one
// level apart.
BotJob job_for(const BotOptions& o, int level, int run, BotPolicy policy) {
  const Pace pace = pace_of(o);
  return BotJob{.level = level,
                .run = run,
                .seed = o.seed,
                .policy = policy,
                .think = pace.think,
                .spread = pace.spread,
                .taps = o.taps};
}

// Why a file could not be written at `path`, checked before any run is played; "" when it can.
std::string unwritable(const std::string& path) {
  std::error_code ec;
  const fs::path file(path);
  // A bare file name has no parent path, so the current folder is tested instead.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) return "no folder " + folder.string();
  if (fs::is_directory(file, ec)) return "it is a folder";
  const bool exists = fs::exists(file, ec);
  // An existing file needs write permission itself; for a new one the folder must allow it.
  // Nothing is created by the test.
  if (access(exists ? path.c_str() : folder.c_str(), W_OK) != 0) return "not writable";
  return {};
}

// Plays run 0 of the level and saves its recording. The result 0 says the recording was written,
// whether or not the level was passed.
int record_one(const BotOptions& o, const GameHooks& hooks, const std::string& asset_dir, int level,
               BotPolicy policy, std::ostream& err) {
  Recording recording;
  const BotResult r = play_bot_job(hooks, asset_dir, job_for(o, level, 0, policy), &recording);
  std::ofstream file(o.record);
  write_recording(recording, file);
  // A file that could not be opened also ends up here, since writing to it merely leaves the
  // stream in its failed state.
  if (!file) {
    err << "bonbonia: cannot write " << o.record << '\n';
    return 2;
  }
  err << "level " << level << ": " << (r.passed ? "passed" : "failed") << " with " << r.score
      << " points in " << r.frames << " frames; recorded in " << o.record << '\n';
  return 0;
}

}  // namespace

std::optional<std::vector<int>> parse_level_list(std::string_view text, int last_level,
                                                 std::string& error) {
  std::vector<int> levels;
  // Takes one comma-separated part off the front each round. Order and repeats are kept, so
  // "3,1-3" gives 3, 1, 2, 3. A comma at the end is accepted because nothing remains after it,
  // while an empty part before a comma is an error.
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    // The npos case needs its own branch: npos + 1 wraps to 0 and would start the same text again.
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const size_t dash = part.find('-');
    int first = 0, last = 0;
    // A single number becomes a range of one through the comma expression, which sets last and
    // yields true. "-5" fails because the part before its dash is empty.
    const bool ok = dash == std::string_view::npos
                        ? whole_number(part, first) && (last = first, true)
                        : whole_number(part.substr(0, dash), first) &&
                              whole_number(part.substr(dash + 1), last);
    if (!ok || first < 1 || first > last) {
      error = "levels must be numbers or ranges from 1, such as 1-75 or 1,3,9-12; not \"" +
              std::string(part) + "\"";
      return std::nullopt;
    }
    if (last > last_level) {
      // Names the first level asked for that is missing: with 75 levels, "70-80" reports 76 and
      // "90-95" reports 90.
      error = "level " + std::to_string(std::max(first, last_level + 1)) +
              " does not exist: the level file has levels 1 to " + std::to_string(last_level);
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

// Returns 0 when the file cannot be read or decoded as well as when it has no level 1; run_bot
// treats them alike.
int levels_in_file(const std::string& path) {
  const fs::path file(path);
  const std::optional<std::string> raw =
      Storage(file.parent_path().string(), "").read(file.filename().string());
  if (!raw) return 0;
  IniText text(*raw);
  // Without the "visible" marker the content is taken as base64 on the first line, or the whole
  // text if there is no line break, and parsed again once decoded.
  if (text.value("9999", "codec") != "visible") {
    const std::optional<std::string> plain = base64_decode(raw->substr(0, raw->find('\n')));
    if (!plain) return 0;
    text = IniText(*plain);
  }
  // Levels are sections named "1", "2" and so on, and counting stops at the first that is absent
  // or empty: sections 1, 2 and 4 count as 2.
  int count = 0;
  while (!text.entries(std::to_string(count + 1)).empty()) ++count;
  return count;
}

namespace {

// One policy's runs of the levels, each attempt and each level's report.
struct PlayedSet {
  std::vector<BotResult> attempts;
  std::vector<LevelReport> reports;
};

// Plays them and writes the table, the city curves and the summary on `out`.
PlayedSet play_set(const BotOptions& o, const GameHooks& hooks, const std::string& asset_dir,
                   const std::vector<int>& levels, BotPolicy policy, std::ostream& out,
                   std::ostream& err) {
  // Jobs are laid out level by level, with runs 0 to runs - 1 inside each.
  std::vector<BotJob> jobs;
  for (int level : levels) {
    for (int run = 0; run < o.runs; ++run) jobs.push_back(job_for(o, level, run, policy));
  }
  BotRunSet set = run_bot_jobs(hooks, asset_dir, jobs, o.jobs, &err);
  PlayedSet played{.attempts = {}, .reports = summarise(set.results)};
  write_table(played.reports, out);
  write_city_curves(played.reports, out);
  int passed = 0, three = 0;
  for (const BotResult& r : set.results) {
    passed += r.passed;
    three += r.stars == 3;
  }
  const Pace pace = pace_of(o);
  char summary[360];
  // The rates are guarded against an empty job list and the speed against zero processor time, so
  // no division by zero reaches the text.
  std::snprintf(summary, sizeof summary,
                "%zu runs (%s, seed %u, %.1f s a swipe, spread %.1f): %.1f%% passed, %.1f%% with "
                "3 stars; %lld frames simulated in %.1f s wall time with %d jobs; %.0f frames per "
                "second per core\n",
                jobs.size(), std::string(policy_name(policy)).c_str(), o.seed, pace.think,
                pace.spread, jobs.empty() ? 0.0 : 100.0 * passed / jobs.size(),
                jobs.empty() ? 0.0 : 100.0 * three / jobs.size(), set.frames, set.wall_seconds,
                o.jobs, set.cpu_seconds > 0 ? set.frames / set.cpu_seconds : 0.0);
  out << summary;
  // The attempts are moved out last, after the reports and the star count have been taken from
  // them.
  played.attempts = std::move(set.results);
  return played;
}

std::string chart_title(const BotOptions& o, BotPolicy policy) {
  const Pace pace = pace_of(o);
  char title[160];
  std::snprintf(title, sizeof title,
                "Bot (%s, %.1f s a swipe, %d runs a level): pass and 3-star rates",
                std::string(policy_name(policy)).c_str(), pace.think, o.runs);
  return title;
}

// Replaces whatever is at `path` with what `write` puts on the stream. The error line is printed
// here, so callers have only the exit status to choose.
bool write_file(const std::string& path, const std::function<void(std::ostream&)>& write,
                std::ostream& err) {
  std::ofstream file(path);
  write(file);
  if (!file) err << "bonbonia: cannot write " << path << '\n';
  return static_cast<bool>(file);
}

bool write_csv_file(const std::vector<LevelReport>& reports, const std::string& path,
                    std::ostream& err) {
  return write_file(
      path, [&](std::ostream& out) { write_csv(reports, out); }, err);
}

bool write_chart_file(const std::vector<LevelReport>& reports, const std::string& title,
                      const std::string& path, const ChartWriter& chart, std::ostream& err) {
  if (chart(reports, title, path)) return true;
  err << "bonbonia: cannot write " << path << '\n';
  return false;
}

// Every policy in turn; each leaves POLICY.txt (its table), POLICY.csv and POLICY.png in the
// panel's folder.
int run_panel(const BotOptions& o, const GameHooks& hooks, const std::string& asset_dir,
              const std::vector<int>& levels, std::ostream& out, std::ostream& err,
              const ChartWriter& chart) {
  // The first file that cannot be written ends the panel; the files of earlier policies stay in
  // the folder.
  for (BotPolicy policy : kPanelPolicies) {
    const std::string base = (fs::path(o.panel) / policy_name(policy)).string();
    // The output is held in memory because the whole of it goes to the text file and just its last
    // line to `out`.
    std::ostringstream table;
    const std::vector<LevelReport> reports =
        play_set(o, hooks, asset_dir, levels, policy, table, err).reports;
    if (!write_file(
            base + ".txt", [&](std::ostream& text) { text << table.str(); }, err)) {
      return 2;
    }
    const std::string& all = table.str();
    // Starting at size - 2 steps over the final line break, so the search finds the one before the
    // last line: in "a\nbc\n" it finds position 1 and prints from 2, "bc".
    out << all.substr(all.rfind('\n', all.size() - 2) + 1);  // the summary line
    if (!write_csv_file(reports, base + ".csv", err)) return 2;
    if (!write_chart_file(reports, chart_title(o, policy), base + ".png", chart, err)) return 2;
  }
  return 0;
}

// The first output the options name that cannot be written, as an error line; "" when none.
std::string output_error(const BotOptions& o) {
  for (const std::string* path : {&o.csv, &o.chart, &o.record, &o.attempts}) {
    if (path->empty()) continue;
    const std::string why = unwritable(*path);
    if (!why.empty()) return "cannot write " + *path + ": " + why;
  }
  if (!o.panel.empty()) {
    std::error_code ec;
    // Makes the last folder of the path only, and an existing one is fine. A failure is not
    // examined here, because the check below then finds no folder and reports it.
    fs::create_directory(o.panel, ec);
    // One file name serves as the probe for the whole folder.
    const std::string why = unwritable((fs::path(o.panel) / "greedy.csv").string());
    if (!why.empty()) return "cannot write into " + o.panel + ": " + why;
  }
  return {};
}

}  // namespace

// The order matters: the level count limits the level list, and the list's size is needed for the
// recording check.
int run_bot(const BotOptions& o, const GameHooks& hooks, const std::string& asset_dir,
            std::ostream& out, std::ostream& err, const ChartWriter& chart) {
  std::string error;
  const int last_level = levels_in_file((fs::path(asset_dir) / kLevelFile).string());
  if (last_level == 0) {
    err << "bonbonia: no level file in " << asset_dir << '\n';
    return 2;
  }
  const std::optional<std::vector<int>> levels = parse_level_list(o.levels, last_level, error);
  if (!levels) {
    err << "bonbonia: " << error << '\n';
    return 2;
  }
  const std::optional<BotPolicy> policy = policy_named(o.policy);
  if (!policy) {
    err << "bonbonia: the policy is greedy, lookahead, casual, random or goals, not \"" << o.policy
        << "\"\n";
    return 2;
  }
  // An absent option counts as 0 here and passes.
  if (o.think.value_or(0) < 0 || o.spread.value_or(0) < 0) {
    err << "bonbonia: --think and --spread take seconds, 0 or more\n";
    return 2;
  }
  if (!o.panel.empty() &&
      (!o.csv.empty() || !o.chart.empty() || !o.record.empty() || !o.attempts.empty())) {
    err << "bonbonia: --panel writes its own files; it takes no --csv, --chart, --record or "
           "--attempts\n";
    return 2;
  }
  // Repeats count towards the size, so "5,5" is refused as well.
  if (!o.record.empty() && (levels->size() != 1 || o.runs != 1)) {
    err << "bonbonia: --record takes one level and --runs 1\n";
    return 2;
  }
  // Comes after the other checks because it may create the panel folder, which a rejected command
  // should not leave behind.
  if (const std::string bad = output_error(o); !bad.empty()) {
    err << "bonbonia: " << bad << '\n';
    return 2;
  }
  if (!o.record.empty()) return record_one(o, hooks, asset_dir, levels->front(), *policy, err);
  // The panel plays its own list of policies; the policy option has no effect on it but must still
  // name a valid one.
  if (!o.panel.empty()) return run_panel(o, hooks, asset_dir, *levels, out, err, chart);
  const PlayedSet played = play_set(o, hooks, asset_dir, *levels, *policy, out, err);
  // The table is already on `out` by now. The files are written in turn, and the first failure
  // skips those after it.
  if (!o.csv.empty() && !write_csv_file(played.reports, o.csv, err)) return 2;
  if (!o.attempts.empty() &&
      !write_file(
          o.attempts, [&](std::ostream& file) { write_attempts_csv(played.attempts, file); },
          err)) {
    return 2;
  }
  if (!o.chart.empty() &&
      !write_chart_file(played.reports, chart_title(o, *policy), o.chart, chart, err)) {
    return 2;
  }
  return 0;
}

}  // namespace bonbonia
