#include "platform/pref_path.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace bonbonia {
namespace {

namespace fs = std::filesystem;

// Earlier builds kept progress one folder deeper, in <data home>/Bonbonia/bonbonia/. A player
// who has only that keeps it: its files are copied into the new folder once.
void adopt_earlier_folder(const fs::path& folder) {
  const fs::path earlier = folder.parent_path() / "Bonbonia" / "bonbonia";
  std::error_code ec;
  if (!fs::is_directory(earlier, ec) || !fs::is_empty(folder, ec)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(earlier, ec)) {
    if (entry.is_regular_file(ec))
      fs::copy_file(entry.path(), folder / entry.path().filename(), ec);
  }
}

}  // namespace

std::string player_data_folder() {
  // No organisation folder: on Linux this is $XDG_DATA_HOME/bonbonia/ (or
  // ~/.local/share/bonbonia/), made if needed.
  char* path = SDL_GetPrefPath("", "bonbonia");
  if (path == nullptr) return {};
  std::string folder(path);
  SDL_free(path);
  adopt_earlier_folder(fs::path(folder).parent_path());
  return folder;
}

}  // namespace bonbonia
