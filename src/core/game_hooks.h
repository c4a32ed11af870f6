#pragma once

#include <string>

#include "engine/canvas.h"
#include "engine/input_event.h"

namespace bonbonia {

class Game;

// What a Game hands up to the composition root (src/scenes), which sits above every subsystem
// and fills these in: the scenes, the launch, and the platform's news. Every hook is set.
struct GameHooks {
  void (*build_scene)(Game& game, const std::string& name);  // a scene's first entities
  void (*leave_scene)(Game& game);  // the scene is left, whichever way, or the run ends in it
  void (*start)(Game& game);        // once per launch, after the first scene was built
  void (*sent_away)(Game& game, bool away);  // the platform sent the game away or brought it back
  void (*take_service_answers)(Game& game);  // at the start of every frame
  void (*key)(Game& game, InputEvent::Key key);               // a key, before the entities see it
  bool (*pauses)(const Game& game, const InputEvent& event);  // the event pauses the frames
  void (*paused)(Game& game, bool paused);                    // they paused, or go on again
  void (*paused_input)(Game& game, const InputEvent& event);  // an event while paused
  void (*draw_over)(const Game& game, Canvas& canvas);        // over the scene (the pause card)
};

}  // namespace bonbonia
