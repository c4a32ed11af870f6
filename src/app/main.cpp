// Command line: picks the headless or the windowed platform and runs the frame loop.
#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/command_line.h"
#include "core/fonts.h"
#include "core/game.h"
#include "core/sprites.h"
#include "data/saved_progress.h"
#include "data/settings_tool.h"
#include "devtools/bot_command.h"
#include "devtools/replay.h"
#include "devtools/scenario.h"
#include "engine/changed_areas.h"
#include "engine/shown_frames.h"
#include "platform/alsa_messages.h"
#include "platform/data_folder_lock.h"
#include "platform/desktop_overlay.h"
#include "platform/desktop_services.h"
#include "platform/frame_clock.h"
#include "platform/headless_display.h"
#include "platform/pref_path.h"
#include "platform/renderer_choice.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_system.h"
#include "platform/stop_signals.h"
#include "platform/window_display.h"
#include "platform/window_place.h"
#include "scenes/game_wiring.h"
#include "scenes/scene_pictures.h"
#include "services/sounds.h"
#include "services/star_sounds.h"

namespace {

using namespace bonbonia;

// The desktop's local services over the run's data folder.
DesktopServices::Options services_for(const Options& o, const std::string& data_dir,
                                      bool headless) {
  DesktopServices::Options s;
  s.data_dir = data_dir;
  s.ads = !o.no_ads;
  s.headless = headless;
  if (!headless) s.copy = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
  return s;
}

PlatformKind platform_kind(const std::string& name) {
  return platform_kind_named(name).value_or(PlatformKind::other);
}

OverlayFonts overlay_fonts() {
  return OverlayFonts{
      .small = font_small, .medium = font_medium, .large = font_large, .title = font_my_font};
}

OverlayPictures overlay_pictures() {
  return OverlayPictures{.screen = &sprites::service_panel,
                         .box = &sprites::message_box,
                         .ribbon = &sprites::message_end_level_header,
                         .button = &sprites::end_of_level_button,
                         .star = &sprites::star_score};
}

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

// The folder --data-dir names, else the player's own ("" when there is none).
std::string given_or_player_folder(const Options& o) {
  return o.data_dir.empty() ? player_data_folder() : o.data_dir;
}

// The writable folder a run was given, or a scratch one made for it.
std::string writable_folder(const Options& o, std::optional<ScratchFolder>& scratch) {
  if (!o.data_dir.empty()) return o.data_dir;
  return scratch.emplace().path();
}

// The folder a run keeps progress in, when it is one another game could use too: --data-dir's,
// or the player's own for a game in the window. "" for a scratch folder, or none.
std::string shared_folder(const Options& o, bool windowed) {
  if (!o.replay.empty()) return {};  // a replay plays in a scratch folder of its own
  return windowed ? given_or_player_folder(o) : o.data_dir;
}

// Takes the folder for this run; null, said in one line, when another game has it.
std::unique_ptr<DataFolderLock> take_folder(const std::string& folder) {
  auto lock = std::make_unique<DataFolderLock>(folder);
  if (lock->held()) return lock;
  std::cerr << "bonbonia: another game is using " << folder << "; close it first\n";
  return nullptr;
}

// A file the command line names, read whole; nullopt, said in one line, when it cannot be.
std::optional<std::string> read_named_file(const std::string& path, size_t most_bytes,
                                           const char* what) {
  FileRead file = read_regular_file(path, most_bytes);
  if (file) return std::move(file.bytes);
  std::fprintf(stderr, "%s:0: cannot read the %s (%s)\n", path.c_str(), what,
               file.failure(most_bytes).c_str());
  return std::nullopt;
}

constexpr size_t kMostScriptBytes = 16 << 20;
constexpr size_t kMostReplayBytes = 64 << 20;

// Without --seed a player's run seeds from the clock at launch; a script's from 1.
GameConfig config_for(const Options& o, std::optional<uint32_t> default_seed,
                      const std::string& data_dir) {
  Storage("", data_dir).remove_stale_temporaries();
  GameConfig config;
  config.seed = o.seed ? o.seed : default_seed;
  config.asset_dir = shipped_folder();
  config.data_dir = data_dir;
  config.echo_log = o.debug_log;
  config.developer = o.developer;
  return config;
}

int run_script(const Options& o) {
  const std::optional<std::string> text = read_named_file(o.script, kMostScriptBytes, "script");
  if (!text) return 2;
  SilentAudio audio;
  std::optional<ScratchFolder> scratch;
  const std::string folder = writable_folder(o, scratch);
  DesktopServices services(services_for(o, folder, /*headless=*/true));
  services.set_platform(platform_kind(o.platform));
  Game game(game_wiring(), config_for(o, 1, folder), audio, &services);
  HeadlessDisplay display(game.config().asset_dir, font_table());
  game.screen = &display.canvas();
  DesktopOverlay overlay(services, overlay_fonts(), overlay_pictures());
  Scenario scenario(game, &display.canvas());
  scenario.set_overlay([&overlay](Canvas& canvas) { overlay.draw(canvas); });
  scenario.stop_when([] { return stop_signal() != 0; });
  const int status = scenario.run_script(*text, o.script, std::cerr);
  game.end_run();
  // A script that ran, its expects held or not or stopped by a signal, says how much it did.
  if (status != 2 || stop_signal()) std::cerr << scenario.summary().line() << '\n';
  return status;
}

int run_headless(const Options& o) {
  SilentAudio audio;
  // Headless runs never touch the player's progress unless told where to keep it.
  std::optional<ScratchFolder> scratch;
  Game game(game_wiring(), config_for(o, std::nullopt, writable_folder(o, scratch)), audio);
  HeadlessDisplay display(game.config().asset_dir, font_table());
  game.screen = &display.canvas();
  const int frames = o.frames.value_or(600);
  const auto start = std::chrono::steady_clock::now();
  int ran = 0;
  for (; ran < frames && !stop_signal(); ++ran) game.run_frame(nullptr);
  game.end_run();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::fprintf(stderr, "%d frames in %.3f s (%.0f frames per second)%s\n", ran, took.count(),
               took.count() > 0 ? ran / took.count() : 0.0,
               ran < frames ? ", stopped by a signal" : "");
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

// Frames shown a second, over the last second, for the developer overlay.
class FpsMeter {
 public:
  void shown(Game& game) {
    ++frames_;
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<double> took = now - since_;
    if (took.count() < 1) return;
    game.measured_fps = frames_ / took.count();
    frames_ = 0;
    since_ = now;
  }

 private:
  int frames_ = 0;
  std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
};

// A recorded game needs its seed written down, so one is drawn here when none was given.
uint32_t seed_to_record(const Options& o) {
  if (o.seed) return *o.seed;
  return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()) | 1u;
}

bool save_recording(const Recording& r, const std::string& path) {
  std::ostringstream out;
  write_recording(r, out);
  if (write_file_atomically(path, out.str())) return true;
  std::cerr << "bonbonia: cannot write the recording " << path << '\n';
  return false;
}

// Records the files the game reads back and the services as they are set up, for a replay.
void start_recording(Recording& recording, const Options& o, const std::string& folder) {
  record_files(recording, folder,
               {kSettingsFile, DesktopServices::kGameServiceFile, DesktopServices::kRemindersFile});
  recording.developer = o.developer;
  recording.desktop_services = true;
  recording.platform = o.platform;
  recording.ads = !o.no_ads;
}

// The frame on screen and the one just drawn: one that would look the same as what is on screen
// is neither drawn nor presented, so a still board costs next to nothing, and of one that would
// not only what changed is drawn and shown. The still backdrop and cells are copied from one
// picture while they stay the same.
class WindowPainter {
 public:
  explicit WindowPainter(WindowDisplay& display)
      : display_(display),
        frames_(display.canvas(), /*layer=*/!display.drawn_in_memory()),
        pictures_(frames_.still_layer()) {}

