/*
 * Adds local effects to the recording services. Apart from a few that must look at something
 * first, the overrides let the base class record the call, then change the state the overlay reads
 * or write to the data folder. The constructor reads both kept files back, so achievements, the
 * best score and reminders outlast a run. Saving rewrites a kept file whole from memory, while
 * analytics lines are only appended.
 */
#include "platform/desktop_services.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <sstream>

namespace bonbonia {
namespace {

constexpr const char* kAnalyticsFile = "analytics.jsonl";
constexpr const char* kOpenedData = "imback";

int64_t wall_clock() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// One field of a tab-separated line: tabs and line breaks would split it.
std::string field(std::string_view text) {
  std::string out(text);
  // Each one becomes a single space, so "a\tb" is read back as "a b".
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return out;
}

}  // namespace

// options_ is declared before files_, so the folder's name comes from the member, after the
// parameter has been moved from.
DesktopServices::DesktopServices(Options options)
    : options_(std::move(options)), files_("", options_.data_dir) {
  // This has to precede load_reminders(), which calls the clock: calling an empty std::function
  // throws.
  if (!options_.now) options_.now = wall_clock;
  load_game_service();
  load_reminders();
}

std::string DesktopServices::read_kept(const char* name, bool& keep_out) const {
  std::optional<std::string> bytes = files_.read(name);
  // With no bytes and nothing under that name the flag is false, so the first save can create the
  // file.
  keep_out = !bytes && files_.occupied(name);
  return std::move(bytes).value_or("");
}

void DesktopServices::store_kept(const char* name, bool kept_out, const std::string& text) const {
  if (!kept_out) files_.write(name, text);
}

bool DesktopServices::adverts_visible() const {
  return options_.ads && (!options_.headless || platform() != PlatformKind::other);
}

bool DesktopServices::banner_visible() const {
  return adverts_visible() && record().banner_shown && record().banner_loaded;
}

bool DesktopServices::attained(int achievement) const {
  // The range is tested before the index is used: 0 and 21 answer false.
  return achievement >= 1 && achievement <= 20 && attained_[achievement];
}

void DesktopServices::update(int64_t frame) {
  // share() counts the end of its toast from this frame.
  frame_now_ = frame;
  RecordingServices::update(frame);
}

void DesktopServices::post_achievement(int number, std::string_view id) {
  RecordingServices::post_achievement(number, id);
  // A number out of range is still recorded by the base, but neither marked nor saved.
  if (number < 1 || number > 20) return;
  attained_[number] = true;
  save_game_service();
}

// The leaderboard keeps the best overall score it was sent.
void DesktopServices::post_score(std::string_view leaderboard, int64_t score) {
  RecordingServices::post_score(leaderboard, score);
  // An equal or lower score leaves the file alone, and as the best starts at 0, only a positive
  // score is ever kept.
  if (score <= best_score_) return;
  best_score_ = score;
  save_game_service();
}

void DesktopServices::show_achievements_screen() {
  RecordingServices::show_achievements_screen();
  screen_ = Screen::achievements;
}

void DesktopServices::show_leaderboard_screen() {
  RecordingServices::show_leaderboard_screen();
  screen_ = Screen::leaderboard;
}

void DesktopServices::message_box(std::string_view title, std::string_view text) {
  RecordingServices::message_box(title, text);
  // Set after the base has recorded the box, because message() returns the last one recorded.
  // There is one screen_, so a box replaces an open achievements or leaderboard screen.
  screen_ = Screen::message;
}

void DesktopServices::analytics_screen(std::string_view name) {
  RecordingServices::analytics_screen(name);
  log_analytics(nlohmann::json{{"kind", "screen"}, {"name", name}}.dump());
}

void DesktopServices::analytics_event(std::string_view category, std::string_view action) {
  RecordingServices::analytics_event(category, action);
  log_analytics(
      nlohmann::json{{"kind", "event"}, {"category", category}, {"action", action}}.dump());
}

// With adverts off none loads, so none is ever ready: nothing is counted as shown and the end
// panel's button never waits for one.
void DesktopServices::load_interstitial() {
  if (adverts_visible()) RecordingServices::load_interstitial();
}

void DesktopServices::show_interstitial() {
  // The base call returns nothing, so a rise in its count tells whether an interstitial was really
  // shown.
  const int before = record().interstitials_shown;
  RecordingServices::show_interstitial();
  if (record().interstitials_shown > before && adverts_visible()) interstitial_up_ = true;
}

void DesktopServices::share(std::string_view text, std::string_view link, int activity) {
  RecordingServices::share(text, link, activity);
  if (options_.copy) options_.copy(std::string(text) + " " + std::string(link));
  // A share at frame 100 shows the toast up to frame 189; another share meanwhile starts the 90
  // frames afresh.
  toast_until_ = frame_now_ + kToastFrames;
}

void DesktopServices::schedule_notification(const NotificationRecord& n) {
  RecordingServices::schedule_notification(n);
  // The delay becomes a point in time that still holds after a restart: 90 minutes from second
  // 1000 is 6400. The minutes are widened first, as an int product would overflow beyond some 35
  // million of them.
  reminders_.push_back(
      {options_.now() + int64_t{n.fire_in_minutes} * 60, record().notifications.back()});
  save_reminders();
}

void DesktopServices::cancel_notification(int id) {
  RecordingServices::cancel_notification(id);
  std::erase_if(reminders_, [id](const Reminder& r) { return r.n.id == id; });
  save_reminders();
}

// Reads lines such as "achievement 7" and "best 1200". Other keys, unreadable numbers and
// achievements outside 1 to 20 are passed over, and of several "best" lines the highest counts.
void DesktopServices::load_game_service() {
  std::istringstream in(read_kept(kGameServiceFile, game_service_kept_out_));
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    if (key == "achievement") {
      int n = 0;
      if (words >> n && n >= 1 && n <= 20) attained_[n] = true;
    } else if (key == "best") {
      int64_t score = 0;
      if (words >> score && score > best_score_) best_score_ = score;
    }
  }
}

