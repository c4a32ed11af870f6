#pragma once

#include "engine/box.h"
#include "engine/canvas.h"
#include "engine/entity.h"
#include "engine/input_event.h"

namespace bonbonia {

class Game;

// The layers of FocusPlace: a scene's own buttons (and the board), the level's settings fan,
// and a panel over the scene (the start and end panels, the menu's settings panel).
inline constexpr int kSceneLayer = 0;
inline constexpr int kFanLayer = 1;
inline constexpr int kPanelLayer = 2;

// Where the keyboard's and a game controller's focus is, and the sweet picked up. Not part of
// the game state: it moves nothing on the board by itself, and a scene change clears it.
struct KeyFocus {
  EntityId on = kNoEntity;  // the entity the focus was last put on (see focus_target)
  int c = -1;               // the board cell it is on while the board has it; -1 not yet
  int r = -1;
  EntityId picked = kNoEntity;  // the sweet picked up by a tap or a key
  int card = 0;                 // the pause card's focused button
};

// The entity the focus is on now: where it was put while that entity can still take it and no
// layer above its own has an entity that can, else the first of the highest layer (an entity
// that says it comes first, else the first in reading order). Null when nothing can take it.
Entity* focus_target(const Game& game);

// Tab, the arrows, Return and Space (and the controller's) move and use the focus; true when the
// key was taken. Escape is taken only by a focused entity that has a use for it.
bool take_focus_key(Game& game, InputEvent::Key key);

// A ring around a box, in the game's candy colours: `thick` canvas units wide.
void draw_ring(Canvas& canvas, const Box& around, Colour colour, double thick);

// The ring around the focused entity, while keys are in use (the board draws its own).
void draw_focus_ring(const Game& game, Canvas& canvas);

// The ring colours: the focus is gold, a picked-up sweet white.
inline constexpr Colour kFocusGold{255, 196, 36, 255};
inline constexpr Colour kFocusEdge{122, 40, 84, 255};
inline constexpr Colour kPickedWhite{255, 255, 255, 255};

}  // namespace bonbonia
