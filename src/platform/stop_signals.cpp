#include "platform/stop_signals.h"

#include <csignal>

namespace bonbonia {
namespace {

// A signal handler can only reach the program through a global.
volatile std::sig_atomic_t arrived = 0;

extern "C" void note_stop(int signal) {
  arrived = signal;
}

}  // namespace

void catch_stop_signals() {
  std::signal(SIGTERM, note_stop);
  std::signal(SIGINT, note_stop);
}

int stop_signal() {
  return arrived;
}

}  // namespace bonbonia
