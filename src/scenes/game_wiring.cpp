#include "scenes/game_wiring.h"

#include <optional>

#include "core/game.h"
#include "core/game_entity.h"
#include "data/level_settings.h"
#include "level/lvl_over.h"
#include "level/screenshot.h"
#include "menus/pause_card.h"
#include "scenes/scene_table.h"
#include "services/control_adverts.h"
#include "services/game_service.h"
#include "services/music.h"
#include "services/push_notifications.h"

namespace bonbonia {
namespace {

template <typename T>
T* the_one(Game& game, KindId kind) {
  return dynamic_cast<T*>(game.scene().first(kind));
}

// The current scene is left, whichever way (a button, the settings fan, the end of the run): what
// the player won in it is kept.
void leave_scene(Game& game) {
  if (game.scene_name() == "level1_room") keep_what_the_level_won(game);
}

// Runs once per launch, after the first scene's entities were created: later level reads use the
// shipped level file, and analytics starts. The advert controller and the reminder live for the
// whole run, from before the first start panel asks for an interstitial.
void game_start(Game& game) {
  remove_level_file_copy(game.storage);
  setup_analytics(game);
  spawn<ControlAdverts>(game, 0, 0);
  spawn<PushNotifications>(game, 0, 0);
}

void game_sent_away(Game& game, bool away) {
  if (away) {
    pause_music_while_away(game);
    return;
  }
  // A paused level's tune stays paused until the level goes on.
  if (!game.paused()) resume_music_after_away(game);
  if (auto* reminder = the_one<PushNotifications>(game, kind_push_notifications)) {
    reminder->reschedule();
  }
}

// The answers the platform services have for the game, each to the entity that asked.
void take_service_answers(Game& game) {
  while (const std::optional<ServiceEvent> answer = game.services.next_event()) {
    if (answer->type == ServiceEvent::Type::banner_load ||
        answer->type == ServiceEvent::Type::interstitial_load) {
      if (auto* adverts = the_one<ControlAdverts>(game, kind_control_adverts)) {
        adverts->on_answer(*answer);
      }
    } else if (auto* reminder = the_one<PushNotifications>(game, kind_push_notifications)) {
      reminder->on_answer(*answer);
    }
  }
}

// The developer's screenshot key works in the level scene only.
void key(Game& game, InputEvent::Key key) {
  if (key == InputEvent::Key::f9 && game.scene_name() == "level1_room") {
    save_developer_screenshot(game);
  }
}

constexpr GameHooks kWiring{
    .build_scene = build_named_scene,
    .leave_scene = leave_scene,
    .start = game_start,
    .sent_away = game_sent_away,
    .take_service_answers = take_service_answers,
    .key = key,
    .pauses = pauses_level,
    .paused = level_paused,
    .paused_input = pause_card_input,
    .draw_over = draw_pause_card,
};

}  // namespace

const GameHooks& game_wiring() {
  return kWiring;
}

}  // namespace bonbonia
