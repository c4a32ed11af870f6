/*
 * Turns a played game into lines of text and checks that playing it back reaches the same state. A
 * Recorder stamps inputs and level entries with the game's frame count and hashes the state at
 * regular frames; write_recording and read_recording carry that to text and back; a Replayer feeds
 * the events in at the same counts and compares hashes. Both sides go through state_hash, so a
 * change to what it covers, or in which order, makes existing recordings diverge. The Replayer
 * applies neither the seed nor the files, so its caller must set the game up with them first.
 */
#include "devtools/replay.h"

#include <nlohmann/json.hpp>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "board/items.h"
#include "core/game.h"
#include "core/kinds.h"
#include "devtools/scenario.h"
#include "devtools/scenario_dump.h"
#include "engine/base64.h"
#include "engine/storage.h"

namespace bonbonia {
namespace {

using json = nlohmann::json;

// Only the Recorder uses this spacing: a Replayer takes the frames from the recording, so
// recordings made with another spacing still play.
constexpr int64_t kCheckpointEvery = 10;

// FNV-1a: small, and the same on every platform.
class Hasher final : public FieldReport {
 public:
  void add(std::string_view bytes) {
    for (unsigned char c : bytes) {
      hash_ ^= c;
      hash_ *= 0x100000001b3ULL;
    }
    // Closing every string with an extra 0xff step keeps "ab", "c" from hashing like "a", "bc".
    add_separator();
  }
  // Rounded, so that a build whose floating point differs in the last bits hashes alike.
  void add(double value) {
    char text[48];
    // Four decimals are kept, so 0.12341 and 0.12344 both hash as "0.1234".
    std::snprintf(text, sizeof text, "%.4f", value);
    add(std::string_view(text));
  }
  // The name goes in ahead of the value, so equal values under different names hash apart.
  void field(const char* name, double value) override {
    add(std::string_view(name));
    add(value);
  }
  void field(const char* name, std::string_view value) override {
    add(std::string_view(name));
    add(value);
  }
  uint64_t value() const { return hash_; }

