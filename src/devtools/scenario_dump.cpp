/*
 * Turns a game into one JSON object and compares JSON values with the words of a script.
 * dump_json() puts the object together from one helper per section. scene_state_json(),
 * block_json() and same_value() also serve Scenario's conditions and expectations, so the keys
 * written there are the names scripts use, and renaming one breaks the scripts that mention it.
 * Where there is no level controller, recording service layer or silent audio, the helpers fall
 * back to default values and keep the keys in place.
 */
#include "devtools/scenario_dump.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "board/board_geometry.h"
#include "board/items.h"
#include "board/level_control.h"
#include "core/game.h"
#include "core/kinds.h"
#include "devtools/script_words.h"
#include "devtools/text_recorder.h"
#include "engine/audio.h"
#include "engine/services.h"
#include "menus/pause_card.h"
#include "services/sounds.h"

namespace bonbonia {
namespace {

using json = nlohmann::json;

// The position in the array is the timer's number, so the list has kTimerCount entries whether or
// not a timer is running.
json timers_json(const Entity& e) {
  json timers = json::array();
  for (int n = 0; n < kTimerCount; ++n) timers.push_back(e.timer_left(n));
  return timers;
}

// An entity's own named fields as a JSON object.
class JsonFields final : public FieldReport {
 public:
  void field(const char* name, double value) override { out[name] = value; }
  void field(const char* name, std::string_view value) override { out[name] = value; }
  json out = json::object();
};

// The entity's own fields are collected first and nested under "fields", so their names cannot
// clash with the common ones.
json other_json(const Entity& e) {
  JsonFields fields;
  e.report_fields(fields);
  return json{{"id", e.id()},
              {"kind", std::string(kind_name(e.kind()))},
              {"x", e.x},
              {"y", e.y},
              {"visible", e.visible ? 1 : 0},
              {"frame", e.frame},
              {"xscale", e.xscale},
              {"yscale", e.yscale},
              {"alpha", e.alpha},
              {"timers", timers_json(e)},
              {"fields", fields.out}};
}

json blocks_json(const Game& game) {
  const LevelControl* board = board_controller(game);
  json blocks = json::array();
  // Both kinds are cast to Items, so a kind added here has to derive from it, and others_json()
  // has to leave it out as well.
  for (KindId kind : {kind_items, kind_block_gamestart_empty}) {
    game.scene().each(kind, [&](const Entity& e) {
      blocks.push_back(block_json(static_cast<const Items&>(e), board));
    });
  }
  return blocks;
}

json counts_json(const Scene& scene) {
  json counts = json::object();
  for (KindId k = 0; k < kind_count; ++k) {
    // Kinds without entities are left out, so a missing key means a count of 0.
    if (const int n = scene.count(k); n > 0) counts[std::string(kind_name(k))] = n;
  }
  return counts;
}

json others_json(const Scene& scene) {
  json others = json::array();
  for (const auto& e : scene.entities()) {
    const KindId k = e->kind();
    // Blocks have their own list, and entities the scene no longer counts as live are skipped.
    if (k == kind_items || k == kind_block_gamestart_empty || !scene.live(e.get())) continue;
    others.push_back(other_json(*e));
  }
  return others;
}

json texts_json(Game& game, Canvas* measure) {
  // The texts are found by drawing the whole game into a recorder instead of a screen. Scenario
  // passes its screen as measure, which is null when there is no display.
  TextRecorder recorder(measure);
  game.draw(recorder);
  json texts = json::array();
  for (const TextRecorder::Text& t : recorder.texts()) {
    texts.push_back(json{{"text", t.text}, {"x", t.x}, {"y", t.y}});
  }
  return texts;
}

json music_json(const Game& game, const SilentAudio* audio) {
  const int tune = tune0 + game.state.current_tune;
  const SilentAudio::SoundState s = audio ? audio->state(tune) : SilentAudio::SoundState{};
  // The order of the tests decides: a tune that is playing but paused reads "paused" whatever its
  // volume, and "silent" is left for one that runs at volume 0 or below.
  const char* state = !s.playing      ? "stopped"
                      : s.paused      ? "paused"
                      : s.volume <= 0 ? "silent"
                                      : "playing";
  return json{{"tune", game.state.current_tune}, {"state", state}, {"volume", s.volume}};
}

json analytics_json(const std::vector<AnalyticsRecord>& records) {
  json analytics = json::array();
  for (const AnalyticsRecord& a : records) {
    json entry{{"kind", a.kind}};
    if (a.kind == "screen") {
      entry["name"] = a.name;
    } else {
      entry["category"] = a.category;
      entry["action"] = a.action;
    }
    analytics.push_back(entry);
  }
  return analytics;
}

json shares_json(const std::vector<ShareRecord>& records) {
  json shares = json::array();
  for (const ShareRecord& sh : records) {
    shares.push_back(json{{"text", sh.text}, {"link", sh.link}, {"activity", sh.activity}});
  }
  return shares;
}

json notifications_json(const std::vector<NotificationRecord>& records) {
  json notifications = json::array();
  for (const NotificationRecord& n : records) {
    notifications.push_back(json{{"fire_in_minutes", n.fire_in_minutes},
                                 {"title", n.title},
                                 {"message", n.message},
                                 {"data", n.data}});
  }
  return notifications;
}

json message_boxes_json(const std::vector<MessageBoxRecord>& records) {
  json message_boxes = json::array();
  for (const MessageBoxRecord& m : records) {
    message_boxes.push_back(json{{"title", m.title}, {"text", m.text}});
  }
  return message_boxes;
}

// The sound effects played, by name; tunes are the music's.
json sounds_json(const SilentAudio* audio) {
  json sounds = json::array();
  if (!audio) return sounds;
  // A sound played twice is listed twice, in the order played() gives.
  for (int sound : audio->played()) {
    if (sound < tune0) sounds.push_back(std::string(sound_name(sound)));
  }
  return sounds;
}

json services_json(const Game& game) {
  // The casts give null for other service or audio classes, and a default record then fills the
  // entries read from r. The platform, sign-in and interstitial status are asked of the services
  // directly, so they do not depend on the cast.
  const auto* recorded = dynamic_cast<const RecordingServices*>(&game.services);
  const ServiceRecord r = recorded ? recorded->record() : ServiceRecord{};
  const auto* audio = dynamic_cast<const SilentAudio*>(&game.audio);
  return json{{"platform", std::string(platform_kind_name(game.services.platform()))},
              {"signed_in", game.services.signed_in() ? 1 : 0},
              {"banner", json{{"shown", r.banner_shown ? 1 : 0},
                              {"x", r.banner_x},
                              {"y", r.banner_y},
                              {"loaded", r.banner_loaded ? 1 : 0}}},
              {"banners_added", r.banners_added},
              {"sign_in_requests", r.sign_in_requests},
              {"sign_outs", r.sign_outs},
              {"interstitial_requests", r.interstitial_requests},
              {"screens_opened", r.screens_opened},
              {"interstitial_status", std::string(game.services.interstitial_status())},
              {"interstitials_shown", r.interstitials_shown},
              {"achievements_posted", r.achievements_posted},
              {"scores_posted", r.scores_posted},
              {"analytics", analytics_json(r.analytics)},
              {"shares", shares_json(r.shares)},
              {"notifications", notifications_json(r.notifications)},
              {"message_boxes", message_boxes_json(r.message_boxes)},
              {"music", music_json(game, audio)},
              {"sounds_played", sounds_json(audio)}};
}

// A board cell as [C, R], counted as a block's `c` and `r` are.
json cell_json(const LevelControl* board, double x, double y) {
  const double x0 = board ? board->x : 0, y0 = board ? board->y : 0;
  // Adding half a cell before the floor picks the nearest cell position. If kCellSize were 64, a
  // point 100 right of the origin would give floor(132 / 64) = 2. The floor matters above the
  // board: 64 above the origin gives floor(-32 / 64) = -1, the waiting row, where a plain cast
  // would give 0. Without a controller the origin is (0, 0).
  return json::array({static_cast<int>(std::floor((x - x0 + kCellSize / 2) / kCellSize)),
                      static_cast<int>(std::floor((y - y0 + kCellSize / 2) / kCellSize))});
}

json input_json(const Game& game) {
  const LevelControl* board = board_controller(game);
  json selected = nullptr, focus = nullptr, button = nullptr;
  if (const Entity* picked = game.scene().find(game.focus.picked)) {
    selected = cell_json(board, picked->x, picked->y);
  }
  // The pause card is asked first, so while the game is paused no focus target on the board is
  // reported. Otherwise a target that draws its own focus is given as the cell under the middle of
  // its box, and another target by its kind name.
  if (game.paused()) {
    button = pause_card_focus_name(game);
  } else if (const Entity* target = focus_target(game); target && target->draws_own_focus()) {
    const Box cell = target->focus_box();
    focus = cell_json(board, (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
  } else if (target) {
    button = std::string(kind_name(target->kind()));
  }
  return json{{"selected", selected},
              {"focus", focus},
              {"focus_button", button},
              {"paused", game.paused() ? 1 : 0}};
}

}  // namespace

json scene_state_json(const GameState& state) {
  json out = json::object();
  for_each_field(state, [&](const char* name, const auto& value) { out[name] = value; });
  return out;
}

// The keys are the field names expect_cell() accepts. visible is written as 1 or 0, so a script
// expects it as a number, and the cell is worked out from the block's position, so a moving block
// reports the cell it is nearest to.
json block_json(const Items& b, const LevelControl* board) {
  const json cell = cell_json(board, b.x, b.y);
  return json{
      {"id", b.id()},
      {"kind", std::string(kind_name(b.kind()))},
      {"c", cell[0]},
      {"r", cell[1]},
      {"x", b.x},
      {"y", b.y},
      {"picture", b.picture()},
      {"block_image", b.block_image},
      {"block_special", b.block_special},
      {"bomb_block", b.bomb_block},
      {"boxtag", b.boxtag},
      {"unswappable_block", b.unswappable_block},
      {"dropper_block", b.dropper_block},
      {"hidden", b.hidden},
      {"visible", b.visible ? 1 : 0},
      {"matched", b.matched},
      {"matched_tracker", b.matched_tracker},
      {"have_i_already_been_triggered", b.have_i_already_been_triggered},
      {"vspeed", b.vspeed},
      {"timers", timers_json(b)},
  };
}

json dump_json(Game& game, Canvas* measure) {
  return json{{"frame", game.frame()},
              {"scene_frame", game.scene_frame()},
              {"scene", game.scene_name()},
              {"judgement", game.judgement},
              {"state", scene_state_json(game.state)},
              {"blocks", blocks_json(game)},
              {"entities", counts_json(game.scene())},
              {"others", others_json(game.scene())},
              {"texts", texts_json(game, measure)},
              {"services", services_json(game)},
              {"input", input_json(game)}};
}

bool same_value(const json& actual, std::string_view expected) {
  if (actual.is_number()) {
    double want;
    // want is read only after script_number() has filled it; text that is not a number does not
    // match. The tolerance absorbs rounding, so a computed 0.1 + 0.2 equals "0.3".
    return script_number(expected, want) && std::abs(actual.get<double>() - want) < 1e-9;
  }
  if (actual.is_string()) return actual.get<std::string>() == expected;
  // Other types, such as arrays, booleans and null, are compared as parsed JSON. Text that does
  // not parse comes back as discarded instead of throwing, and counts as different.
  const json want = json::parse(expected, nullptr, /*allow_exceptions=*/false);
  return !want.is_discarded() && want == actual;
}

}  // namespace bonbonia