  // Whether a frame was shown.
  bool paint(Game& game, DesktopOverlay& overlay) {
    DrawnFrame& drawn = frames_.next();
    const bool new_scene = pictures_.before_drawing(game, display_.canvas());
    game.draw(drawn);
    overlay.draw(drawn);
    if (!frames_.draw(new_scene || display_.needs_redraw(), changed_)) return false;
    display_.present(changed_);
    fps_.shown(game);
    if (!shown_any_) {
      log_first_present(game);
      // The next scene's pictures read on other threads meanwhile; the first scene loaded only
      // its own, to be on screen sooner.
      pictures_.read_ahead(display_.canvas());
    }
    shown_any_ = true;
    return true;
  }

 private:
  WindowDisplay& display_;
  ShownFrames frames_;
  ChangedAreas changed_;
  ScenePictures pictures_;
  FpsMeter fps_;
  bool shown_any_ = false;
};

int run_window(Options o) {
  Recording recording;
  if (!o.record.empty()) o.seed = recording.seed = seed_to_record(o);
  if (!o.debug_log) drop_alsa_messages();
  std::optional<ScratchFolder> scratch;
  std::string folder = given_or_player_folder(o);
  if (folder.empty()) {
    std::cerr << "bonbonia: no folder to keep progress in; this run's progress is not kept\n";
    folder = scratch.emplace().path();
  }
  // The window first, on screen while the rest is made.
  const std::string shipped = shipped_folder();
  WindowDisplay display(shipped, font_table(), read_window_place(Storage(shipped, folder)));
  SdlAudio audio;
  audio.add_sound(star_small_sound, star_small_sound_pcm(), false);
  audio.add_sound(star_sound, star_sound_pcm(), false);
  if (!o.record.empty()) start_recording(recording, o, folder);
  DesktopServices services(services_for(o, folder, /*headless=*/false));
  services.set_platform(platform_kind(o.platform));
  Game game(game_wiring(), config_for(o, std::nullopt, folder), audio, &services);
  DesktopOverlay overlay(services, overlay_fonts(), overlay_pictures());
  Recorder recorder(game, recording);
  for (int n = 0; n < kTuneCount; ++n) {
    audio.add_sound_file(tune0 + n, game.config().asset_dir + "/" + tune_file(n), true);
  }
  game.screen = &display.canvas();
  FrameClock clock;
  std::vector<InputEvent> events;
  WindowPainter painter(display);
  const bool recording_on = !o.record.empty();
  auto finish = [&] {
    if (recording_on) recorder.finish();
    game.end_run();
    keep_window_place(game.storage, display.place());
    if (!recording_on) return 0;
    return save_recording(recording, o.record) ? 0 : 1;
  };
  while (!game.quit_requested && display.poll(events) && !stop_signal()) {
    // A card or a service screen over the game takes the pointer while it is up.
    for (const InputEvent& e : events) {
      if (overlay.take(e)) continue;
      if (recording_on) recorder.input(e);
      game.push_input(e);
    }
    events.clear();
    if (game.suspended()) {
      // Minimised or in the background: no frames, nothing drawn, until the platform says.
      SDL_Delay(50);
      continue;
    }
    for (int steps = clock.steps_due(); steps > 0; --steps) {
      game.run_frame(nullptr);
      if (recording_on) recorder.after_frame();
      audio.update();
      if (o.frames && game.frame() >= *o.frames) return finish();
    }
    const bool shows = painter.paint(game, overlay);
    if (!shows || !display.vsync()) clock.wait_for_next();
  }
  return finish();
}

// Plays a recording back, headless as fast as it goes or in a window at the recorded speed, and
// says whether it arrived where it did when it was recorded.
int run_replay(const Options& o) {
  const std::optional<std::string> text = read_named_file(o.replay, kMostReplayBytes, "replay");
  if (!text) return 2;
  std::string error;
  const std::optional<Recording> recording = read_recording(*text, error);
  if (!recording) {
    std::cerr << "bonbonia: " << o.replay << ": " << error << '\n';
    return 2;
  }
  std::optional<ScratchFolder> scratch;
  std::string folder;
  if (recording->writable) {
    folder = scratch.emplace().path();
    if (!restore_files(*recording, folder)) {
      std::cerr << "bonbonia: " << o.replay << ": its saved files cannot be restored\n";
      return 2;
    }
  }
  GameConfig config;
  config.seed = recording->seed;
  config.asset_dir = shipped_folder();
  config.data_dir = folder;
  config.developer = recording->developer;
  SilentAudio audio;
  // The services as the recorded game had them, answering without a window.
  Options played = o;
  played.platform = recording->platform;
  played.no_ads = !recording->ads;
  DesktopServices desktop(services_for(played, folder, /*headless=*/true));
  desktop.set_platform(platform_kind(played.platform));
  Game game(game_wiring(), config, audio, recording->desktop_services ? &desktop : nullptr);
  Replayer replayer(game, *recording);
  if (o.headless) {
    while (!stop_signal() && replayer.step()) {
    }
  } else {
    WindowDisplay display(game.config().asset_dir, font_table());
    FrameClock clock;
    std::vector<InputEvent> ignored;
    bool running = true;
    while (running && display.poll(ignored) && !stop_signal()) {
      ignored.clear();
      for (int steps = clock.steps_due(); steps > 0 && running; --steps) {
        running = replayer.step();
      }
      game.draw(display.canvas());
      display.present();
      if (!display.vsync()) clock.wait_for_next();
    }
  }
  const ReplayVerdict verdict = replay_verdict(*recording, replayer);
  (verdict.matched ? std::cout : std::cerr) << verdict.message << '\n';
  return verdict.matched ? 0 : 1;
}

// The bot's chart, drawn on a headless canvas.
bool write_bot_chart(const std::vector<LevelReport>& levels, const std::string& title,
                     const std::string& path) {
  SdlSystem sdl(true);
  if (!sdl.ok()) return false;
  HeadlessDisplay display(shipped_folder(), font_table());
  draw_chart(levels, title, display.canvas());
  return display.canvas().save_png(path);
}

// Runs the game in the mode the options ask for: the window, headless, a script or a replay.
int run_game(const Options& o) {
  if (o.scramble) return run_scramble(*o.scramble, std::cout);
  if (o.unscramble) return run_unscramble(*o.unscramble, std::cout);
  if (!o.record.empty() && (o.headless || !o.script.empty() || !o.replay.empty())) {
    std::cerr << "bonbonia: --record records a game played in the window (see --help)\n";
    return 2;
  }
  catch_stop_signals();
  const bool windowed = !o.headless && o.script.empty() && !o.show_settings;
  if (windowed && !display_reachable()) {
    std::cerr << "no display: use --headless or set DISPLAY\n";
    return 2;
  }
  // One game at a time per data folder, refused before anything starts; a read-only tool reads
  // beside a game.
  std::unique_ptr<DataFolderLock> lock;
  if (const std::string folder = o.show_settings ? "" : shared_folder(o, windowed);
      !folder.empty()) {
    lock = take_folder(folder);
    if (!lock) return 2;
  }
  if (windowed) {
    const std::string chosen = choose_window_renderer(given_or_player_folder(o));
    if (o.debug_log) std::cerr << chosen << '\n';
  }
  SdlSystem sdl(!windowed);
  if (!sdl.ok()) return 1;
  if (o.show_settings) {
    return run_show_settings(given_or_player_folder(o), std::cout, std::cerr);
  }
  try {
    const int status = !o.replay.empty()   ? run_replay(o)
                       : !o.script.empty() ? run_script(o)
                       : o.headless        ? run_headless(o)
                                           : run_window(o);
    return stop_signal() ? 128 + stop_signal() : status;
  } catch (const std::exception& e) {
    std::cerr << "bonbonia: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // One heap for every thread: pictures decoded on other threads and kept, or freed, on this one
  // otherwise leave each decoding thread's heap fragmented, some 15 MB of the process.
  mallopt(M_ARENA_MAX, 1);
#endif
  Options o;
  CLI::App app{"Bonbonia, a match-three puzzle game."};
  add_game_options(app, o);
  BotOptions bot;
  add_bot_command(app, bot);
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
  if (app.got_subcommand("bot")) {
    try {
      return run_bot(bot, game_wiring(), shipped_folder(), std::cout, std::cerr, write_bot_chart);
    } catch (const std::exception& e) {
      std::cerr << "bonbonia: " << e.what() << '\n';
      return 1;
    }
  }
  return run_game(o);
}
