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
extern const SpriteSheet bomb_explode;  // 8 frames, played at 0.2 frames per game frame
extern const SpriteSheet selected;      // swap and clearing sparkle, 8 frames

// Level start panel
extern const SpriteSheet start_level;
extern const SpriteSheet message_end_level_header;  // ribbon behind the level number
extern const SpriteSheet level_info;                // "Level"
extern const SpriteSheet score;                     // "Target score"
extern const SpriteSheet moves;                     // "Moves", origin at its right edge
extern const SpriteSheet time;                      // "Time", origin at its right edge
extern const SpriteSheet seconds;                   // "secs", origin at its top left
extern const SpriteSheet three_stars;               // frames 3, 4, 5: one, two, three lit
extern const SpriteSheet start_button;              // plain pill, the game draws the caption

// Score bar, pop-ups and coins
extern const SpriteSheet score_bar;   // its track lies at (-96,-2)..(96,24) from the origin
extern const SpriteSheet star_score;  // frame 0 unlit, 11 lit, 1..10 lighting up
extern const SpriteSheet nice_one;
extern const SpriteSheet sweet_score;
extern const SpriteSheet scrumpy;
extern const SpriteSheet linetastic;
extern const SpriteSheet plus_plus;  // badge behind a score pop-up's number, origin top left
extern const SpriteSheet coin_scored;

// Specials, hints and particles
extern const SpriteSheet slider;          // beam head: 0 horizontal sweep, 1 vertical
extern const SpriteSheet multiball_shot;  // charged copies of the blocks, numbered as match_items
extern const SpriteSheet hint_flash;      // glowing copies of the blocks, numbered as match_items
extern const SpriteSheet no_matches;      // no-moves banner
extern const SpriteSheet sfx1;            // sparkle, white for tinting (also the star sprinkles)
extern const SpriteSheet sfx2;            // bubble, white for tinting
extern const SpriteSheet sfx5;            // growing picture: 0 sweet, 1 cherry
extern const SpriteSheet sfx7;            // twinkle, 6 frames, white for tinting
extern const SpriteSheet sfx8;            // soft white flare
extern const SpriteSheet sfx8_blue;       // soft blue flare

// In-level HUD and help cards. A plaque's origin is where its number is drawn from.
extern const SpriteSheet target_score;        // flag plaque
extern const SpriteSheet moves_show;          // footsteps plaque
extern const SpriteSheet time_left;           // clock plaque
extern const SpriteSheet number_stars;        // star plaque
extern const SpriteSheet main_score_total;    // trophy plaque
extern const SpriteSheet level_header;        // "LEVEL" plaque, the number 100 right of centre
extern const SpriteSheet match_these;         // tray behind the colour goals
extern const SpriteSheet match_special;       // tray behind the cherry goal
extern const SpriteSheet match_these_icons;   // goal icons numbered as match_items (1-6, 23)
extern const SpriteSheet tick;                // goal met, every frame alike, origin top left
extern const SpriteSheet specials_info;       // help card
extern const SpriteSheet clear_block_footer;  // divider under a help card's title
extern const SpriteSheet item_background;     // disc behind a block on a help card

// Level end panel, continues and the coin counter
extern const SpriteSheet lvl_over;             // end panel card
extern const SpriteSheet level_complete;       // heading of a won level
extern const SpriteSheet level_failed;         // heading of a lost level
extern const SpriteSheet score_it;             // "Score" over the panel's score
extern const SpriteSheet times_up;             // "Time's up"
extern const SpriteSheet no_moves_left;        // "No moves left"
extern const SpriteSheet star_large;           // 0 empty grey, 1 and 11 gold with a shine
extern const SpriteSheet medal_score;          // gold rosette, the game draws its caption
extern const SpriteSheet city_unlock;          // ribbon with a little skyline
extern const SpriteSheet end_of_level_button;  // green pill, the game draws the caption
extern const SpriteSheet coins_offer;          // orange pill of both continue offers
extern const SpriteSheet display_coins;        // coin plaque; frame 1 in play
extern const SpriteSheet tweet;                // share bubble: 0 ready, 1 used
extern const SpriteSheet facebook;             // share heart-and-thumb: 0 ready, 1 used

// Splash, menus, settings and the city map
extern const SpriteSheet loader;  // the maker's badge; the game writes the logo text on its face
extern const SpriteSheet main_header;    // 0 title, 1 its banner, 2 map header, 3 city banner
extern const SpriteSheet main_help;      // help bubble, the game writes its text
extern const SpriteSheet show_settings;  // cog, 8 frames of one turn
extern const SpriteSheet show_settings_select;  // settings panel
extern const SpriteSheet close_settings;        // "Close" pill
extern const SpriteSheet achievements;          // switch: 0 off, 1 on
extern const SpriteSheet settings;  // 0 cog, 1 music, 2 sound, 3 quit, 4 restart, 5 off mark
extern const SpriteSheet level_select_background;  // one backdrop per city 1..4
extern const SpriteSheet level_button;             // 0 locked, 1 open, 2..4 one to three stars
extern const SpriteSheet line_left_right;          // trail to the right, origin at its left end
extern const SpriteSheet line_up_down;             // trail downward, origin at its top end
extern const SpriteSheet level_next_city;          // 0 active, 1 inactive
extern const SpriteSheet last_city;                // 0 active, 1 inactive
extern const SpriteSheet level_stars;              // star plaque, the game writes the count
extern const SpriteSheet back_to_main_menu;        // home button

// Platform services
extern const SpriteSheet show_achievements;  // trophy: opens the achievements screen
extern const SpriteSheet show_high_scores;   // podium: opens the leaderboard
extern const SpriteSheet service_panel;      // the achievements and leaderboard screens' card
extern const SpriteSheet message_box;        // a message box's card
// Developer tools
extern const SpriteSheet debug;            // developer mode switch and its overlay
extern const SpriteSheet make_map;         // board painter
extern const SpriteSheet tester;           // automatic swiper
extern const SpriteSheet pressable;        // crate pattern again: 0 idle, 1 busy
extern const SpriteSheet debug_h_v_n_set;  // painted set, the game writes - H V
extern const SpriteSheet
    debug_item_enable;  // block editor: 0 off, 1 colours and lines, 2 other kinds
extern const SpriteSheet debug_skip_level;  // level skip, the game writes +1
extern const SpriteSheet select_fx;         // effect preview, the game writes the number
extern const SpriteSheet tween_test;        // tween test

}  // namespace bonbonia::sprites

namespace bonbonia {

// All picture sets above, for loading them in one go.
std::span<const SpriteSheet* const> all_sprite_sheets();

}  // namespace bonbonia
