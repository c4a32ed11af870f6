#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "devtools/outcome.h"

namespace bonbonia {

class Canvas;
class Game;

// Drives a game like a player and reads it like a test: one call per script command. The same
// calls run a script file from the command line.
class Scenario {
 public:
  // How many frames `until` waits at most when a script gives no MAX.
  static constexpr int kDefaultWait = 3000;

  // `screen` is where screenshots are drawn; null makes `screenshot` an error.
  explicit Scenario(Game& game, Canvas* screen = nullptr);
  // Drawn over the game in screenshots: what the platform shows on top (adverts, cards).
  void set_overlay(std::function<void(Canvas&)> overlay) { overlay_ = std::move(overlay); }

  Outcome level(int n);
  Outcome start();
  Outcome frames(int n);
  Outcome until(std::string_view condition, int max_frames = kDefaultWait);
  // `what` is "scene" (the current scene is NAME and its first frame has run), "exists" or
  // "gone" (at least one, or no, entity of kind NAME).
  Outcome until_entities(std::string_view what, std::string_view name,
                         int max_frames = kDefaultWait);
  // Rows of tokens, top row first (see paint_for() for the tokens).
  Outcome board(const std::vector<std::string>& rows);
  Outcome set(std::string_view field, double value);
  Outcome press(double x, double y);
  Outcome release(double x, double y);
  Outcome right_press(double x, double y);
  Outcome right_release(double x, double y);
  Outcome swipe(int c, int r, std::string_view direction);
  Outcome tap(double x, double y);
  // What the platform-kind query answers from now on: "ios", "android" or "other".
  Outcome platform(std::string_view name);
  // Drives the recording service layer: signin, available, interstitial, banner, background or
  // open-notification, with its argument ("" for background).
  Outcome service(std::string_view what, std::string_view arg);
  Outcome key(std::string_view name);
  Outcome pad(std::string_view name);
  Outcome dump(const std::string& path) const;
  Outcome expect(std::string_view field, std::string_view value) const;
  Outcome expect_cell(int c, int r, std::string_view field, std::string_view value) const;
  Outcome expect_count(std::string_view kind, int value) const;
  Outcome screenshot(const std::string& path);

  // The state dump (scenario_dump.h). Draws the frame (drawing changes no state) to
  // collect its texts.
  nlohmann::json dump_json() const;

  // What the last script run came to, for its closing report.
  struct ScriptSummary {
    int commands = 0;      // commands run, the failing one included
    int expects_held = 0;  // `expect` commands that held
    int64_t frames = 0;    // frames the script advanced
    // "N commands, M expects held, F frames"
    std::string line() const;
  };

  // Runs a whole script; returns the exit status and reports failures as "FILE:LINE: why".
  int run_script(std::string_view text, const std::string& file_name, std::ostream& errors);
  const ScriptSummary& summary() const { return summary_; }

  // Asked before every frame the scenario advances; true stops the script there (a signal).
  void stop_when(std::function<bool()> stop) { stop_ = std::move(stop); }

 private:
  Outcome pointer(int type, double x, double y);
  bool holds(std::string_view condition) const;
  // An error unless (c, r) is a cell of the board, or of the waiting row above it (r -1) when
  // `waiting_row` allows it.
  Outcome on_board(int c, int r, bool waiting_row = false) const;
  // Runs one frame; false, running none, once told to stop.
  bool step();
  static Outcome stopped();

  Game& game_;
  Canvas* screen_;
  std::function<void(Canvas&)> overlay_;
  std::function<bool()> stop_;
  ScriptSummary summary_;
};

}  // namespace bonbonia
