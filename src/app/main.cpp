// Command line: picks the headless or the windowed platform and runs the frame loop.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/fonts.h"
#include "core/game.h"
#include "core/sprites.h"
#include "data/settings_tool.h"
#include "devtools/scenario.h"
#include "engine/drawn_frame.h"
#include "platform/frame_clock.h"
#include "platform/headless_display.h"
#include "platform/pref_path.h"
#include "platform/renderer_choice.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_system.h"
#include "platform/stop_signals.h"
#include "platform/window_display.h"
#include "services/sounds.h"
#include "services/star_sounds.h"

namespace {

using namespace bonbonia;

struct Options {
  bool headless = false;
  std::optional<int> frames;
  std::optional<uint32_t> seed;
  std::string screenshot;
  std::string data_dir;
  std::string script;
  bool show_settings = false;
  bool debug_log = false;
  bool version = false;
  std::optional<std::string> scramble;
  std::optional<std::string> unscramble;
};

// Beside the binary in a build tree; under the data directory of the prefix once installed.
std::string shipped_folder() {
  char* base = SDL_GetBasePath();
  const std::filesystem::path bin = base ? base : "";
  SDL_free(base);
  std::error_code ec;
  if (std::filesystem::is_directory(bin / "assets", ec)) return (bin / "assets").string();
  return (bin / BONBONIA_DATA_FROM_BIN).lexically_normal().string();
}

// A fresh folder for a run that must not touch the player's progress, removed when it ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    path_ = (std::filesystem::temp_directory_path() / "bonbonia-XXXXXX").string();
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The writable folder a run was given, or a scratch one made for it.
std::string writable_folder(const Options& o, std::optional<ScratchFolder>& scratch) {
  if (!o.data_dir.empty()) return o.data_dir;
  return scratch.emplace().path();
}

// Without --seed a player's run seeds from the clock at launch; a script's from 1.
GameConfig config_for(const Options& o, std::optional<uint32_t> default_seed,
                      const std::string& data_dir) {
  Storage("", data_dir).remove_stale_temporaries();
  GameConfig config;
  config.seed = o.seed ? o.seed : default_seed;
  config.asset_dir = shipped_folder();
  config.data_dir = data_dir;
  config.echo_log = o.debug_log;
  return config;
}

int run_script(const Options& o) {
  std::error_code ec;
  std::ifstream in(o.script);
  std::stringstream text;
  // A folder opens as a stream too, and reads as nothing.
  if (!std::filesystem::is_regular_file(o.script, ec) || !in || !(text << in.rdbuf())) {
    std::fprintf(stderr, "%s:0: cannot read the script (not a readable file)\n", o.script.c_str());
    return 2;
  }
  SilentAudio audio;
  std::optional<ScratchFolder> scratch;
  Game game(config_for(o, 1, writable_folder(o, scratch)), audio);
  HeadlessDisplay display(game.config().asset_dir, font_table());
  game.screen = &display.canvas();
  Scenario scenario(game, &display.canvas());
  scenario.stop_when([] { return stop_signal() != 0; });
  const int status = scenario.run_script(text.str(), o.script, std::cerr);
  // A script that ran, its expects held or not, says how much it did.
  if (status != 2) std::cerr << scenario.summary().line() << '\n';
  return status;
}

int run_headless(const Options& o) {
  SilentAudio audio;
  // Headless runs never touch the player's progress unless told where to keep it.
  std::optional<ScratchFolder> scratch;
  Game game(config_for(o, std::nullopt, writable_folder(o, scratch)), audio);
  HeadlessDisplay display(game.config().asset_dir, font_table());
  game.screen = &display.canvas();
  const int frames = o.frames.value_or(600);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames && !stop_signal(); ++i) game.run_frame(nullptr);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::fprintf(stderr, "%d frames in %.3f s (%.0f frames per second)\n", frames, took.count(),
               took.count() > 0 ? frames / took.count() : 0.0);
  if (o.screenshot.empty() || stop_signal()) return 0;
  game.draw(display.canvas());
  if (!display.canvas().save_png(o.screenshot)) {
    std::fprintf(stderr, "bonbonia: cannot write %s\n", o.screenshot.c_str());
    return 1;
  }
  return 0;
}

// For tools/measure-window: the wall-clock time of the first frame on screen.
void log_first_present(Game& game) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  game.log.line("first frame presented at " +
                std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) +
                " ns");
}

