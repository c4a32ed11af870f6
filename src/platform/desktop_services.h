#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services.h"
#include "engine/storage.h"

namespace bonbonia {

// The services of a desktop run, all local: nothing is ever sent anywhere. Answers come a few
// frames later as the recording layer's do; on top of it a local game service keeps the
// achievements and the best overall score in the data folder, analytics go to a JSON-lines log
// there, a share copies its text and link to the clipboard, and reminders are kept in a file
// (a launch after a due "imback" reminder counts as the player opening it).
class DesktopServices : public RecordingServices {
 public:
  static constexpr int kToastFrames = 90;
  // What it keeps in the data folder and reads back at the next start.
  static constexpr const char* kGameServiceFile = "game_service.txt";
  static constexpr const char* kRemindersFile = "reminders.txt";

  struct Options {
    std::string data_dir;
    bool ads = true;        // false: --no-ads
    bool headless = false;  // adverts only when a script says the game runs on a phone
    // Where a share's text goes; the clipboard in a window.
    std::function<void(const std::string&)> copy;
    // Seconds since the epoch; the wall clock unless a test fixes it.
    std::function<int64_t()> now;
  };

  enum class Screen { none, achievements, leaderboard, message };

  explicit DesktopServices(Options options);

  // What the overlay draws.
  bool adverts_visible() const;
  bool banner_visible() const;
  bool interstitial_up() const { return interstitial_up_; }
  Screen screen() const { return screen_; }
  bool toast_visible() const { return toast_until_ > frame_now_; }
  bool attained(int achievement) const;
  int64_t best_score() const { return best_score_; }
  // The message box up now (Screen::message): the last one asked for.
  const MessageBoxRecord& message() const { return record().message_boxes.back(); }
  void close_interstitial() { interstitial_up_ = false; }
  void close_screen() { screen_ = Screen::none; }

  void update(int64_t frame) override;
  void post_achievement(int number, std::string_view id) override;
  void post_score(std::string_view leaderboard, int64_t score) override;
  void show_achievements_screen() override;
  void show_leaderboard_screen() override;
  // Shown in the window as the game's own box, closed by its OK button.
  void message_box(std::string_view title, std::string_view text) override;
  void analytics_screen(std::string_view name) override;
  void analytics_event(std::string_view category, std::string_view action) override;
  void load_interstitial() override;
  void show_interstitial() override;
  void share(std::string_view text, std::string_view link, int activity) override;
  void schedule_notification(const NotificationRecord& n) override;
  void cancel_notification(int id) override;

 private:
  struct Reminder {
    int64_t fire_at;  // seconds since the epoch
    NotificationRecord n;
  };

  // The kept file's text, "" when there is none. One that is there but cannot be read may hold
  // what this run never saw: `keep_out` is set, and it is never written over.
  std::string read_kept(const char* name, bool& keep_out) const;
  void store_kept(const char* name, bool kept_out, const std::string& text) const;
  void load_game_service();
  void save_game_service() const;
  void load_reminders();
  void save_reminders() const;
  void log_analytics(const std::string& line) const;

  Options options_;
  Storage files_;  // the data folder: atomic writes, bounded reads
  bool game_service_kept_out_ = false;
  bool reminders_kept_out_ = false;
  std::array<bool, 21> attained_{};  // by achievement number, 1..20
  int64_t best_score_ = 0;
  std::vector<Reminder> reminders_;
  bool interstitial_up_ = false;
  Screen screen_ = Screen::none;
  int64_t frame_now_ = 0;
  int64_t toast_until_ = 0;
};

}  // namespace bonbonia
