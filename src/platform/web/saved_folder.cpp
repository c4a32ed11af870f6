#include "platform/web/saved_folder.h"

#include <emscripten.h>

#include <cstdint>

namespace bonbonia {
namespace {

// `Module.bonboniaSaves` counts the flushes that reached IndexedDB, for the page and its test.
// `ready` is the function's index in the table, which is how JavaScript calls it.
EM_JS(void, mount_and_load, (const char* path, intptr_t ready), {
  const folder = UTF8ToString(path);
  Module.bonboniaSaves = 0;
  Module.bonboniaFlush = {folder : folder, busy : false, again : false};
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  FS.syncfs(
      true, function(error) {
        if (error)
          console.warn("bonbonia: saved progress cannot be read; it lasts this visit only");
        dynCall("v", ready, []);
      });
});

EM_JS(void, flush, (), {
  const state = Module.bonboniaFlush;
  if (state.busy) {
    state.again = true;
    return;
  }
  state.busy = true;
  FS.syncfs(
      false, function(error) {
        state.busy = false;
        if (error) {
          console.warn("bonbonia: progress not saved in this browser: " + error);
        } else {
          Module.bonboniaSaves++;
        }
        if (state.again) {
          state.again = false;
          _bonbonia_flush_saved_folder();
        }
      });
});

}  // namespace

void open_saved_folder(const char* path, void (*ready)()) {
  mount_and_load(path, reinterpret_cast<intptr_t>(ready));
}

void flush_saved_folder() {
  flush();
}

}  // namespace bonbonia

// The follow-up flush comes back in through here.
extern "C" EMSCRIPTEN_KEEPALIVE void bonbonia_flush_saved_folder() {
  bonbonia::flush_saved_folder();
}