void DesktopServices::save_game_service() const {
  std::ostringstream out;
  for (int n = 1; n <= 20; ++n) {
    if (attained_[n]) out << "achievement " << n << '\n';
  }
  out << "best " << best_score_ << '\n';
  store_kept(kGameServiceFile, game_service_kept_out_, out.str());
}

// A due reminder of the game's own was the player's way back in; the others stay scheduled.
void DesktopServices::load_reminders() {
  std::istringstream in(read_kept(kRemindersFile, reminders_kept_out_));
  const int64_t now = options_.now();
  bool opened = false;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string fire_at, data, title, message;
    if (!std::getline(fields, fire_at, '\t') || !std::getline(fields, data, '\t') ||
        !std::getline(fields, title, '\t') || !std::getline(fields, message)) {
      continue;
    }
    int64_t at = 0;
    try {
      // std::stoll throws on text without a number or one too large, and catching it here loses
      // that line alone.
      at = std::stoll(fire_at);
    } catch (const std::exception&) {
      continue;
    }
    // A due line is not put back in the list, so the save at the end removes it and it counts as
    // an opening only once.
    if (at <= now) {
      opened = opened || data == kOpenedData;
      continue;
    }
    NotificationRecord n;
    // Rounded up, so a reminder still to come gets at least one minute: 1 second left gives 1, 61
    // seconds give 2.
    n.fire_in_minutes = static_cast<int>((at - now + 59) / 60);
    n.title = title;
    n.message = message;
    n.data = data;
    // The base's version is called because the override would work out a new time from the rounded
    // minutes and add a second entry. The exact time is kept below, so restarts do not shift it.
    RecordingServices::schedule_notification(n);
    reminders_.push_back({at, record().notifications.back()});
  }
  // Done after the loop, so it happens once however many were due, with the remaining reminders
  // already scheduled.
  if (opened) open_notification(kOpenedData);
  save_reminders();
}

void DesktopServices::save_reminders() const {
  std::ostringstream out;
  for (const Reminder& r : reminders_) {
    // Cleaning the three texts leaves exactly three tabs and one line break per reminder, which
    // load_reminders() relies on to split them.
    out << r.fire_at << '\t' << field(r.n.data) << '\t' << field(r.n.title) << '\t'
        << field(r.n.message) << '\n';
  }
  store_kept(kRemindersFile, reminders_kept_out_, out.str());
}

void DesktopServices::log_analytics(const std::string& line) const {
  files_.append_line(kAnalyticsFile, line);
}

}  // namespace bonbonia
