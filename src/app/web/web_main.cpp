// The browser's entry: reads the saved progress back from IndexedDB, then runs the game from the
// browser's animation callback, one pass per displayed frame. A hidden page runs no frames.
#include <SDL.h>
#include <emscripten.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/fonts.h"
#include "core/game.h"
#include "data/saved_progress.h"
#include "devtools/scenario.h"
#include "platform/frame_clock.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_system.h"
#include "platform/web/page_visibility.h"
#include "platform/web/saved_folder.h"
#include "platform/window_display.h"
#include "scenes/game_wiring.h"

namespace {

using namespace bonbonia;

// Where IndexedDB's copy of the writable folder is mounted.
constexpr const char* kSavedFolder = "/progress";

GameConfig web_config() {
  GameConfig config;
  config.seed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  config.asset_dir = "/assets";  // the page's preloaded data
  config.data_dir = kSavedFolder;
  return config;
}

// Everything one page visit runs; made once the saved progress has been read back.
struct WebRun {
  SdlSystem sdl{false};
  SdlAudio audio;
  Game game{game_wiring(), web_config(), audio};
  WindowDisplay display{game.config().asset_dir, font_table()};
  FrameClock clock;
  Scenario scenario{game, &display.canvas()};
  std::vector<InputEvent> events;
  uint64_t writes_flushed = 0;
  bool hidden = false;
  int64_t frames_drawn = 0;
  std::string last_dump;  // the debug hook's answer stays readable until the next call
};

std::unique_ptr<WebRun> run;

void run_one_pass() {
  WebRun& r = *run;
  if (r.hidden) return;
  r.display.poll(r.events);  // a page has no window to close
  for (const InputEvent& e : r.events) r.game.push_input(e);
  r.events.clear();
  for (int steps = r.clock.steps_due(); steps > 0; --steps) {
    r.game.run_frame(nullptr);
    r.audio.update();
  }
  r.display.begin_frame();
  r.game.draw(r.display.canvas());
  r.display.present();
  ++r.frames_drawn;
  if (r.game.storage.writes() != r.writes_flushed) {
    r.writes_flushed = r.game.storage.writes();
    flush_saved_folder();
  }
}

void page_visibility_changed(bool hidden) {
  if (!run) return;
  run->hidden = hidden;
  // Back from the background the game carries on where it stopped, with no catching up.
  if (!hidden) run->clock = FrameClock();
}

void start() {
  run = std::make_unique<WebRun>();
  if (!run->sdl.ok()) {
    std::fprintf(stderr, "bonbonia: cannot start SDL in this browser\n");
    return;
  }
  run->game.screen = &run->display.canvas();
  watch_page_visibility(page_visibility_changed);
  emscripten_set_main_loop(run_one_pass, 0, 0);
}

}  // namespace

// Debug hooks for the page's test, called from JavaScript.
extern "C" {

// The scenario dump of the game's state as JSON text; "" before the game has started.
EMSCRIPTEN_KEEPALIVE const char* bonbonia_debug_dump() {
  if (!run) return "";
  run->last_dump = run->scenario.dump_json().dump();
  return run->last_dump.c_str();
}

// Frames drawn since the page started.
EMSCRIPTEN_KEEPALIVE double bonbonia_debug_frames_drawn() {
  return run ? static_cast<double>(run->frames_drawn) : 0;
}

// Stores level `n` as the player's level through the game's own save.
EMSCRIPTEN_KEEPALIVE void bonbonia_debug_save_level(int n) {
  if (!run) return;
  run->game.state.level = n;
  save_game_settings(run->game);
}
}

int main() {
  open_saved_folder(kSavedFolder, start);
  return 0;
}
