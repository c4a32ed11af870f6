#pragma once

// Every picture set the game ships: frame size, count and reference point. The sheets
// themselves are baked from assets/art/<name>.svg into art/<name>.png by the build.
//
// One row a set: the variable, the set's name (its sheet is art/<name>.png), frames, frame width
// and height, and the reference point inside a frame. The declarations below, the definitions and
// all_sprite_sheets() are all made from these lists, and a scene's pictures take whole lists
// (scenes/scene_pictures.cpp); a new set is one row in the list of where it is drawn.

#include <span>

#include "engine/sprite_sheet.h"

// What a level draws: its board, start and end panels, scores, effects and HUD.
#define BONBONIA_LEVEL_SHEETS(X)                                                                 \
  /* Board */                                                                                    \
  /* 28 block pictures, one per kind of block (picture:: in board/items.h) */                    \
  X(match_items, "match_items", 28, 90, 90, 45, 45)                                              \
  /* cell background: plain, then the four rounded corners */                                    \
  X(backg, "backg", 5, 90, 90, 45, 45)                                                           \
  /* cell tile: two checkerboard shades, then lit gold */                                        \
  X(item_border, "item_border", 3, 90, 90, 45, 45)                                               \
  X(room_background, "room_background", 1, 720, 1280, 0, 0)                                      \
  /* 8 frames, played at 0.2 frames per game frame */                                            \
  X(bomb_explode, "BombExplode", 8, 180, 180, 90, 90)                                            \
  X(selected, "selected", 8, 120, 120, 60, 60) /* swap and clearing sparkle, 8 frames */         \
  /* Level start panel */                                                                        \
  X(start_level, "StartLevel", 1, 680, 660, 340, 330)                                            \
  /* ribbon behind the level number */                                                           \
  X(message_end_level_header, "messageendlevel_header", 1, 520, 130, 260, 62)                    \
  X(level_info, "levelinfo", 1, 220, 80, 110, 40)   /* "Level" */                                \
  X(score, "score", 1, 380, 70, 190, 35)            /* "Target score" */                         \
  X(moves, "moves", 1, 200, 70, 200, 35)            /* "Moves", origin at its right edge */      \
  X(time, "time", 1, 170, 70, 170, 35)              /* "Time", origin at its right edge */       \
  X(seconds, "seconds", 1, 120, 56, 0, 0)           /* "secs", origin at its top left */         \
  X(three_stars, "three_stars", 6, 150, 64, 75, 32) /* frames 3, 4, 5: one, two, three lit */    \
  /* plain pill, the game draws the caption */                                                   \
  X(start_button, "start_button", 1, 320, 120, 160, 58)                                          \
  /* Score bar, pop-ups and coins */                                                             \
  /* its track lies at (-96,-2)..(96,24) from the origin */                                      \
  X(score_bar, "scorebar", 2, 236, 96, 118, 60)                                                  \
  X(star_score, "star_score", 12, 44, 44, 22, 22) /* frame 0 unlit, 11 lit, 1..10 lighting up */ \
  X(nice_one, "niceone", 1, 560, 150, 280, 75)                                                   \
  X(sweet_score, "sweetscore", 1, 680, 150, 340, 75)                                             \
  X(scrumpy, "scrumpy", 1, 560, 160, 280, 80)                                                    \
  X(linetastic, "linetastic", 1, 680, 160, 340, 80)                                              \
  /* badge behind a score pop-up's number, origin top left */                                    \
  X(plus_plus, "plusplus", 1, 260, 70, 0, 0)                                                     \
  X(coin_scored, "coin_scored", 1, 64, 64, 32, 32)                                               \
  /* Specials, hints and particles */                                                            \
  X(slider, "slider", 2, 120, 120, 60, 60) /* beam head: 0 horizontal sweep, 1 vertical */       \
  /* charged copies of the blocks, numbered as match_items */                                    \
  X(multiball_shot, "multiball_shot", 28, 90, 90, 45, 45)                                        \
  /* glowing copies of the blocks, numbered as match_items */                                    \
  X(hint_flash, "hint_flash", 28, 90, 90, 45, 45)                                                \
  X(no_matches, "nomatches", 1, 640, 230, 320, 115) /* no-moves banner */                        \
  X(sfx1, "sfx1", 1, 40, 40, 20, 20) /* sparkle, white for tinting (also the star sprinkles) */  \
  X(sfx2, "sfx2", 1, 12, 12, 6, 6)   /* bubble, white for tinting */                             \
  X(sfx5, "sfx5", 2, 64, 64, 32, 32) /* growing picture: 0 sweet, 1 cherry */                    \
  X(sfx7, "sfx7", 6, 32, 32, 16, 16) /* twinkle, 6 frames, white for tinting */                  \
  X(sfx8, "sfx8", 1, 32, 32, 16, 16) /* soft white flare */                                      \
  X(sfx8_blue, "sfx8_blue", 1, 32, 32, 16, 16) /* soft blue flare */                             \
  /* In-level HUD and help cards. A plaque's origin is where its number is drawn from. */        \
  X(target_score, "TargetScore", 1, 150, 40, 81, 5)            /* flag plaque */                 \
  X(moves_show, "Moves_show", 1, 150, 70, 100, 37)             /* footsteps plaque */            \
  X(time_left, "timeleft", 1, 150, 70, 100, 35)                /* clock plaque */                \
  X(number_stars, "number_stars", 1, 120, 40, 73, 5)           /* star plaque */                 \
  X(main_score_total, "main_score_total", 1, 220, 50, 110, 20) /* trophy plaque */               \
  /* "LEVEL" plaque, the number 100 right of centre */                                           \
  X(level_header, "levelheader", 1, 300, 76, 150, 38)                                            \
  X(match_these, "matchthese", 1, 240, 132, 120, 66)     /* tray behind the colour goals */      \
  X(match_special, "match_special", 1, 110, 132, 55, 66) /* tray behind the cherry goal */       \
  /* goal icons numbered as match_items (1-6, 23) */                                             \
  X(match_these_icons, "matchthese_icons", 24, 84, 84, 42, 42)                                   \
  X(tick, "tick", 24, 64, 64, 20, 20) /* goal met, every frame alike, origin top left */         \
  X(specials_info, "specials_info", 1, 700, 280, 350, 150) /* help card */                       \
  /* divider under a help card's title */                                                        \
  X(clear_block_footer, "clear_block_footer", 1, 440, 18, 220, 9)                                \
  /* disc behind a block on a help card */                                                       \
  X(item_background, "item_background", 1, 84, 84, 42, 42)                                       \
  /* Level end panel, continues and the coin counter */                                          \
  X(lvl_over, "lvl_over", 1, 680, 660, 340, 330)            /* end panel card */                 \
  X(level_complete, "level_complete", 1, 600, 110, 300, 55) /* heading of a won level */         \
  X(level_failed, "level_failed", 1, 600, 110, 300, 55)     /* heading of a lost level */        \
  X(score_it, "scoreit", 1, 220, 70, 110, 35)               /* "Score" over the panel's score */ \
  X(times_up, "timesup", 1, 420, 80, 210, 40)               /* "Time's up" */                    \
  X(no_moves_left, "nomovesleft", 1, 480, 80, 240, 40)      /* "No moves left" */                \
  /* 0 empty grey, 1 and 11 gold with a shine */                                                 \
  X(star_large, "star_large", 12, 150, 150, 75, 75)                                              \
  /* gold rosette, the game draws its caption */                                                 \
  X(medal_score, "medal_score", 1, 140, 150, 70, 70)                                             \
  X(city_unlock, "cityunlock", 1, 200, 120, 100, 60) /* ribbon with a little skyline */          \
  /* green pill, the game draws the caption */                                                   \
  X(end_of_level_button, "EndoflevelButton", 1, 180, 84, 90, 42)                                 \
  X(coins_offer, "coins_offer", 1, 180, 84, 90, 42)    /* orange pill of both continue offers */ \
  X(display_coins, "display_coins", 2, 150, 40, 88, 5) /* coin plaque; frame 1 in play */        \
  X(tweet, "tweet", 2, 72, 72, 36, 36)                 /* share bubble: 0 ready, 1 used */       \
  X(facebook, "facebook", 2, 72, 72, 36, 36)           /* share heart-and-thumb: 0 ready, 1 used */

