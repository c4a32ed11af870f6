#include "scenes/scene_table.h"

#include <array>
#include <string_view>

#include "board/hint_timer.h"
#include "board/item_events_timed.h"
#include "board/level_control.h"
#include "board/swipe.h"
#include "core/backdrop.h"
#include "core/game.h"
#include "core/game_entity.h"
#include "devtools/block_editor.h"
#include "devtools/developer_tools.h"
#include "level/display_coins.h"
#include "level/level_hud.h"
#include "level/level_rules.h"
#include "level/lvl_over.h"
#include "level/main_score_total.h"
#include "level/match_these_icons.h"
#include "level/moves_show.h"
#include "level/number_stars.h"
#include "level/room1_controller.h"
#include "level/start_level.h"
#include "menus/back_to_main_menu.h"
#include "menus/city_arrow.h"
#include "menus/city_map_controller.h"
#include "menus/goto_level_room.h"
#include "menus/level_header.h"
#include "menus/level_stars.h"
#include "menus/main_header.h"
#include "menus/main_help.h"
#include "menus/main_start_game.h"
#include "menus/mnu_controller.h"
#include "menus/settings.h"
#include "menus/show_achievements.h"
#include "menus/show_high_scores.h"
#include "menus/show_settings.h"
#include "menus/unlock_header_text.h"
#include "scenes/loader.h"
#include "scoring/score_bar.h"
#include "services/facebook.h"
#include "services/game_service.h"
#include "services/tweet.h"

namespace bonbonia {
namespace {

constexpr double kMiddle = kCanvasWidth / 2;
constexpr double kBubbleY = 941;
constexpr double kMenuRowY = 1175;

// The launch: the loader's sequence, then the sign-in that ends it. 150 frames later the
// loader goes on to the menu.
void build_splash(Game& game) {
  spawn<Loader>(game, kMiddle, 0);
  logon_to_GGS(game);
}

// Start/Continue leads to the level, Levels to the city map, 35 frames after the release.
void build_menu(Game& game) {
  spawn<Backdrop>(game, 0, 0);
  spawn<MnuController>(game, 0, 0);
  spawn<MainHeader>(game, kMiddle, 200);
  spawn<MainStartGame>(game, kMiddle, 620);
  spawn<GotoLevelRoom>(game, kMiddle, 780);
  // The HUD's counters in a row under the buttons; a tap on the stars or the coins opens the
  // bubble above it, whose tail reaches down to the counter and whose top stays under Levels.
  spawn<NumberStars>(game, 170, 1070);
  spawn<MainScoreTotal>(game, kMiddle, 1070);
  spawn<DisplayCoins>(game, 590, 1070).frame = 0;  // frame 1 is the level's
  spawn<MainHelp>(game, 150, kBubbleY, 0);
  spawn<MainHelp>(game, 570, kBubbleY, 1);
  // The bottom row: share, the game service's two screens, settings; above the strip a level's
  // advert banner may still hold when the player comes back here.
  spawn<Tweet>(game, 70, kMenuRowY);
  spawn<Facebook>(game, 165, kMenuRowY);
  spawn<ShowAchievements>(game, 430, kMenuRowY);
  spawn<ShowHighScores>(game, 535, kMenuRowY);
  spawn<ShowSettings>(game, 640, kMenuRowY);
}

// A level button leads to the level, the back button to the menu, an arrow to this scene
// again with the next or previous city.
void build_map(Game& game) {
  // The level controller picks the city, and with it the backdrop's picture.
  spawn<Backdrop>(game, 0, 0, sprites::level_select_background);
  spawn<BackToMainMenu>(game, 55, 55);
  spawn<LastCity>(game, 90, 1205);
  spawn<LevelNextCity>(game, 630, 1205);
  spawn<CityMapController>(game, 132, 330);
  spawn<LevelHeader>(game, kMiddle, 130);
  spawn<UnlockHeaderText>(game, kMiddle, 1080);
  spawn<LevelStars>(game, kMiddle, 1205);
}

// Retry, the next level and the fan's restart lead here again; the fan's quit (and the start
// panel's Close on the last level) to the menu; a city's first completion to the map.
void build_level(Game& game) {
  spawn<Backdrop>(game, 0, 0);
  spawn<Room1Controller>(game, 0, 0);
  // The board sits in the middle band of the canvas, with room for the HUD above and below.
  spawn<LevelControl>(game, 90, 270,
                      LevelHooks{.create_start_panel = create_start_panel,
                                 .start_panel_up = has_start_panel,
                                 .end_panel_up = has_end_panel,
                                 .move_counted = pulse_moves_left,
                                 .colour_goal_icon = colour_goal_icon,
                                 .completion_poll = completion_poll,
                                 .seconds_countdown = seconds_countdown,
                                 .block_right_release = preview_and_edit_block});
  // The score bar sits in the goal row under the board; the HUD places it in that row.
  spawn<ScoreBar>(game, kCanvasWidth / 2, kGoalRowY);
  spawn<Swipe>(game, 0, 0);
  spawn<HintTimer>(game, 0, 0);
  spawn<ItemEventsTimed>(game, 0, 0);
  create_level_hud(game);
  // In the bottom strip, left of the advert banner, until the level's limits place it.
  spawn<Settings>(game, 60, 1225);
  create_developer_tools(game);
}

struct SceneDef {
  std::string_view name;
  void (*build)(Game&);
};

constexpr std::array kScenes{
    SceneDef{.name = "splash_room", .build = build_splash},
    SceneDef{.name = "menu_room", .build = build_menu},
    SceneDef{.name = "levelselectroom", .build = build_map},
    SceneDef{.name = "level1_room", .build = build_level},
};

}  // namespace

void build_named_scene(Game& game, const std::string& name) {
  for (const SceneDef& scene : kScenes) {
    if (scene.name == name) scene.build(game);
  }
}

}  // namespace bonbonia
