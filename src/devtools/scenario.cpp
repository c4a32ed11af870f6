/*
 * Carries out the commands of a test script on a running game. Commands that act push input events
 * or write game state, and many run frames; commands that check compare entities or a JSON view of
 * the state with the script's text. The public commands answer with an Outcome: an error means a
 * command could not be carried out, a failure that the game did not show what was expected.
 * run_script() reads the text line by line, hands each command to run_command(), and turns the
 * outcomes into messages and an exit status.
 */
#include "devtools/scenario.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <ostream>
#include <sstream>

#include "board/board_at_rest.h"
#include "board/items.h"
#include "board/level_control.h"
#include "core/game.h"
#include "core/kinds.h"
#include "data/saved_progress.h"
#include "devtools/board_paint.h"
#include "devtools/replay.h"
#include "devtools/scenario_dump.h"
#include "devtools/scenario_script.h"
#include "devtools/script_words.h"
#include "engine/services.h"

namespace bonbonia {
namespace {

using json = nlohmann::json;

// Frames start() waits for the button. Its failure message spells the number out, so both have to
// change together.
constexpr int kStartButtonWait = 1200;
constexpr double kSwipeReach = 40;

// Compares names exactly, letter case included, and gives -1 for an unknown one. Callers have to
// test for that before they pass the kind to the scene.
KindId kind_by_name(std::string_view name) {
  for (KindId k = 0; k < kind_count; ++k) {
    if (kind_name(k) == name) return k;
  }
  return -1;
}

// The block at the spawner over the column at x: above the top row, or in a cut corner.
const Entity* waiting_block(const Scene& scene, double x) {
  // A spawner with nothing at its point leaves the search open for another one with the same x.
  // The x values are compared exactly, so the caller has to pass the column's own position, not a
  // rounded one. Null means no block is waiting.
  const Entity* found = nullptr;
  scene.each(kind_block_top, [&](const Entity& spawner) {
    if (!found && spawner.x == x) found = scene.at_point(kind_items, spawner.x, spawner.y);
  });
  return found;
}

Outcome compare(const std::string& what, const json& actual, std::string_view expected) {
  if (same_value(actual, expected)) return Outcome::ok();
  return Outcome::failed(what + " is " + actual.dump() + ", expected " + std::string(expected));
}

// A value the field can hold as it is: finite, and for whole-number fields whole and in range.
template <typename T>
bool fits_in(double value) {
  // For a 32-bit int field, 3 passes, 2.5 fails the whole-number test and 3000000000 the range
  // test; a bool field takes just 0 and 1. set() needs this answer before its cast, because
  // converting an out-of-range double to an integer type is undefined.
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

// The `service` commands. `choices` are the words the argument may be, the first one meaning yes
// where there are two; none for no argument, and {"DATA"} for any word.
struct ServiceCommand {
  std::string_view what;
  std::array<std::string_view, 3> choices;
  // Called once takes() has accepted the argument, so the handlers do not check it:
  // banner_answer() can take a word other than "ok" as "fail".
  void (*run)(Game& game, RecordingServices& services, std::string_view arg);
};

void sign_in_answer(Game&, RecordingServices& services, std::string_view arg) {
  services.set_sign_in_accepted(arg == "accept");
}
void available_answer(Game&, RecordingServices& services, std::string_view arg) {
  services.force_available(arg == "1");
}
void banner_answer(Game&, RecordingServices& services, std::string_view arg) {
  services.set_banner_loads(arg == "ok");
}
void interstitial_answer(Game&, RecordingServices& services, std::string_view arg) {
  services.set_interstitial_outcome(std::string(arg));
}
void to_the_background_and_back(Game& game, RecordingServices&, std::string_view) {
  game.push_input(InputEvent{InputEvent::Type::suspend, 0, 0});
  game.push_input(InputEvent{InputEvent::Type::resume, 0, 0});
}
void open_notification(Game&, RecordingServices& services, std::string_view data) {
  services.open_notification(data);
}

// Choices fill the slots from the front, because service_usage() reads the first choice_count() of
// them. Unused slots are empty views: signin leaves one, background three.
constexpr ServiceCommand kServiceCommands[] = {
    {"signin", {"accept", "refuse"}, sign_in_answer},
    {"available", {"1", "0"}, available_answer},
    {"banner", {"ok", "fail"}, banner_answer},
    {"interstitial", {"ready", "notready", "fail"}, interstitial_answer},
    {"background", {}, to_the_background_and_back},
    {"open-notification", {"DATA"}, open_notification},
};

size_t choice_count(const ServiceCommand& command) {
  return std::count_if(command.choices.begin(), command.choices.end(),
                       [](std::string_view c) { return !c.empty(); });
}

bool takes(const ServiceCommand& command, std::string_view arg) {
  if (choice_count(command) == 0) return arg.empty();
  if (command.choices[0] == "DATA") return !arg.empty();
  // The test for an empty argument matters for commands with two choices: their unused third slot
  // is an empty view, which std::find would match against "".
  return !arg.empty() &&
         std::find(command.choices.begin(), command.choices.end(), arg) != command.choices.end();
}

// "service banner takes ok or fail"
std::string service_usage(const ServiceCommand& command) {
  std::string text = "service " + std::string(command.what) + " takes ";
  const size_t n = choice_count(command);
  if (n == 0) return text + "no argument";
  for (size_t i = 0; i < n; ++i) {
    text += std::string(i == 0 ? "" : i + 1 == n ? " or " : ", ") + std::string(command.choices[i]);
  }
  return text;
}

}  // namespace

Scenario::Scenario(Game& game, Canvas* screen) : game_(game), screen_(screen) {}

// Starts a new game at level n and confirms it by the scene's name. Each try repeats the whole
// set-up and runs one frame, so success costs one to three frames.
Outcome Scenario::level(int n) {
  if (n < 1 || n > game_.state.max_level) {
    return Outcome::error("level takes 1 to " + std::to_string(game_.state.max_level));
  }
  // From any scene: another scene change asked for in the same frame (the splash ending, a
  // menu button's departure) must not win over this one.
  for (int tries = 0; tries < 3; ++tries) {
    // The level number is written after this call, so nothing the call does to the state can
    // replace it, and before the scene change is asked for.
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
      // Copied because press() runs a frame, after which the button may be gone and b may no
      // longer point to an entity.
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

// Tells whether a condition is true right now, without running a frame. until() turns unknown
// words away first; here, a word that matches no case falls through to the field lookup at the
// end.
bool Scenario::holds(std::string_view condition) const {
  const GameState& s = game_.state;
  const KindId panel = kind_by_name("StartLevel");
  // A build without the StartLevel kind counts as having no panel. The negative test comes first
  // so that count() is not asked about -1.
  const bool no_panel = panel < 0 || game_.scene().count(panel) == 0;
  if (condition == "settled") {
    return s.setup == 1 && s.moving == 0 && s.block_user_input == 0 &&
           s.ready_to_clear_blocks.empty() && no_panel &&
           s.in_processes_of_tiles_moving_or_swapping == 0;
  }
  if (condition == "rest") return holds("settled") && board_at_rest(game_);
  if (condition == "playing") return s.game_started == 1 && no_panel;
  if (condition == "judged") return s.level_complete == 1;
  // Splits at the first '=': "current_level=3" gives the field current_level and the text 3. A
  // later '=' belongs to the value.
  const size_t eq = condition.find('=');
  const json state = scene_state_json(s);
  const std::string field(condition.substr(0, eq));
  return state.contains(field) && same_value(state[field], condition.substr(eq + 1));
}

Outcome Scenario::until_entities(std::string_view what, std::string_view name, int max_frames) {
  const KindId kind = kind_by_name(name);
  if (what != "scene" && kind < 0) return Outcome::error("no entity kind " + std::string(name));
  auto holds_now = [&] {
    // The name alone is not enough: scene_frame() has to reach 1 to show that the new scene has
    // run.
    if (what == "scene") return game_.scene_name() == name && game_.scene_frame() >= 1;
    const bool any = game_.scene().count(kind) > 0;
    return what == "exists" ? any : !any;
  };
  for (int i = 0; i < max_frames && !holds_now(); ++i) {
    if (!step()) return stopped();
  }
  // The loop can end by its count right after a frame, so the condition is tested again. With a
  // maximum of 1 it is tested, one frame runs, and it is tested once more.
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
  for (const ServiceCommand& command : kServiceCommands) {
    if (command.what != what) continue;
    if (!takes(command, arg)) return Outcome::error(service_usage(command));
    command.run(game_, *recorded, arg);
    return Outcome::ok();
  }
  return Outcome::error("unknown service command " + std::string(what));
}

Outcome Scenario::until(std::string_view condition, int max_frames) {
  // These words have to match the ones holds() handles; a condition added there but not here is
  // refused as unknown.
  const bool known = condition == "settled" || condition == "rest" || condition == "playing" ||
                     condition == "judged" || condition.find('=') != std::string_view::npos;
  if (!known) return Outcome::error("unknown condition " + std::string(condition));
  // A misspelt field could not come to hold, so it is an error at once instead of a failure after
  // max_frames of waiting.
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
  return paint_board(game_, rows);
}

// Writes a state field by name, converting to the field's own type. The flags tell apart an
// unknown name, a field that is not a number and a value that does not fit; in these cases the
// state stays as it was.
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
  // With 8 across, c may be 0 to 7. Row 0 is the top row, and waiting_row lowers the smallest row
  // allowed to -1.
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

// An error rather than a failure, so that run_script() ends there instead of going on to the next
// command.
Outcome Scenario::stopped() {
  return Outcome::error("stopped before the script ended");
}

// The type travels as an int because the header does not declare InputEvent. Running a frame per
// event keeps a press and its release in separate frames.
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

// Presses on the cell and releases kSwipeReach away, one frame each. y grows downwards: for a cell
// at (100, 200), "up" releases at (100, 160). An ok says the input was delivered, not that blocks
// were swapped.
Outcome Scenario::swipe(int c, int r, std::string_view direction) {
  const LevelControl* owner = board_controller(game_);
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

Outcome Scenario::pad(std::string_view name) {
  const std::optional<InputEvent::Pad> button = pad_by_name(name);
  if (!button) return Outcome::error("unknown pad button " + std::string(name));
  game_.push_input(InputEvent{.type = InputEvent::Type::pad, .pad = *button});
  game_.run_frame(nullptr);
  return Outcome::ok();
}

json Scenario::dump_json() const {
  // The namespace has to be written out: inside the class the plain name finds this member, which
  // takes no arguments.
  return bonbonia::dump_json(game_, screen_);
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
  // A misspelt field is an error and ends the script, while a wrong value is a failure and lets it
  // go on.
  if (!state.contains(name)) return Outcome::error("no game-state field " + name);
  return compare(name, state[name], value);
}

Outcome Scenario::expect_cell(int c, int r, std::string_view field, std::string_view value) const {
  const LevelControl* owner = board_controller(game_);
  if (!owner) return Outcome::error("expect cell needs the level scene");
  if (Outcome o = on_board(c, r, /*waiting_row=*/true); !o) return o;
  const std::string where = "cell " + std::to_string(c) + " " + std::to_string(r);
  // The waiting block may stand in a cut corner instead of above row 0, so it is found through its
  // column's spawner, not by r.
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
  // Drawn after the game so that it lies on top, and before the picture is saved.
  if (overlay_) overlay_(*screen_);
  if (!screen_->save_png(path)) return Outcome::error("cannot write " + path);
  return Outcome::ok();
}

// Returns 0 when no command went wrong, 1 when at least one failed and the script still ran to its
// end, and 2 when an error ended it early.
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
    const std::vector<std::string> words = script_words(lines[i]);
    if (words.empty()) continue;
    const size_t command_line = i;
    rows.clear();
    // The row count is tested before i moves, so a full board leaves i on its last row and the
    // outer loop steps to the next command. If the text ends early, the rows read so far are
    // passed on.
    if (words[0] == "board") {
      // The rows follow, one line each; comments and blank lines between them are skipped.
      while (static_cast<int>(rows.size()) < game_.state.down && ++i < lines.size()) {
        if (!script_words(lines[i]).empty()) rows.push_back(lines[i]);
      }
    }
    ++summary_.commands;
    const Outcome outcome = run_command(*this, words, rows);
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