// The splash, the menus, the settings and the city map.
#define BONBONIA_MENU_SHEETS(X)                                                                   \
  /* the maker's badge; the game writes the logo text on its face */                              \
  X(loader, "loader", 1, 600, 380, 300, 188)                                                      \
  /* 0 title, 1 its banner, 2 map header, 3 city banner */                                        \
  X(main_header, "mainheader", 4, 640, 220, 320, 110)                                             \
  X(main_help, "MainHelp", 1, 236, 222, 118, 99) /* help bubble, the game writes its text */      \
  X(show_settings, "show_settings", 8, 110, 110, 55, 55) /* cog, 8 frames of one turn */          \
  X(show_settings_select, "showsettings_select", 1, 712, 560, 356, 280) /* settings panel */      \
  X(close_settings, "closesettings", 1, 220, 90, 110, 45)               /* "Close" pill */        \
  X(achievements, "achievments", 2, 120, 64, 60, 32)                    /* switch: 0 off, 1 on */ \
  /* 0 cog, 1 music, 2 sound, 3 quit, 4 restart, 5 off mark */                                    \
  X(settings, "settings", 6, 96, 96, 48, 48)                                                      \
  /* one backdrop per city 1..4 */                                                                \
  X(level_select_background, "levelselect_background", 4, 720, 1280, 0, 0)                        \
  /* 0 locked, 1 open, 2..4 one to three stars */                                                 \
  X(level_button, "level_button", 5, 120, 120, 60, 60)                                            \
  /* trail to the right, origin at its left end */                                                \
  X(line_left_right, "lineleftright", 1, 152, 40, 0, 20)                                          \
  X(line_up_down, "lineupdown", 2, 40, 160, 20, 0) /* trail downward, origin at its top end */    \
  X(level_next_city, "level_next_city", 2, 120, 110, 60, 55) /* 0 active, 1 inactive */           \
  X(last_city, "last_city", 2, 120, 110, 60, 55)             /* 0 active, 1 inactive */           \
  X(level_stars, "level_stars", 1, 240, 80, 120, 40) /* star plaque, the game writes the count */ \
  X(back_to_main_menu, "backtomainmenu", 1, 100, 100, 50, 50) /* home button */

