#pragma once

#include <SDL.h>

#include <vector>

#include "engine/input_event.h"

namespace bonbonia {

// Game controllers, through SDL_GameController: opens each one as it is plugged in (SDL reports
// those already there at start-up too) and turns A, B, Start, the d-pad and the left stick into
// pad events. The stick counts as the d-pad: one event each time it is pushed past most of its
// reach, and again only once it has come back near the middle.
class PadReader {
 public:
  PadReader() = default;
  ~PadReader();
  PadReader(const PadReader&) = delete;
  PadReader& operator=(const PadReader&) = delete;

  // Takes a controller event, appending what it means to `out`; false for any other event.
  bool take(const SDL_Event& e, std::vector<InputEvent>& out);

 private:
  void stick(int axis, int value, std::vector<InputEvent>& out);

  std::vector<SDL_GameController*> open_;
  int stick_x_ = 0;  // -1, 0, 1: where the left stick was last pushed
  int stick_y_ = 0;
};

}  // namespace bonbonia