int run_window(const Options& o) {
  SdlAudio audio;
  audio.add_sound(star_small_sound, star_small_sound_pcm(), false);
  audio.add_sound(star_sound, star_sound_pcm(), false);
  std::optional<ScratchFolder> scratch;
  std::string folder = o.data_dir.empty() ? player_data_folder() : o.data_dir;
  if (folder.empty()) {
    std::cerr << "bonbonia: no folder to keep progress in; this run's progress is not kept\n";
    folder = scratch.emplace().path();
  }
  Game game(config_for(o, std::nullopt, folder), audio);
  for (int n = 0; n < kTuneCount; ++n) {
    audio.add_sound_file(
        tune0 + n, game.config().asset_dir + "/music/tune" + std::to_string(n) + ".ogg", true);
  }
  WindowDisplay display(game.config().asset_dir, font_table());
  game.screen = &display.canvas();
  FrameClock clock;
  std::vector<InputEvent> events;
  // The frame on screen and the one just drawn: one that would look the same as what is on
  // screen is neither drawn nor presented, so a still board costs next to nothing.
  DrawnFrame recorded[2] = {DrawnFrame(display.canvas()), DrawnFrame(display.canvas())};
  int shown = 0;
  bool shown_any = false;
  while (!game.quit_requested && display.poll(events) && !stop_signal()) {
    for (const InputEvent& e : events) game.push_input(e);
    events.clear();
    if (game.suspended()) {
      // Minimised or in the background: no frames, nothing drawn, until the platform says.
      SDL_Delay(50);
      continue;
    }
    for (int steps = clock.steps_due(); steps > 0; --steps) {
      game.run_frame(nullptr);
      audio.update();
      if (o.frames && game.frame() >= *o.frames) return 0;
    }
    DrawnFrame& drawn = recorded[1 - shown];
    game.draw(drawn);
    const bool changed = display.needs_redraw() || !drawn.same_as(recorded[shown]);
    if (changed) {
      drawn.replay();
      display.present();
      if (!shown_any) {
        log_first_present(game);
        // Every other picture now, so that no frame of play stalls loading one; the first frame
        // loaded only its own, to be on screen sooner.
        display.canvas().preload(all_sprite_sheets());
      }
      shown_any = true;
      shown = 1 - shown;
    }
    if (!changed || !display.vsync()) clock.wait_for_next();
  }
  return 0;
}

}  // namespace

// Values are taken as given: an empty one is no value, and an option's name is no value either
// (a forgotten value would otherwise swallow the next option).
const CLI::Validator kGiven(
    [](const std::string& value) -> std::string {
      if (value.empty()) return "an empty value";
      if (value.starts_with("--")) return "a value is missing before " + value;
      return {};
    },
    "VALUE");
// Plain decimal digits: CLI11 would also read 0x10 as 16 and 0b11 as 3.
const CLI::Validator kDecimal(
    [](const std::string& value) -> std::string {
      if (value.empty()) return "an empty value";
      const bool digits =
          std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
      return digits ? std::string{} : "not a whole decimal number: " + value;
    },
    "NUMBER");

int main(int argc, char** argv) {
  Options o;
  CLI::App app{"Bonbonia, a match-three puzzle game."};
  app.footer(
      "Progress is kept in $XDG_DATA_HOME/bonbonia/ (~/.local/share/bonbonia/ when\n"
      "XDG_DATA_HOME is not set); --data-dir DIR keeps it in DIR instead.");
  app.add_flag("--headless", o.headless, "Run with no window and no sound, as fast as possible");
  app.add_option("--frames", o.frames, "Stop after this many frames")
      ->check(kDecimal)
      ->check(CLI::Range(0, 1000000000));
  app.add_option("--seed", o.seed, "Seed the random generator (repeatable runs)")->check(kDecimal);
  app.add_option("--screenshot", o.screenshot, "Headless: save the last frame as a PNG")
      ->check(kGiven);
  app.add_option("--data-dir", o.data_dir, "Writable folder for progress and settings")
      ->check(kGiven);
  app.add_option("--script", o.script, "Headless: play a scenario script")->check(kGiven);
  app.add_flag("--debug-log", o.debug_log, "Print the developer's debug log to standard error");
  app.add_flag("--show-settings", o.show_settings,
               "Print the saved settings unscrambled (the player's, or --data-dir's)");
  CLI::Option* scramble =
      app.add_option("--scramble", o.scramble, "Print the stored form of one settings value")
          ->check(kGiven);
  app.add_option("--unscramble", o.unscramble, "Print the plain form of one stored value")
      ->check(kGiven)
      ->excludes(scramble);
  app.add_flag("--version", o.version, "Print the version and stop");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "bonbonia: " << e.what() << " (see --help)\n";
    return 2;
  }
  if (o.version) {
    std::cout << "bonbonia " << BONBONIA_VERSION << "\n";
    return 0;
  }
  if (!o.screenshot.empty() && !o.headless) {
    std::cerr << "bonbonia: --screenshot needs --headless (see --help)\n";
    return 2;
  }
  if (o.scramble) return run_scramble(*o.scramble, std::cout);
  if (o.unscramble) return run_unscramble(*o.unscramble, std::cout);
  catch_stop_signals();
  const bool windowed = !o.headless && o.script.empty() && !o.show_settings;
  if (windowed) choose_window_renderer();
  SdlSystem sdl(!windowed);
  if (!sdl.ok()) return 1;
  if (o.show_settings) {
    const std::string folder = o.data_dir.empty() ? player_data_folder() : o.data_dir;
    return run_show_settings(folder, std::cout, std::cerr);
  }
  try {
    const int status = !o.script.empty() ? run_script(o)
                       : o.headless      ? run_headless(o)
                                         : run_window(o);
    return stop_signal() ? 128 + stop_signal() : status;
  } catch (const std::exception& e) {
    std::cerr << "bonbonia: " << e.what() << '\n';
    return 1;
  }
}
