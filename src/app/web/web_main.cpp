// The browser's entry: reads the saved progress back from IndexedDB, then runs the game from the
// browser's animation callback, one pass per displayed frame. A hidden page runs no frames; a
// frame that would look like the one on screen is not presented, as in the desktop window. The
// page holds only what the first scenes need; the rest arrives while the menu is up, and a scene
// whose pictures are still on their way waits for them.
#include <SDL.h>
#include <SDL_mixer.h>
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/fonts.h"
#include "core/game.h"
#include "core/sprites.h"
#include "data/saved_progress.h"
#include "devtools/scenario.h"
#include "engine/changed_areas.h"
#include "engine/shown_frames.h"
#include "platform/frame_clock.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_system.h"
#include "platform/web/later_files.h"
#include "platform/web/page_visibility.h"
#include "platform/web/saved_folder.h"
#include "platform/window_display.h"
#include "scenes/game_wiring.h"
#include "scenes/scene_pictures.h"
#include "services/sounds.h"
#include "services/star_sounds.h"

namespace {

using namespace bonbonia;

// Where IndexedDB's copy of the writable folder is mounted.
constexpr const char* kSavedFolder = "/progress";
// The scene the page's first part is for, with the menu that follows it.
constexpr std::string_view kFirstScene = "splash_room";

GameConfig web_config() {
  GameConfig config;
  config.seed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  config.asset_dir = "/assets";  // the page's preloaded data, and the later files beside it
  config.data_dir = kSavedFolder;
  return config;
}

// The pictures of the game's scene that are not in the shipped folder yet.
class MissingPictures {
 public:
  // How many are missing now; the list is made again when the scene changes.
  int count(const Game& game) {
    if (game.scene_name() != scene_) {
      scene_ = game.scene_name();
      missing_.clear();
      const auto sheets = scene_sprite_sheets(scene_);
      needed_ = static_cast<int>(sheets.size());
      for (const SpriteSheet* sheet : sheets) {
        missing_.push_back(game.config().asset_dir + "/art/" + sheet->file);
      }
    }
    std::erase_if(missing_, [](const std::string& file) {
      std::error_code ec;
      return std::filesystem::exists(file, ec);
    });
    return static_cast<int>(missing_.size());
  }
  int needed() const { return needed_; }

 private:
  std::string scene_;
  std::vector<std::string> missing_;
  int needed_ = 0;
};

// Everything one page visit runs; made once the saved progress has been read back.
struct WebRun {
  SdlSystem sdl{false};
  SdlAudio audio;
  Game game{game_wiring(), web_config(), audio};
  WindowDisplay display{game.config().asset_dir, font_table()};
  FrameClock clock;
  Scenario scenario{game, &display.canvas()};
  // The frame on screen and the one just drawn, with the still layer they share.
  ShownFrames frames{display.canvas(), /*layer=*/!display.drawn_in_memory()};
  ChangedAreas changed;
  ScenePictures pictures{frames.still_layer()};
  MissingPictures missing;
  bool waiting = false;  // for the scene's pictures
  bool later_asked = false;
  std::vector<InputEvent> events;
  uint64_t writes_flushed = 0;
  bool hidden = false;
  bool present_every_frame = false;  // for the page's test of the drawing speed
  int64_t frames_presented = 0;
  int loudest_sample = 0;  // of what the mixer played since the page's test last asked
  std::string last_dump;   // the debug hook's answer stays readable until the next call
};

std::unique_ptr<WebRun> run;

// Tells the page when the first frame is on screen, for its test of what came before it.
EM_JS(void, mark_first_frame, (), { Module.bonboniaFirstFrameAt = performance.now(); });

void file_arrived(const char* path) {
  WebRun& r = *run;
  for (int n = 0; n < kTuneCount; ++n) {
    if (path == r.game.config().asset_dir + "/" + tune_file(n)) {
      r.audio.sound_file_arrived(tune0 + n, path);
    }
  }
}

// True while the scene's pictures are still on their way: the game stands still, the page shows
// how many are in, and play goes on from where it stood when they are.
bool waiting_for_pictures(WebRun& r) {
  const int missing = r.missing.count(r.game);
  if (missing > 0 || r.waiting) show_waiting_for_files(missing, r.missing.needed());
  if (r.waiting && missing == 0) r.clock = FrameClock();
  r.waiting = missing > 0;
  return r.waiting;
}

void present_if_changed(WebRun& r) {
  const bool new_scene = r.pictures.before_drawing(r.game, r.display.canvas());
  r.game.draw(r.frames.next());
  const bool whole = new_scene || r.present_every_frame || r.display.needs_redraw();
  if (!r.frames.draw(whole, r.changed)) return;
  r.display.present(r.changed);
  if (r.frames_presented++ == 0) mark_first_frame();
}

void run_one_pass() {
  WebRun& r = *run;
  if (r.hidden) return;
  r.display.poll(r.events);  // a page has no window to close
  if (!r.later_asked && r.game.scene_name() != kFirstScene) {
    r.later_asked = true;
    fetch_later_files(file_arrived);
  }
  if (waiting_for_pictures(r)) {
    r.events.clear();  // a touch on a screen that is loading is not play
    return;
  }
  for (const InputEvent& e : r.events) r.game.push_input(e);
  r.events.clear();
  for (int steps = r.clock.steps_due(); steps > 0; --steps) {
    r.game.run_frame(nullptr);
    r.audio.update();
    if (waiting_for_pictures(r)) break;  // a new scene, not all here
  }
  if (!r.waiting) present_if_changed(r);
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

// Keeps the loudest sample the mixer has played, for the page's test that music is heard.
void note_loudest(void*, Uint8* stream, int length) {
  const auto* samples = reinterpret_cast<const int16_t*>(stream);
  for (int i = 0; i < length / 2; ++i) {
    run->loudest_sample = std::max(run->loudest_sample, std::abs(int{samples[i]}));
  }
}

void start() {
  run = std::make_unique<WebRun>();
  if (!run->sdl.ok()) {
    std::fprintf(stderr, "bonbonia: cannot start SDL in this browser\n");
    return;
  }
  SdlAudio& audio = run->audio;
  audio.add_sound(star_small_sound, star_small_sound_pcm(), false);
  audio.add_sound(star_sound, star_sound_pcm(), false);
  for (int n = 0; n < kTuneCount; ++n) audio.add_coming_sound_file(tune0 + n, true);
  Mix_SetPostMix(note_loudest, nullptr);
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

// Frames presented since the page started.
EMSCRIPTEN_KEEPALIVE double bonbonia_debug_frames_presented() {
  return run ? static_cast<double>(run->frames_presented) : 0;
}

// 1: every frame is drawn and presented, changed or not, to measure the drawing speed.
EMSCRIPTEN_KEEPALIVE void bonbonia_debug_present_every_frame(int on) {
  if (run) run->present_every_frame = on != 0;
}

// Whether the current tune is playing (or, not arrived yet, will), and the loudest sample
// mixed since the last call (0 to 32767), as JSON text.
EMSCRIPTEN_KEEPALIVE const char* bonbonia_debug_music() {
  if (!run) return "";
  const int tune = tune0 + run->game.state.current_tune;
  run->last_dump = nlohmann::json{{"tune", run->game.state.current_tune},
                                  {"playing", run->audio.playing(tune)},
                                  {"loudest", std::exchange(run->loudest_sample, 0)}}
                       .dump();
  return run->last_dump.c_str();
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
