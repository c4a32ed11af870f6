#pragma once

// Every picture set the game ships: frame size, count and reference point. The sheets
// themselves are baked from assets/art/<name>.svg into art/<name>.png by the build.

#include <span>

#include "engine/sprite_sheet.h"

namespace bonbonia::sprites {

// Board
extern const SpriteSheet match_items;  // 28 block pictures (kinds as the board numbers them)
extern const SpriteSheet backg;        // cell background: plain, then the four rounded corners
extern const SpriteSheet item_border;  // cell tile: two checkerboard shades, then lit gold
extern const SpriteSheet room_background;
extern const SpriteSheet BombExplode;  // 8 frames, played at 0.2 frames per game frame
extern const SpriteSheet selected;     // swap and clearing sparkle, 8 frames

// Level start panel
extern const SpriteSheet StartLevel;
extern const SpriteSheet messageendlevel_header;  // ribbon behind the level number
extern const SpriteSheet levelinfo;               // "Level"
extern const SpriteSheet score;                   // "Target score"
extern const SpriteSheet moves;                   // "Moves", origin at its right edge
extern const SpriteSheet time;                    // "Time", origin at its right edge
extern const SpriteSheet seconds;                 // "secs", origin at its top left
extern const SpriteSheet three_stars;             // frames 3, 4, 5: one, two, three lit
extern const SpriteSheet start_button;            // plain pill, the game draws the caption

// Score bar, pop-ups and coins
extern const SpriteSheet scorebar;    // its fill lies at (-88,-6)..(90,30) from the origin
extern const SpriteSheet star_score;  // frame 0 unlit, 11 lit, 1..10 lighting up
extern const SpriteSheet niceone;
extern const SpriteSheet sweetscore;
extern const SpriteSheet scrumpy;
extern const SpriteSheet linetastic;
extern const SpriteSheet plusplus;  // badge behind a score pop-up's number, origin top left
extern const SpriteSheet coin_scored;

// Specials, hints and particles
extern const SpriteSheet slider;          // beam head: 0 horizontal sweep, 1 vertical
extern const SpriteSheet multiball_shot;  // charged copies of the blocks, numbered as match_items
extern const SpriteSheet hint_flash;      // glowing copies of the blocks, numbered as match_items
extern const SpriteSheet nomatches;       // no-moves banner
extern const SpriteSheet sfx1;            // sparkle, white for tinting (also the star sprinkles)
extern const SpriteSheet sfx2;            // bubble, white for tinting
extern const SpriteSheet sfx5;            // growing picture: 0 sweet, 1 cherry
extern const SpriteSheet sfx7;            // twinkle, 6 frames, white for tinting
extern const SpriteSheet sfx8;            // soft white flare
extern const SpriteSheet sfx8_blue;       // soft blue flare

// In-level HUD and help cards. A plaque's origin is where its number is drawn from.
extern const SpriteSheet TargetScore;         // flag plaque
extern const SpriteSheet Moves_show;          // footsteps plaque
extern const SpriteSheet timeleft;            // clock plaque
extern const SpriteSheet number_stars;        // star plaque
extern const SpriteSheet main_score_total;    // trophy plaque
extern const SpriteSheet levelheader;         // "LEVEL" plaque, the number 100 right of centre
extern const SpriteSheet matchthese;          // tray behind the colour goals
extern const SpriteSheet match_special;       // tray behind the cherry goal
extern const SpriteSheet matchthese_icons;    // goal icons numbered as match_items (1-6, 23)
extern const SpriteSheet tick;                // goal met, every frame alike, origin top left
extern const SpriteSheet specials_info;       // help card
extern const SpriteSheet clear_block_footer;  // divider under a help card's title
extern const SpriteSheet item_background;     // disc behind a block on a help card

}  // namespace bonbonia::sprites

namespace bonbonia {

// All picture sets above, for loading them in one go.
std::span<const SpriteSheet* const> all_sprite_sheets();

}  // namespace bonbonia
