#pragma once

#include <string>

#include "engine/canvas.h"

namespace bonbonia {

class Game;

// Readies the pictures of the game's scene on a canvas before the scene's first frame is drawn,
// so that no frame of the scene stalls loading one.
class ScenePictures {
 public:
  // Before each frame is drawn; true when the scene had to be loaded for.
  bool before_drawing(const Game& game, Canvas& canvas);

 private:
  std::string loaded_for_;  // the scene whose pictures are ready
};

}  // namespace bonbonia
