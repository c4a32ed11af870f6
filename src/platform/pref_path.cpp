#include "platform/pref_path.h"

#include <SDL.h>

namespace bonbonia {

std::string player_data_folder() {
  char* path = SDL_GetPrefPath("Bonbonia", "bonbonia");
  if (path == nullptr) return {};
  std::string folder(path);
  SDL_free(path);
  return folder;
}

}  // namespace bonbonia
