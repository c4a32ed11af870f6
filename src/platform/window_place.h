#pragma once

#include <optional>

#include "engine/storage.h"

namespace bonbonia {

// Where the window stood and how large it was, in desktop pixels: kept in the data folder when
// the game closes, so that the next run opens the window there.
struct WindowPlace {
  int x = 0;  // the top left of the window's frame
  int y = 0;
  int width = 0;
  int height = 0;
  bool maximised = false;  // the place is the one it goes back to when no longer maximised
};

inline constexpr const char* kWindowPlaceFile = "window.ini";

// The place kept, or nullopt when none is, or the file holds no usable one.
std::optional<WindowPlace> read_window_place(const Storage& storage);
// False when it could not be kept; a file there that cannot be read is never written over.
bool keep_window_place(const Storage& storage, const WindowPlace& place);

}  // namespace bonbonia