 private:
  void add_separator() {
    hash_ ^= 0xff;
    hash_ *= 0x100000001b3ULL;
  }
  uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// A value and the name recordings and scripts give it.
template <typename V>
struct Named {
  V value;
  const char* name;
};

// These words are the file format itself: renaming one makes recordings that use the old word
// unreadable. A new event type needs an entry here, or name_in writes it as "press".
constexpr Named<InputEvent::Type> kEventNames[] = {
    {InputEvent::Type::press, "press"},
    {InputEvent::Type::release, "release"},
    {InputEvent::Type::right_press, "rpress"},
    {InputEvent::Type::right_release, "rrelease"},
    {InputEvent::Type::move, "move"},
    {InputEvent::Type::key, "key"},
    {InputEvent::Type::suspend, "suspend"},
    {InputEvent::Type::resume, "resume"},
    {InputEvent::Type::pad, "pad"},
    {InputEvent::Type::focus_lost, "focus_lost"},
};

// SDL's key names.
constexpr Named<InputEvent::Key> kKeyNames[] = {
    {InputEvent::Key::f9, "F9"},       {InputEvent::Key::escape, "Escape"},
    {InputEvent::Key::left, "Left"},   {InputEvent::Key::right, "Right"},
    {InputEvent::Key::up, "Up"},       {InputEvent::Key::down, "Down"},
    {InputEvent::Key::space, "Space"}, {InputEvent::Key::enter, "Return"},
    {InputEvent::Key::tab, "Tab"},     {InputEvent::Key::p, "P"},
    {InputEvent::Key::pause, "Pause"}, {InputEvent::Key::none, "none"},
};

constexpr Named<InputEvent::Pad> kPadNames[] = {
    {InputEvent::Pad::a, "a"},         {InputEvent::Pad::b, "b"},
    {InputEvent::Pad::start, "start"}, {InputEvent::Pad::left, "left"},
    {InputEvent::Pad::right, "right"}, {InputEvent::Pad::up, "up"},
    {InputEvent::Pad::down, "down"},
};

// The name of `value` in the table (its first entry's when it has none).
template <typename V, size_t N>
const char* name_in(const Named<V> (&table)[N], V value) {
  for (const Named<V>& n : table) {
    if (n.value == value) return n.name;
  }
  return table[0].name;
}

// The match is exact and case matters: "left" is a pad button, "Left" a key.
template <typename V, size_t N>
std::optional<V> value_in(const Named<V> (&table)[N], std::string_view name) {
  for (const Named<V>& n : table) {
    if (name == n.name) return n.value;
  }
  return std::nullopt;
}

// The counterpart of read_event, so the two must change together. A key event at frame 120 comes
// out as "at 120 key Left", a level entry as "at 120 level 5".
void write_event(const RecordedEvent& e, std::ostream& out) {
  out << "at " << e.frame << ' ';
  if (e.kind == RecordedEvent::Kind::level) {
    out << "level " << e.level << '\n';
    return;
  }
  out << name_in(kEventNames, e.input.type);
  if (e.input.type == InputEvent::Type::key) {
    out << ' ' << name_in(kKeyNames, e.input.key);
  } else if (e.input.type == InputEvent::Type::pad) {
    out << ' ' << name_in(kPadNames, e.input.pad);
  } else {
    // Events with no use for a position, such as suspend, still write both coordinates, because
    // read_event insists on two numbers for everything but keys, pads and levels.
    out << ' ' << e.input.x << ' ' << e.input.y;
  }
  out << '\n';
}

// The words after "at FRAME" of one event line.
bool read_event(std::istringstream& words, RecordedEvent& e) {
  std::string what;
  if (!(words >> what)) return false;
  if (what == "level") {
    e.kind = RecordedEvent::Kind::level;
    return static_cast<bool>(words >> e.level);
  }
  // The table decides which words are events; one that matches no entry falls through to false,
  // which makes read_recording refuse the whole text.
  for (const Named<InputEvent::Type>& n : kEventNames) {
    if (what != n.name) continue;
    e.input.type = n.value;
    if (n.value != InputEvent::Type::key && n.value != InputEvent::Type::pad) {
      return static_cast<bool>(words >> e.input.x >> e.input.y);
    }
    std::string name;
    if (!(words >> name)) return false;
    if (n.value == InputEvent::Type::pad) {
      const std::optional<InputEvent::Pad> p = pad_by_name(name);
      if (p) e.input.pad = *p;
      return p.has_value();
    }
    const std::optional<InputEvent::Key> k = key_by_name(name);
    if (k) e.input.key = *k;
    return k.has_value();
  }
  return false;
}

bool read_hash(std::istringstream& words, uint64_t& out) {
  std::string hex;
  // Sixteen hex digits fill 64 bits, so a longer word could not fit and is refused before the
  // conversion.
  if (!(words >> hex) || hex.empty() || hex.size() > 16) return false;
  char* end = nullptr;
  out = std::strtoull(hex.c_str(), &end, 16);
  // The conversion stops at the first character that is not a hex digit, so anything left over, as
  // in "12xy", fails the line.
  return *end == '\0';
}

std::string hex(uint64_t hash) {
  char text[20];
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

// The fields go in as bare values without names, so their order is part of the hash. Pending
// timers count too: two boards that look alike but are due to act at different frames hash apart.
void add_block(Hasher& h, const Items& b) {
  h.add(kind_name(b.kind()));
  for (double v : {b.x, b.y, static_cast<double>(b.picture()), b.visible ? 1.0 : 0.0, b.vspeed,
                   static_cast<double>(b.block_image), static_cast<double>(b.block_special),
                   static_cast<double>(b.bomb_block), static_cast<double>(b.unswappable_block),
                   static_cast<double>(b.boxtag), static_cast<double>(b.dropper_block),
                   static_cast<double>(b.hidden), static_cast<double>(b.matched),
                   static_cast<double>(b.matched_tracker),
                   static_cast<double>(b.have_i_already_been_triggered)}) {
    h.add(v);
  }
  for (int n = 0; n < kTimerCount; ++n) h.add(static_cast<double>(b.timer_left(n)));
}

// Where an entity a state field refers to stands, in place of its id: ids count every entity
// ever made, so a picture added to the HUD would shift them without changing the game.
json where(const Game& game, int id) {
  const Entity* e = game.scene().find(id);
  // An id that no longer finds an entity, whatever its number, hashes as the same "none".
  if (!e) return "none";
  return json::array({std::string(kind_name(e->kind())), e->x, e->y});
}

// The game state the outcome depends on, entity references as places.
json outcome_state(const Game& game) {
  // This JSON type keeps its keys sorted, so the dumped text does not depend on the order in which
  // fields were added.
  json state = scene_state_json(game.state);
  state.erase("mygrid_ids");  // mygrid_image_index holds the same snapshot by picture
  // How input is read: the recorded settings file and inputs already decide them, and a game
  // recorded before they were kept hashes as it did.
  state.erase("tap_to_swap");
  state.erase("pause_on_focus_loss");
  for (const char* field : {"clicked", "last_clicked_id", "from", "to"}) {
    // A name in this list must exist in the state as a number: a missing one would read as null,
    // and get<int> throws on that.
    state[field] = where(game, state[field].get<int>());
  }
  json queue = json::array();
  // The queue's order is kept, so the same blocks waiting in another order give another hash.
  for (int id : game.state.ready_to_clear_blocks) queue.push_back(where(game, id));
  state["ready_to_clear_blocks"] = queue;
  return state;
}

}  // namespace

std::optional<InputEvent::Key> key_by_name(std::string_view name) {
  return value_in(kKeyNames, name);
}

std::optional<InputEvent::Pad> pad_by_name(std::string_view name) {
  return value_in(kPadNames, name);
}

uint64_t state_hash(const Game& game) {
  Hasher h;
  h.add(game.scene_name());
  h.add(outcome_state(game).dump());
  for (KindId kind : {kind_items, kind_block_gamestart_empty}) {
    // Blocks are hashed in the order the scene hands them out, so that order has to repeat as
    // well. The cast relies on both kinds being Items.
    game.scene().each(kind, [&](const Entity& e) { add_block(h, static_cast<const Items&>(e)); });
  }
  h.add(static_cast<double>(game.scene().count(kind_lvl_over)));
  return h.value();
}

void record_files(Recording& r, const std::string& folder, const std::vector<std::string>& names) {
  // Set even when none of the files can be read, since an empty folder and no folder are different
  // setups.
  r.writable = !folder.empty();
  if (folder.empty()) return;
  const Storage files("", folder);
  for (const std::string& name : names) {
    if (std::optional<std::string> bytes = files.read(name)) r.files.emplace_back(name, *bytes);
  }
}

bool restore_files(const Recording& r, const std::string& folder) {
  // Files are written one by one, so a failure part way leaves the earlier ones in the folder.
  for (const auto& [name, bytes] : r.files) {
    // Names come from the file: never let one climb out of the folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
      return false;
    }
    std::ofstream out(std::filesystem::path(folder) / name, std::ios::binary);
    out << bytes;
    // A file that could not be opened is caught here too, as its stream is already in a failed
    // state.
    if (!out) return false;
  }
  return true;
}

void write_recording(const Recording& r, std::ostream& out) {
  out << kReplayFormat << '\n'
      << "version " << r.version << '\n'
      << "seed " << r.seed << '\n'
      << "level " << r.level << '\n'
      << "writable " << (r.writable ? 1 : 0) << '\n'
      << "developer " << r.developer << '\n'
      << "services " << (r.desktop_services ? "desktop" : "recording") << '\n'
      << "platform " << r.platform << '\n'
      << "ads " << (r.ads ? 1 : 0) << '\n';
  for (const auto& [name, bytes] : r.files) {
    // Base64 keeps the contents free of spaces and line breaks, which the reader would take as the
    // end of the word or line.
    out << "file " << name << ' ' << base64_encode(bytes) << '\n';
  }
  size_t check = 0;
  for (const RecordedEvent& e : r.events) {
    // Hashes are merged in by frame: with events at 7 and 12, a checkpoint at 10 lands between
    // them. On a tie the hash goes first, because it was taken after the frame that brought the
    // count to 10, while an event stamped 10 waits for the next one.
    for (; check < r.checkpoints.size() && r.checkpoints[check].frame <= e.frame; ++check) {
      out << "hash " << r.checkpoints[check].frame << ' ' << hex(r.checkpoints[check].hash) << '\n';
    }
    write_event(e, out);
  }
  // Checkpoints later than the last event are still to be written.
  for (; check < r.checkpoints.size(); ++check) {
    out << "hash " << r.checkpoints[check].frame << ' ' << hex(r.checkpoints[check].hash) << '\n';
  }
  out << "end " << r.end_frame << ' ' << hex(r.end_hash) << '\n';
}

namespace {

// The lines that say how the recorded game was set up; nothing when the line is not one of them.
std::optional<bool> read_setup_line(const std::string& head, std::istringstream& words,
                                    Recording& r) {
  // False means a known setup line with bad contents, which ends the reading, while nullopt lets
  // read_line try the line as an event, hash or end. A setup line that is absent leaves the
  // default in Recording, and a repeated one overwrites, except that files add up.
  int flag = 0;
  std::string word;
  if (head == "version") return static_cast<bool>(words >> r.version);
  if (head == "seed") return static_cast<bool>(words >> r.seed);
  if (head == "level") return static_cast<bool>(words >> r.level);
  if (head == "writable") {
    if (!(words >> flag)) return false;
    r.writable = flag != 0;
    return true;
  }
  if (head == "developer") return (words >> r.developer) && (r.developer == 0 || r.developer == 1);
  if (head == "services") {
    if (!(words >> word) || (word != "desktop" && word != "recording")) return false;
    r.desktop_services = word == "desktop";
    return true;
  }
  if (head == "platform") {
    return (words >> r.platform) &&
           (r.platform == "other" || r.platform == "ios" || r.platform == "android");
  }
  if (head == "ads") {
    if (!(words >> flag)) return false;
    r.ads = flag != 0;
    return true;
  }
  if (head == "file") {
    std::string encoded;
    if (!(words >> word >> encoded)) return false;
    std::optional<std::string> bytes = base64_decode(encoded);
    if (!bytes) return false;
    r.files.emplace_back(word, std::move(*bytes));
    return true;
  }
  return std::nullopt;
}

// One line of a replay after its first: false when it cannot be read.
bool read_line(const std::string& head, std::istringstream& words, Recording& r, bool& ended) {
  if (const std::optional<bool> setup = read_setup_line(head, words, r)) return *setup;
  if (head == "at") {
    RecordedEvent e;
    if (!(words >> e.frame) || !read_event(words, e)) return false;
    // The Replayer walks the events with one forward index, so a frame may repeat but not go back:
    // "at 9" after "at 12" is refused.
    if (!r.events.empty() && r.events.back().frame > e.frame) return false;
    r.events.push_back(e);
    return true;
  }
  if (head == "hash") {
    Checkpoint c;
    if (!(words >> c.frame) || !read_hash(words, c.hash)) return false;
    r.checkpoints.push_back(c);
    return true;
  }
  if (head == "end") {
    // Only a complete end line sets this, which is how read_recording tells a whole replay from
    // one cut short.
    ended = (words >> r.end_frame) && read_hash(words, r.end_hash);
    return ended;
  }
  return false;
}

}  // namespace

std::optional<Recording> read_recording(const std::string& text, std::string& error) {
  std::istringstream in(text);
  std::string line;
  auto next_line = [&] {
    if (!std::getline(in, line)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();  // written on another system
    return true;
  };
  if (!next_line() || line != kReplayFormat) {
    error = "not a replay (its first line is not \"" + std::string(kReplayFormat) + "\")";
    return std::nullopt;
  }
  Recording r;
  bool ended = false;
  // Counting starts at 2 because the format line was the first; blank lines are skipped but still
  // counted, so the number in an error matches the text.
  for (int number = 2; next_line(); ++number) {
    std::istringstream words(line);
    std::string head;
    if (!(words >> head)) continue;
    if (!read_line(head, words, r, ended)) {
      error = "line " + std::to_string(number) + " cannot be read: " + line;
      return std::nullopt;
    }
  }
  if (!ended) {
    error = "the replay has no end line (cut short?)";
    return std::nullopt;
  }
  return r;
}

void Recorder::input(const InputEvent& e) {
  // The stamp is the count before the coming frame runs, the same count at which Replayer::step
  // pushes the event again.
  r_.events.push_back(
      RecordedEvent{.frame = game_.frame(), .kind = RecordedEvent::Kind::input, .input = e});
}

void Recorder::level(int n) {
  // Zero stands for no level yet, so later entries leave the first one in place.
  if (r_.level == 0) r_.level = n;
  r_.events.push_back(RecordedEvent{
      .frame = game_.frame(), .kind = RecordedEvent::Kind::level, .input = {}, .level = n});
}

void Recorder::after_frame() {
  if (game_.frame() % kCheckpointEvery != 0) return;
  // A second call at the same count adds nothing, so each checkpoint frame is listed once.
  if (!r_.checkpoints.empty() && r_.checkpoints.back().frame == game_.frame()) return;
  r_.checkpoints.push_back(Checkpoint{game_.frame(), state_hash(game_)});
}

void Recorder::finish() {
  r_.end_frame = game_.frame();
  r_.end_hash = state_hash(game_);
}

int64_t Replayer::game_frame() const {
  return game_.frame();
}

// The order matters: due events go in first, then the frame runs, then the new state is compared,
// which mirrors how the Recorder stamps events before a frame and hashes after it.
bool Replayer::step() {
  if (done()) return false;
  bool entered_level = false;
  for (; next_event_ < r_.events.size() && r_.events[next_event_].frame <= game_.frame();
       ++next_event_) {
    const RecordedEvent& e = r_.events[next_event_];
    if (e.kind == RecordedEvent::Kind::level) {
      Scenario(game_).level(e.level);  // runs its own frames, as it did when recorded
      entered_level = true;
    } else {
      game_.push_input(e.input);
    }
  }
  // A level entry has already moved the game on, so one more frame here would put playback ahead
  // of the recording.
  if (!entered_level) game_.run_frame(nullptr);
  for (; next_check_ < r_.checkpoints.size() && r_.checkpoints[next_check_].frame <= game_.frame();
       ++next_check_) {
    const Checkpoint& c = r_.checkpoints[next_check_];
    // Entering a level can jump over several counts. If it goes from 5 to 23, a checkpoint at 20
    // is passed over uncompared, since the state of that frame is gone.
    if (c.frame == game_.frame() && c.hash != state_hash(game_)) {
      diverged_at_ = c.frame;
      // Setting diverged_at_ also makes done() true, so later calls return at once and the first
      // differing frame stays on record.
      return false;
    }
  }
  // A level entry can carry the count past the end, hence the test for at least. The final hash is
  // taken only here, so it stays 0 when a checkpoint fails earlier.
  if (game_.frame() >= r_.end_frame) {
    final_hash_ = state_hash(game_);
    if (final_hash_ != r_.end_hash) diverged_at_ = game_.frame();
  }
  return !done();
}

ReplayVerdict replay_verdict(const Recording& r, const Replayer& replayer) {
  // Divergence is tested first because done() is also true for a diverged replay.
  if (replayer.diverged_at() >= 0) {
    return {false, "replay diverged at frame " + std::to_string(replayer.diverged_at())};
  }
  if (!replayer.done()) return {false, "the replay stopped before its end"};
  const std::string hash = hex(replayer.final_hash());
  // Another rules version does not fail the replay: the hashes agreed, so it counts as matched and
  // the message only mentions the difference.
  if (r.version != kRulesVersion) {
    return {true, "replay matched (state hash " + hash + "), though it was recorded under rules " +
                      r.version + " and these are " + kRulesVersion};
  }
  return {true,
          "replay matched at frame " + std::to_string(r.end_frame) + " (state hash " + hash + ")"};
}

}  // namespace bonbonia
