#include "platform/web/saved_folder.h"

#include <emscripten.h>

#include <cstdint>

namespace bonbonia {
namespace {

// `ready` is the function's index in the table, which is how JavaScript calls it.
// `Module.bonboniaSaves` counts the flushes that reached IndexedDB, for the page and its test.
EM_JS(void, mount_and_load, (const char* path, intptr_t ready), {
  const folder = UTF8ToString(path);
  Module.bonboniaSaves = 0;
  let busy = false;
  let again = false;
  Module.bonboniaFlush = function() {
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    FS.syncfs(
        false, function(error) {
          busy = false;
          if (error) {
            console.warn("bonbonia: progress not saved in this browser: " + error);
          } else {
            Module.bonboniaSaves++;
          }
          if (again) {
            again = false;
            Module.bonboniaFlush();
          }
        });
  };
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  FS.syncfs(
      true, function(error) {
        if (error)
          console.warn("bonbonia: saved progress cannot be read; it lasts this visit only");
        dynCall("v", ready, []);
      });
});

EM_JS(void, flush, (), { Module.bonboniaFlush(); });

}  // namespace

void open_saved_folder(const char* path, void (*ready)()) {
  mount_and_load(path, reinterpret_cast<intptr_t>(ready));
}

void flush_saved_folder() {
  flush();
}

}  // namespace bonbonia
