#include "platform/web/page_visibility.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace bonbonia {
namespace {

void (*on_change)(bool) = nullptr;

// SDL's audio runs in a Web Audio context of its own, made when sound first plays.
EM_JS(void, hold_page_sound, (bool hold), {
  const context = Module.SDL2 && Module.SDL2.audioContext;
  if (!context) return;
  if (hold) {
    context.suspend();
  } else {
    context.resume();
  }
});

EM_BOOL visibility_changed(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  hold_page_sound(event->hidden);
  if (on_change) on_change(event->hidden);
  return EM_FALSE;
}

}  // namespace

void watch_page_visibility(void (*changed)(bool hidden)) {
  on_change = changed;
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibility_changed);
}

}  // namespace bonbonia
