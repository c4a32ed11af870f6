#pragma once

namespace bonbonia {

class Game;
class LevelControl;
struct GameState;

// What level_complete_check finds.
enum Judgement : int {
  judgement_not_now = 0,  // judging is held off (judged already, a panel is up, ...)
  judgement_complete = 1,
  judgement_failed = 9,
  judgement_playing = 99,  // no limit has run out
};

// Judges the attempt once its seconds or its moves have run out, or a bomb went off; on a
// verdict it sets `level_complete`. Writes nothing else.
int level_complete_check(GameState& s);

// The level controller's completion poll: waits while the score bar fills, judges, and runs
// again 20 frames later for as long as the scene lives.
void completion_poll(LevelControl& control);

// The level controller's clock: the level clock, one tick a second from Start on.
void seconds_countdown(LevelControl& control);

}  // namespace bonbonia
