#pragma once

#include "engine/canvas.h"
#include "engine/input_event.h"

namespace bonbonia {

class Game;

// The pause of a level. P, Pause, a controller's Start and, with `pause_on_focus_loss` on, the
// desktop window losing the focus stop the level's frames (see World) and hide the board behind
// the pause card: "Paused", with Resume, Restart and Quit to the menu, reached by the keys, the
// controller and the pointer. The tune pauses with the level.

// Whether an event pauses the frames now: in a level only.
bool pauses_level(const Game& game, const InputEvent& event);

// The frames paused, or go on again.
void level_paused(Game& game, bool paused);

// An event while paused. Escape, B, P, Pause and Start resume as Resume does.
void pause_card_input(Game& game, const InputEvent& event);

// The card, over everything, while paused.
void draw_pause_card(const Game& game, Canvas& canvas);

// The name the dump gives the card's focused button: "pause_resume", "pause_restart" or
// "pause_quit".
const char* pause_card_focus_name(const Game& game);

}  // namespace bonbonia
