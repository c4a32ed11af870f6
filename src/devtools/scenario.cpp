#include "devtools/scenario.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>

#include "board/board_at_rest.h"
#include "board/board_geometry.h"
#include "board/items.h"
#include "board/level_control.h"
#include "core/game.h"
#include "core/kinds.h"
#include "data/saved_progress.h"
#include "devtools/replay.h"
#include "devtools/text_recorder.h"
#include "engine/audio.h"
#include "engine/number_text.h"
#include "engine/services.h"
#include "services/sounds.h"

namespace bonbonia {
namespace {

using json = nlohmann::json;

constexpr int kStartButtonWait = 1200;
constexpr double kSwipeReach = 40;

KindId kind_by_name(std::string_view name) {
  for (KindId k = 0; k < kind_count; ++k) {
    if (kind_name(k) == name) return k;
  }
  return -1;
}

bool parse_number(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Through the engine's reader: the browser build's C++ library cannot read a double itself.
bool parse_number(std::string_view text, double& out) {
  if (text.starts_with('+')) return false;
  const std::optional<double> value = bonbonia::parse_number(text);
  if (value) out = *value;
  return value.has_value();
}

const LevelControl* board_owner(const Game& game) {
  return board_controller(game);
}

// The block at the spawner over the column at x: above the top row, or in a cut corner.
const Entity* waiting_block(const Scene& scene, double x) {
  const Entity* found = nullptr;
  scene.each(kind_block_top, [&](const Entity& spawner) {
    if (!found && spawner.x == x) found = scene.at_point(kind_items, spawner.x, spawner.y);
  });
  return found;
}

json timers_json(const Entity& e) {
  json timers = json::array();
  for (int n = 0; n < kTimerCount; ++n) timers.push_back(e.timer_left(n));
  return timers;
}

json block_json(const Items& b, const LevelControl* board) {
  const double x0 = board ? board->x : 0, y0 = board ? board->y : 0;
  return json{
      {"id", b.id()},
      {"kind", std::string(kind_name(b.kind()))},
      {"c", static_cast<int>(std::floor((b.x - x0 + kCellSize / 2) / kCellSize))},
      {"r", static_cast<int>(std::floor((b.y - y0 + kCellSize / 2) / kCellSize))},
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

// An entity's own named fields as a JSON object.
class JsonFields final : public FieldReport {
 public:
  void field(const char* name, double value) override { out[name] = value; }
  void field(const char* name, std::string_view value) override { out[name] = value; }
  json out = json::object();
};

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

json others_json(const Scene& scene) {
  json others = json::array();
  for (const auto& e : scene.entities()) {
    const KindId k = e->kind();
    if (k == kind_items || k == kind_block_gamestart_empty || !scene.live(e.get())) continue;
    others.push_back(other_json(*e));
  }
  return others;
}

json texts_json(Game& game, Canvas* measure) {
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
  const char* state = !s.playing      ? "stopped"
                      : s.paused      ? "paused"
                      : s.volume <= 0 ? "silent"
                                      : "playing";
  return json{{"tune", game.state.current_tune}, {"state", state}, {"volume", s.volume}};
}

json services_json(const Game& game) {
  const auto* recorded = dynamic_cast<const RecordingServices*>(&game.services);
  const ServiceRecord r = recorded ? recorded->record() : ServiceRecord{};
  json analytics = json::array();
  for (const AnalyticsRecord& a : r.analytics) {
    json entry{{"kind", a.kind}};
    if (a.kind == "screen") {
      entry["name"] = a.name;
    } else {
      entry["category"] = a.category;
      entry["action"] = a.action;
    }
    analytics.push_back(entry);
  }
  json shares = json::array();
  for (const ShareRecord& sh : r.shares) {
    shares.push_back(json{{"text", sh.text}, {"link", sh.link}, {"activity", sh.activity}});
  }
  json notifications = json::array();
  for (const NotificationRecord& n : r.notifications) {
    notifications.push_back(json{{"fire_in_minutes", n.fire_in_minutes},
                                 {"title", n.title},
                                 {"message", n.message},
                                 {"data", n.data}});
  }
  json message_boxes = json::array();
  for (const MessageBoxRecord& m : r.message_boxes) {
    message_boxes.push_back(json{{"title", m.title}, {"text", m.text}});
  }
  const auto* audio = dynamic_cast<const SilentAudio*>(&game.audio);
  json sounds = json::array();
  if (audio) {
    for (int sound : audio->played()) {
      if (sound < tune0) sounds.push_back(std::string(sound_name(sound)));
    }
  }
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
              {"analytics", analytics},
              {"shares", shares},
              {"notifications", notifications},
              {"message_boxes", message_boxes},
              {"music", music_json(game, audio)},
              {"sounds_played", sounds}};
}

// Numbers compare as numbers; anything else as JSON, or as text when VALUE is not JSON.
bool same_value(const json& actual, std::string_view expected) {
  if (actual.is_number()) {
    double want;
    return parse_number(expected, want) && std::abs(actual.get<double>() - want) < 1e-9;
  }
  if (actual.is_string()) return actual.get<std::string>() == expected;
  const json want = json::parse(expected, nullptr, /*allow_exceptions=*/false);
  return !want.is_discarded() && want == actual;
}

Outcome compare(const std::string& what, const json& actual, std::string_view expected) {
  if (same_value(actual, expected)) return Outcome::ok();
  return Outcome::failed(what + " is " + actual.dump() + ", expected " + std::string(expected));
}

// A board token's kind: picture, block_image, block_special and the flags that go with it.
struct Paint {
  int picture = 0;
  int block_image = 0;
  int block_special = 0;
  int bomb_block = -1;
  int boxtag = 0;
  int dropper_block = 0;
  int unswappable_block = 0;
};

bool paint_for(std::string_view token, Paint& paint) {
  auto colour = [&](std::string_view digits, int& out) {
    return parse_number(digits, out) && out >= 1 && out <= 6;
  };
  int k = 0;
  if (token == "m") return paint = {24, 24, 3}, true;
  if (token == "n") return paint = {25, 25, 4}, true;
  if (token == "c") return paint = {23, 23, 0, -1, 0, 1, 0}, true;
  if (colour(token, k)) return paint = {k, k}, true;
  if (token.size() < 2 || !colour(token.substr(1), k)) return false;
  switch (token[0]) {
    case 'h':
      return paint = {6 + k, k, 1}, true;
    case 'v':
      return paint = {12 + k, k, 2}, true;
    case 'x':
      return paint = {k, k, 0, -1, 1}, true;
    case 'b': {
      const int picture = k == 1 ? 19 : k == 5 ? 26 : k == 2 ? 27 : 0;
      if (picture == 0) return false;
      return paint = {picture, k, 0, 10, 0, 0, 1}, true;
    }
    default:
      return false;
  }
}

void apply(Items& b, const Paint& p) {
  b.set_picture(p.picture);
  b.block_image = p.block_image;
  b.block_special = p.block_special;
  b.bomb_block = p.bomb_block;
  b.boxtag = p.boxtag;
  b.dropper_block = p.dropper_block;
  b.unswappable_block = p.unswappable_block;
}

// A value the field can hold as it is: finite, and for whole-number fields whole and in range.
template <typename T>
bool fits_in(double value) {
  if (!std::isfinite(value)) return false;
  if constexpr (std::is_floating_point_v<T>) {
    return std::abs(value) <= std::numeric_limits<T>::max();
  } else {
    return value == std::trunc(value) &&
           value >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
           value <= static_cast<double>(std::numeric_limits<T>::max());
  }
}

std::string format_value(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

std::vector<std::string> words_of(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line.substr(0, line.find('#')))};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace

json scene_state_json(const GameState& state) {
  json out = json::object();
  for_each_field(state, [&](const char* name, const auto& value) { out[name] = value; });
  return out;
}

Scenario::Scenario(Game& game, Canvas* screen) : game_(game), screen_(screen) {}

Outcome Scenario::level(int n) {
  if (n < 1 || n > game_.state.max_level) {
    return Outcome::error("level takes 1 to " + std::to_string(game_.state.max_level));
  }
  // From any scene: another scene change asked for in the same frame (the splash ending, a
  // menu button's departure) must not win over this one.
  for (int tries = 0; tries < 3; ++tries) {
    start_new_game(game_);
    game_.state.current_level = n;
    game_.goto_scene("level1_room");
    game_.run_frame(nullptr);
    if (game_.scene_name() == "level1_room") return Outcome::ok();
  }
  return Outcome::failed("the level scene did not start");
}

Outcome Scenario::start() {
  const KindId button = kind_by_name("start_button");
  if (button < 0) return Outcome::error("this build has no start button");
  for (int i = 0; i <= kStartButtonWait; ++i) {
    const Entity* b = game_.scene().first(button);
    if (b && b->visible) {
      const double bx = b->x, by = b->y;
      press(bx, by);
      return release(bx, by);
    }
    if (!step()) return stopped();
  }
  return Outcome::failed("no visible start button within 1200 frames");
}

Outcome Scenario::frames(int n) {
  if (n < 0) return Outcome::error("frames takes a count of 0 or more");
  for (int i = 0; i < n; ++i) {
    if (!step()) return stopped();
  }
  return Outcome::ok();
}

bool Scenario::holds(std::string_view condition) const {
  const GameState& s = game_.state;
  const KindId panel = kind_by_name("StartLevel");
  const bool no_panel = panel < 0 || game_.scene().count(panel) == 0;
  if (condition == "settled") {
    return s.setup == 1 && s.moving == 0 && s.block_user_input == 0 &&
           s.ready_to_clear_blocks.empty() && no_panel &&
           s.in_processes_of_tiles_moving_or_swapping == 0;
  }
  if (condition == "rest") return holds("settled") && board_at_rest(game_);
  if (condition == "playing") return s.game_started == 1 && no_panel;
  if (condition == "judged") return s.level_complete == 1;
  const size_t eq = condition.find('=');
  const json state = scene_state_json(s);
  const std::string field(condition.substr(0, eq));
  return state.contains(field) && same_value(state[field], condition.substr(eq + 1));
}

Outcome Scenario::until_entities(std::string_view what, std::string_view name, int max_frames) {
  const KindId kind = kind_by_name(name);
  if (what != "scene" && kind < 0) return Outcome::error("no entity kind " + std::string(name));
  auto holds_now = [&] {
    if (what == "scene") return game_.scene_name() == name && game_.scene_frame() >= 1;
    const bool any = game_.scene().count(kind) > 0;
    return what == "exists" ? any : !any;
  };
  for (int i = 0; i < max_frames && !holds_now(); ++i) {
    if (!step()) return stopped();
  }
  if (holds_now()) return Outcome::ok();
  return Outcome::failed(std::string(what) + " " + std::string(name) + " did not hold within " +
                         std::to_string(max_frames) + " frames");
}

Outcome Scenario::tap(double x, double y) {
  press(x, y);
  return release(x, y);
}

Outcome Scenario::platform(std::string_view name) {
  auto* recorded = dynamic_cast<RecordingServices*>(&game_.services);
  if (!recorded) return Outcome::error("this game's services cannot be told a platform");
  const std::optional<PlatformKind> kind = platform_kind_named(name);
  if (!kind) return Outcome::error("platform must be ios, android or other");
  recorded->set_platform(*kind);
  return Outcome::ok();
}

Outcome Scenario::service(std::string_view what, std::string_view arg) {
  auto* recorded = dynamic_cast<RecordingServices*>(&game_.services);
  if (!recorded) return Outcome::error("this game's services cannot be driven by a script");
  auto either = [&](std::string_view yes, std::string_view no, auto apply) {
    if (arg != yes && arg != no) {
      return Outcome::error("service " + std::string(what) + " takes " + std::string(yes) + " or " +
                            std::string(no));
    }
    apply(arg == yes);
    return Outcome::ok();
  };
  if (what == "signin") {
    return either("accept", "refuse", [&](bool yes) { recorded->set_sign_in_accepted(yes); });
  }
  if (what == "available") {
    return either("1", "0", [&](bool yes) { recorded->force_available(yes); });
  }
  if (what == "banner")
    return either("ok", "fail", [&](bool yes) { recorded->set_banner_loads(yes); });
  if (what == "interstitial") {
    if (arg != "ready" && arg != "notready" && arg != "fail") {
      return Outcome::error("service interstitial takes ready, notready or fail");
    }
    recorded->set_interstitial_outcome(std::string(arg));
    return Outcome::ok();
  }
  if (what == "background") {
    if (!arg.empty()) return Outcome::error("service background takes no argument");
    game_.push_input(InputEvent{InputEvent::Type::suspend, 0, 0});
    game_.push_input(InputEvent{InputEvent::Type::resume, 0, 0});
    return Outcome::ok();
  }
  if (what == "open-notification") {
    if (arg.empty()) return Outcome::error("service open-notification takes DATA");
    recorded->open_notification(arg);
    return Outcome::ok();
  }
  return Outcome::error("unknown service command " + std::string(what));
}

Outcome Scenario::until(std::string_view condition, int max_frames) {
  const bool known = condition == "settled" || condition == "rest" || condition == "playing" ||
                     condition == "judged" || condition.find('=') != std::string_view::npos;
  if (!known) return Outcome::error("unknown condition " + std::string(condition));
  if (condition.find('=') != std::string_view::npos &&
      !scene_state_json(game_.state)
           .contains(std::string(condition.substr(0, condition.find('='))))) {
    return Outcome::error("no game-state field in " + std::string(condition));
  }
  for (int i = 0; i < max_frames; ++i) {
    if (holds(condition)) return Outcome::ok();
    if (!step()) return stopped();
  }
  if (holds(condition)) return Outcome::ok();
  return Outcome::failed(std::string(condition) + " did not hold within " +
                         std::to_string(max_frames) + " frames");
}

Outcome Scenario::board(const std::vector<std::string>& rows) {
  const LevelControl* owner = board_owner(game_);
  if (!owner) return Outcome::error("board needs the level scene");
  const GameState& s = game_.state;
  if (static_cast<int>(rows.size()) != s.down) {
    return Outcome::error("board needs " + std::to_string(s.down) + " rows");
  }
  for (int r = 0; r < s.down; ++r) {
    const std::vector<std::string> tokens = words_of(rows[r]);
    if (static_cast<int>(tokens.size()) != s.across) {
      return Outcome::error("board row " + std::to_string(r) + " needs " +
                            std::to_string(s.across) + " tokens");
    }
    for (int c = 0; c < s.across; ++c) {
      if (tokens[c] == ".") continue;
      Paint paint;
      if (!paint_for(tokens[c], paint)) return Outcome::error("bad board token " + tokens[c]);
      Entity* e = game_.scene().at_point(kind_items, owner->cell_x(c), owner->cell_y(r));
      if (!e)
        return Outcome::error("no block in cell " + std::to_string(c) + " " + std::to_string(r));
      apply(static_cast<Items&>(*e), paint);
    }
  }
  return Outcome::ok();
}

Outcome Scenario::set(std::string_view field, double value) {
  bool found = false, numeric = false, fits = false;
  for_each_field(game_.state, [&](const char* name, auto& v) {
    if (name != field) return;
    found = true;
    using T = std::decay_t<decltype(v)>;
    if constexpr (std::is_arithmetic_v<T>) {
      numeric = true;
      fits = fits_in<T>(value);
      if (fits) v = static_cast<T>(value);
    }
  });
  if (!found) return Outcome::error("no game-state field " + std::string(field));
  if (!numeric) return Outcome::error(std::string(field) + " is not a number field");
  if (!fits) return Outcome::error(format_value(value) + " does not fit " + std::string(field));
  return Outcome::ok();
}

Outcome Scenario::on_board(int c, int r, bool waiting_row) const {
  const GameState& s = game_.state;
  if (c >= 0 && c < s.across && r >= (waiting_row ? -1 : 0) && r < s.down) return Outcome::ok();
  return Outcome::error("cell " + std::to_string(c) + " " + std::to_string(r) +
                        " is off the board (" + std::to_string(s.across) + " x " +
                        std::to_string(s.down) + ")");
}

bool Scenario::step() {
  if (stop_ && stop_()) return false;
  game_.run_frame(nullptr);
  return true;
}

Outcome Scenario::stopped() {
  return Outcome::error("stopped before the script ended");
}

Outcome Scenario::pointer(int type, double x, double y) {
  game_.push_input(InputEvent{static_cast<InputEvent::Type>(type), x, y});
  game_.run_frame(nullptr);
  return Outcome::ok();
}

Outcome Scenario::press(double x, double y) {
  return pointer(static_cast<int>(InputEvent::Type::press), x, y);
}
Outcome Scenario::release(double x, double y) {
  return pointer(static_cast<int>(InputEvent::Type::release), x, y);
}
Outcome Scenario::right_press(double x, double y) {
  return pointer(static_cast<int>(InputEvent::Type::right_press), x, y);
}
Outcome Scenario::right_release(double x, double y) {
  return pointer(static_cast<int>(InputEvent::Type::right_release), x, y);
}

Outcome Scenario::swipe(int c, int r, std::string_view direction) {
  const LevelControl* owner = board_owner(game_);
  if (!owner) return Outcome::error("swipe needs the level scene");
  double dx = 0, dy = 0;
  if (direction == "up")
    dy = -kSwipeReach;
  else if (direction == "down")
    dy = kSwipeReach;
  else if (direction == "left")
    dx = -kSwipeReach;
  else if (direction == "right")
    dx = kSwipeReach;
  else
    return Outcome::error("swipe direction must be up, down, left or right");
  if (Outcome o = on_board(c, r); !o) return o;
  const double x = owner->cell_x(c), y = owner->cell_y(r);
  press(x, y);
  return release(x + dx, y + dy);
}

Outcome Scenario::key(std::string_view name) {
  const std::optional<InputEvent::Key> key = key_by_name(name);
  if (!key || *key == InputEvent::Key::none) {
    return Outcome::error("unknown key " + std::string(name));
  }
  game_.push_input(InputEvent{InputEvent::Type::key, 0, 0, *key});
  game_.run_frame(nullptr);
  return Outcome::ok();
}

json Scenario::dump_json() const {
  const LevelControl* owner = board_owner(game_);
  json blocks = json::array();
  for (KindId kind : {kind_items, kind_block_gamestart_empty}) {
    game_.scene().each(kind, [&](const Entity& e) {
      blocks.push_back(block_json(static_cast<const Items&>(e), owner));
    });
  }
  json counts = json::object();
  for (KindId k = 0; k < kind_count; ++k) {
    if (const int n = game_.scene().count(k); n > 0) counts[std::string(kind_name(k))] = n;
  }
  return json{{"frame", game_.frame()},
              {"scene_frame", game_.scene_frame()},
              {"scene", game_.scene_name()},
              {"judgement", game_.judgement},
              {"state", scene_state_json(game_.state)},
              {"blocks", blocks},
              {"entities", counts},
              {"others", others_json(game_.scene())},
              {"texts", texts_json(game_, screen_)},
              {"services", services_json(game_)}};
}

Outcome Scenario::dump(const std::string& path) const {
  std::ofstream out(path);
  out << dump_json().dump(2) << '\n';
  if (!out) return Outcome::error("cannot write " + path);
  return Outcome::ok();
}

Outcome Scenario::expect(std::string_view field, std::string_view value) const {
  const json state = scene_state_json(game_.state);
  const std::string name(field);
  if (!state.contains(name)) return Outcome::error("no game-state field " + name);
  return compare(name, state[name], value);
}

Outcome Scenario::expect_cell(int c, int r, std::string_view field, std::string_view value) const {
  const LevelControl* owner = board_owner(game_);
  if (!owner) return Outcome::error("expect cell needs the level scene");
  if (Outcome o = on_board(c, r, /*waiting_row=*/true); !o) return o;
  const std::string where = "cell " + std::to_string(c) + " " + std::to_string(r);
  const Entity* e = r == -1
                        ? waiting_block(game_.scene(), owner->cell_x(c))
                        : game_.scene().at_point(kind_items, owner->cell_x(c), owner->cell_y(r));
  if (!e) return Outcome::failed("no block in " + where);
  const json block = block_json(static_cast<const Items&>(*e), owner);
  const std::string name(field);
  if (!block.contains(name)) return Outcome::error("no block field " + name);
  return compare(where + " " + name, block[name], value);
}

Outcome Scenario::expect_count(std::string_view kind, int value) const {
  const KindId k = kind_by_name(kind);
  if (k < 0) return Outcome::error("no entity kind " + std::string(kind));
  const int n = game_.scene().count(k);
  if (n == value) return Outcome::ok();
  return Outcome::failed("count " + std::string(kind) + " is " + std::to_string(n) + ", expected " +
                         std::to_string(value));
}

Outcome Scenario::screenshot(const std::string& path) {
  if (!screen_) return Outcome::error("screenshots need a display");
  game_.draw(*screen_);
  if (overlay_) overlay_(*screen_);
  if (!screen_->save_png(path)) return Outcome::error("cannot write " + path);
  return Outcome::ok();
}

namespace {

Outcome needs(size_t count, const std::vector<std::string>& words) {
  if (words.size() == count + 1) return Outcome::ok();
  return Outcome::error(words[0] + " takes " + std::to_string(count) + " argument" +
                        (count == 1 ? "" : "s"));
}

template <typename T>
Outcome number_arg(const std::string& word, T& out) {
  if (parse_number(std::string_view(word), out)) return Outcome::ok();
  return Outcome::error("not a number: " + word);
}

}  // namespace

Outcome Scenario::run_line(const std::vector<std::string>& w, std::vector<std::string>& rows) {
  const std::string& cmd = w[0];
  auto point = [&](Outcome (Scenario::*call)(double, double)) {
    double x = 0, y = 0;
    Outcome o = needs(2, w);
    if (o) o = number_arg(w[1], x);
    if (o) o = number_arg(w[2], y);
    return o ? (this->*call)(x, y) : o;
  };
  if (cmd == "level" || cmd == "frames") {
    int n = 0;
    Outcome o = needs(1, w);
    if (o) o = number_arg(w[1], n);
    if (!o) return o;
    return cmd == "level" ? level(n) : frames(n);
  }
  if (cmd == "start") return w.size() == 1 ? start() : needs(0, w);
  if (cmd == "until") {
    const bool named = w.size() >= 2 && (w[1] == "scene" || w[1] == "exists" || w[1] == "gone");
    const size_t first_optional = named ? 3 : 2;
    int max = 3000;
    if (w.size() < first_optional || w.size() > first_optional + 1) {
      return Outcome::error("until takes COND [MAX], or scene / exists / gone NAME [MAX]");
    }
    if (w.size() == first_optional + 1) {
      if (Outcome o = number_arg(w[first_optional], max); !o) return o;
      if (max < 0) return Outcome::error("until takes a MAX of 0 or more frames");
    }
    return named ? until_entities(w[1], w[2], max) : until(w[1], max);
  }
  if (cmd == "tap") return point(&Scenario::tap);
  if (cmd == "platform") return w.size() == 2 ? platform(w[1]) : needs(1, w);
  if (cmd == "service") {
    if (w.size() == 2) return service(w[1], "");
    if (w.size() == 3) return service(w[1], w[2]);
    return Outcome::error("service takes WHAT [ARG]");
  }
  if (cmd == "board") return w.size() == 1 ? board(rows) : needs(0, w);
  if (cmd == "set") {
    double v = 0;
    Outcome o = needs(2, w);
    if (o) o = number_arg(w[2], v);
    return o ? set(w[1], v) : o;
  }
  if (cmd == "press") return point(&Scenario::press);
  if (cmd == "release") return point(&Scenario::release);
  if (cmd == "rpress") return point(&Scenario::right_press);
  if (cmd == "rrelease") return point(&Scenario::right_release);
  if (cmd == "swipe") {
    int c = 0, r = 0;
    Outcome o = needs(3, w);
    if (o) o = number_arg(w[1], c);
    if (o) o = number_arg(w[2], r);
    return o ? swipe(c, r, w[3]) : o;
  }
  if (cmd == "key") return w.size() == 2 ? key(w[1]) : needs(1, w);
  if (cmd == "dump") return w.size() == 2 ? dump(w[1]) : needs(1, w);
  if (cmd == "screenshot") return w.size() == 2 ? screenshot(w[1]) : needs(1, w);
  if (cmd == "expect") {
    if (w.size() == 3) return expect(w[1], w[2]);
    if (w.size() == 4 && w[1] == "count") {
      int n = 0;
      Outcome o = number_arg(w[3], n);
      return o ? expect_count(w[2], n) : o;
    }
    if (w.size() == 6 && w[1] == "cell") {
      int c = 0, r = 0;
      Outcome o = number_arg(w[2], c);
      if (o) o = number_arg(w[3], r);
      return o ? expect_cell(c, r, w[4], w[5]) : o;
    }
    return Outcome::error("expect takes FIELD VALUE, cell C R FIELD VALUE or count KIND VALUE");
  }
  return Outcome::error("unknown command " + cmd);
}

int Scenario::run_script(std::string_view text, const std::string& file_name,
                         std::ostream& errors) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  int status = 0;
  summary_ = {};
  const int64_t first_frame = game_.frame();
  std::vector<std::string> rows;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string> words = words_of(lines[i]);
    if (words.empty()) continue;
    const size_t command_line = i;
    rows.clear();
    if (words[0] == "board") {
      // The rows follow, one line each; comments and blank lines between them are skipped.
      while (static_cast<int>(rows.size()) < game_.state.down && ++i < lines.size()) {
        if (!words_of(lines[i]).empty()) rows.push_back(lines[i]);
      }
    }
    ++summary_.commands;
    const Outcome outcome = run_line(words, rows);
    summary_.frames = game_.frame() - first_frame;
    if (outcome) {
      summary_.expects_held += words[0] == "expect";
      continue;
    }
    errors << file_name << ':' << command_line + 1 << ": " << outcome.message << '\n';
    if (outcome.status == Outcome::Status::error) return 2;
    status = 1;
  }
  return status;
}

std::string Scenario::ScriptSummary::line() const {
  return std::to_string(commands) + " commands, " + std::to_string(expects_held) +
         " expects held, " + std::to_string(frames) + " frames";
}

}  // namespace bonbonia