// The platform services' screens and buttons.
#define BONBONIA_SERVICE_SHEETS(X)                                                               \
  /* trophy: opens the achievements screen */                                                    \
  X(show_achievements, "show_achievments", 1, 96, 96, 48, 48)                                    \
  X(show_high_scores, "show_highescores", 1, 96, 96, 48, 48) /* podium: opens the leaderboard */ \
  /* the achievements and leaderboard screens' card */                                           \
  X(service_panel, "service_panel", 1, 680, 1180, 340, 590)                                      \
  X(message_box, "message_box", 1, 560, 330, 280, 165) /* a message box's card */

// The developer tools in the level.
#define BONBONIA_DEVELOPER_SHEETS(X)                                                              \
  X(debug, "debug", 1, 60, 60, 30, 30)         /* developer mode switch and its overlay */        \
  X(make_map, "makemap", 1, 60, 60, 30, 30)    /* board painter */                                \
  X(tester, "tester", 1, 60, 60, 30, 30)       /* automatic swiper */                             \
  X(pressable, "pressable", 2, 60, 60, 30, 30) /* crate pattern again: 0 idle, 1 busy */          \
  /* painted set, the game writes - H V */                                                        \
  X(debug_h_v_n_set, "debug_h_v_n_set", 1, 60, 60, 30, 30)                                        \
  /* block editor: 0 off, 1 colours and lines, 2 other kinds */                                   \
  X(debug_item_enable, "debug_item_enable", 3, 60, 60, 30, 30)                                    \
  X(debug_skip_level, "debug_skip_level", 1, 60, 60, 30, 30) /* level skip, the game writes +1 */ \
  X(select_fx, "select_fx", 1, 60, 60, 30, 30)  /* effect preview, the game writes the number */  \
  X(tween_test, "tweentest", 1, 60, 60, 30, 30) /* tween test */

#define BONBONIA_SPRITE_SHEETS(X) \
  BONBONIA_LEVEL_SHEETS(X)        \
  BONBONIA_MENU_SHEETS(X)         \
  BONBONIA_SERVICE_SHEETS(X)      \
  BONBONIA_DEVELOPER_SHEETS(X)

namespace bonbonia::sprites {

#define BONBONIA_DECLARE_SHEET(var, ...) extern const SpriteSheet var;
BONBONIA_SPRITE_SHEETS(BONBONIA_DECLARE_SHEET)
#undef BONBONIA_DECLARE_SHEET

}  // namespace bonbonia::sprites

// A row as the set's address, for lists of sets made from the lists above.
#define BONBONIA_SHEET_ADDRESS(var, ...) &::bonbonia::sprites::var,

namespace bonbonia {

// All picture sets above, for loading them in one go.
std::span<const SpriteSheet* const> all_sprite_sheets();

}  // namespace bonbonia
