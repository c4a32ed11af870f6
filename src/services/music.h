#pragma once

namespace bonbonia {

class Game;

// The sound number of the tune `current_tune` names.
int current_tune_sound(const Game& game);

// The main menu's Start: a new tune at random (the old one may come again), faded in over two
// seconds from the volume it last had, when music is on.
void start_level_music(Game& game);

// The main menu scene starts: the tune goes silent over two seconds but keeps running.
void fade_music_out(Game& game);

// The level fan's music switch: off pauses the tune, on resumes it where it stood (or starts it
// when it never played). Saved.
void switch_music(Game& game);

// The level fan's sound switch. Saved.
void switch_sound(Game& game);

// The platform sent the game away or brought it back: the tune pauses meanwhile.
void pause_music_while_away(Game& game);
void resume_music_after_away(Game& game);

}  // namespace bonbonia
