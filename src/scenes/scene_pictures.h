#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/canvas.h"
#include "engine/drawn_frame.h"
#include "engine/sprite_sheet.h"

namespace bonbonia {

class Game;

// The picture sets a scene draws, loaded when it starts and let go when another starts. No set
// is drawn in every scene, so each list holds all of its scene's.
std::span<const SpriteSheet* const> scene_sprite_sheets(std::string_view scene);

// Readies the pictures of the game's scene on a canvas before the scene's first frame is drawn,
// so that no frame of the scene stalls loading one, and lets go of the pictures the scene does
// not draw, so that the game holds no more than one scene's pictures.
class ScenePictures {
 public:
  // `still`: what the canvas's layer picture shows, forgotten whenever the picture is let go.
  explicit ScenePictures(StillLayer* still = nullptr) : still_(still) {}

  // Before each frame is drawn; true when the scene had to be loaded for.
  bool before_drawing(const Game& game, Canvas& canvas);
  // Once the scene's first frame is on screen: starts reading the pictures of the scene that
  // follows it, when one is sure to and they are few enough to hold beside the scene's own.
  void read_ahead(Canvas& canvas) const;

 private:
  StillLayer* still_;
  std::string loaded_for_;  // the scene whose pictures are ready
};

}  // namespace bonbonia
