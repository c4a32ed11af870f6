#include "platform/renderer_choice.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

namespace bonbonia {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
constexpr auto kProbeLimit = std::chrono::seconds(3);

// True when the GL renderer's name is one of a CPU rasteriser.
bool is_software_gl(const char* renderer_name) {
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (std::strstr(renderer_name, cpu)) return true;
  }
  return false;
}

// In the child: 0 when GL runs on hardware, 1 when on the CPU or not at all.
[[noreturn]] void probe_and_exit() {
  int verdict = 1;
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    using GetString = const unsigned char* (*)(unsigned);
    auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = context && get_string ? get_string(kGlRenderer) : nullptr;
    if (name && !is_software_gl(reinterpret_cast<const char*>(name))) verdict = 0;
  }
  // No clean-up: the process ends here, and exit handlers belong to the parent.
  _exit(verdict);
}

bool hardware_gl() {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) probe_and_exit();
  const auto until = std::chrono::steady_clock::now() + kProbeLimit;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void choose_window_renderer() {
  const char* named = SDL_getenv("SDL_RENDER_DRIVER");
  if (named ? std::strcmp(named, "software") != 0 : hardware_gl()) return;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace bonbonia
