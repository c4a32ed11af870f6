#include "platform/renderer_choice.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/storage.h"

namespace bonbonia {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
constexpr auto kProbeLimit = std::chrono::seconds(3);
constexpr const char* kChoiceFile = "renderer.txt";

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

// A file a GL driver is made of: the GL, EGL and GLX libraries of any vendor, libdrm, and Mesa's
// (or a vendor's) drivers in dri/.
bool gl_file(std::string_view name) {
  for (std::string_view start : {"libGL", "libEGL", "libOpenGL", "libgbm", "libdrm", "libnvidia-gl",
                                 "libnvidia-egl", "libnvidia-glcore", "libglapi"}) {
    if (name.starts_with(start)) return true;
  }
  return false;
}

uint64_t mixed(uint64_t h, std::string_view text) {
  for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return (h ^ 0xFF) * 0x100000001B3ull;
}

uint64_t mixed(uint64_t h, const std::filesystem::directory_entry& file) {
  std::error_code ec;
  h = mixed(h, file.path().string());
  const auto size = file.is_regular_file(ec) ? file.file_size(ec) : 0;
  const auto changed = std::filesystem::last_write_time(file.path(), ec);
  h = mixed(h, std::to_string(size));
  // The browser's C++ library counts file times in a 128-bit integer.
  return mixed(h, std::to_string(static_cast<long long>(changed.time_since_epoch().count())));
}

// The folders the system's libraries live in: /usr/lib, /usr/lib64, /usr/local/lib and the
// multiarch folders beneath them.
std::vector<std::filesystem::path> library_folders() {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  for (const char* base : {"/usr/lib", "/usr/lib64", "/usr/local/lib", "/lib"}) {
    if (!std::filesystem::is_directory(base, ec) || std::filesystem::is_symlink(base, ec)) continue;
    out.emplace_back(base);
    for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
      if (entry.path().filename().string().find("-linux-gnu") != std::string::npos) {
        out.push_back(entry.path());
      }
    }
  }
  return out;
}

// The entries of a folder in name order, each passed to `use` if `take` accepts its name.
template <typename Take>
uint64_t mixed_folder(uint64_t h, const std::filesystem::path& folder, Take take) {
  std::error_code ec;
  std::vector<std::filesystem::directory_entry> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (take(entry.path().filename().string())) files.push_back(entry);
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) h = mixed(h, file);
  return h;
}

// The answer kept in `file` for this key: whether GL runs on hardware. Nothing when the file is
// missing, made for another machine or damaged, so the driver is asked again.
std::optional<bool> kept_answer(const std::string& file, const std::string& key) {
  const FileRead kept = file.empty() ? FileRead{} : read_regular_file(file, 4096);
  if (!kept || !kept.bytes.starts_with(key + "\n")) return std::nullopt;
  const std::string_view answer = std::string_view(kept.bytes).substr(key.size() + 1);
  if (answer == "hardware gl\n") return true;
  if (answer == "software\n") return false;
  return std::nullopt;
}

}  // namespace

std::string gl_driver_key() {
  uint64_t h = 0xCBF29CE484222325ull;
  for (const auto& folder : library_folders()) {
    h = mixed_folder(h, folder, gl_file);
    h = mixed_folder(h, folder / "dri", [](const std::string&) { return true; });
  }
  // The GPU devices there are, the vendors glvnd knows.
  h = mixed_folder(h, "/dev/dri", [](const std::string&) { return true; });
  for (const char* vendors : {"/usr/share/glvnd/egl_vendor.d", "/etc/glvnd/egl_vendor.d"}) {
    h = mixed_folder(h, vendors, [](const std::string&) { return true; });
  }
  std::string key = "files " + std::to_string(h);
  for (const char* variable :
       {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER",
        "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME",
        "__EGL_VENDOR_LIBRARY_FILENAMES", "LD_LIBRARY_PATH"}) {
    const char* value = SDL_getenv(variable);
    key += std::string(" ") + variable + "=" + (value ? value : "");
  }
  return key;
}

std::string choose_window_renderer(const std::string& data_dir) {
  const char* named = SDL_getenv("SDL_RENDER_DRIVER");
  bool hardware = false;
  std::string how;
  if (named) {
    hardware = std::strcmp(named, "software") != 0;
    how = "named in SDL_RENDER_DRIVER";
  } else {
    const std::string key = gl_driver_key();
    const std::string file = data_dir.empty() ? "" : data_dir + "/" + kChoiceFile;
    const std::optional<bool> kept = kept_answer(file, key);
    if (kept) {
      hardware = *kept;
      how = "remembered";
    } else {
      hardware = hardware_gl();
      how = "asked of the GL driver";
      if (!file.empty()) {
        write_file_atomically(file, key + "\n" + (hardware ? "hardware gl" : "software") + "\n");
      }
    }
  }
  if (!hardware) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  return std::string("renderer: ") + (hardware ? "SDL's choice" : "software") + " (" + how + ")";
}

}  // namespace bonbonia
