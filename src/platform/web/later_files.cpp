#include "platform/web/later_files.h"

#include <emscripten.h>

namespace bonbonia {
namespace {

void (*on_arrival)(const char* path) = nullptr;

EM_JS(void, start_fetching, (), { Module.bonboniaFetchLater(); });

EM_JS(void, show_waiting, (int missing, int needed),
      { Module.bonboniaShowWaiting(missing, needed); });

}  // namespace

void fetch_later_files(void (*arrived)(const char* path)) {
  on_arrival = arrived;
  start_fetching();
}

void show_waiting_for_files(int missing, int needed) {
  show_waiting(missing, needed);
}

}  // namespace bonbonia

// Called by web/later_files.js for every file it has written into the shipped folder.
extern "C" EMSCRIPTEN_KEEPALIVE void bonbonia_file_arrived(const char* path) {
  if (bonbonia::on_arrival) bonbonia::on_arrival(path);
}
