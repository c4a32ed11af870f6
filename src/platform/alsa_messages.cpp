#include "platform/alsa_messages.h"

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace bonbonia {

#if defined(__linux__)
namespace {

// ALSA's error handler type (snd_lib_error_handler_t), so that its headers are not needed: SDL
// loads the library at run time, and so does this.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                              const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void drop(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void drop_alsa_messages() {
  // The same library SDL opens later: one copy in the process, one handler. It stays loaded.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(drop);
  }
}
#else
void drop_alsa_messages() {}
#endif

}  // namespace bonbonia
